/*
 * Shows one battery as a gauge with an optional percentage below. setBattery() stores the state
 * and sets the tooltip and accessible texts; sizeHint() and paintEvent() derive their sizes from
 * the same diameter and label setting.
 */
#include "ui/widgets/batteries/BatteryPlace.h"

#include "core/Localization.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/TextRole.h"
#include "ui/widgets/batteries/BatteryGauge.h"
#include "ui/widgets/batteries/BatteryLabels.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {
constexpr TextStyle placeLabelTextStyle = TextRole::body.withWeight(QFont::Medium).withMonospacedDigits();
constexpr qreal placeMinimumWidth = 56;
}  // namespace

BatteryPlace::BatteryPlace(qreal diameter, QWidget* parent) : QWidget(parent), m_diameter(diameter) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void BatteryPlace::setBattery(const std::optional<BatteryDevice>& device, bool labelled, const QDateTime& now, bool help) {
    m_device = device;
    m_labelled = labelled;
    m_now = now;
    const QString text = device ? BatteryLabels::help(*device) : L("Nicht verbunden");
    setToolTip(help ? text : QString());
    // Set whether or not a tooltip is wanted, so screen readers always get the text.
    setAccessibleName(text);
    setAccessibleDescription(device ? L("%lld Prozent", qint64(device->percent)) : L("Nicht verbunden"));
    // The label setting changes the height in sizeHint(), so the layout has to ask again.
    updateGeometry();
    update();
}

QSize BatteryPlace::sizeHint() const {
    const qreal height = m_diameter + (m_labelled ? labelSpacing + labelHeight : 0);
    // A gauge 32 across still asks for a width of 56.
    return {int(std::ceil(std::max(placeMinimumWidth, m_diameter))), int(std::ceil(height))};
}

void BatteryPlace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal labelPart = m_labelled ? labelSpacing + labelHeight : 0;
    // The label's room is kept even for an empty place, so that its ring lies level with labelled
    // neighbours of the same size.
    const qreal top = (height() - m_diameter - labelPart) / 2;
    BatteryGauge{m_device, m_diameter, m_now}.paint(painter, QRectF(0, top, width(), m_diameter));
    if (!m_labelled || !m_device)
        return;
    const QRectF label(0, top + m_diameter + labelSpacing, width(), labelHeight);
    placeLabelTextStyle.drawLine(painter, label, BatteryLabels::percent(m_device->percent), SizeInk::primary());
}

}  // namespace kelto
