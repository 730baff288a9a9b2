/*
 * Shows the store's reading as a tile and keeps no copy of it: painting and the help text ask the
 * store anew. A published reading runs follow, which renews the tool tip and the accessible texts
 * and asks for a repaint; a change of the place setting asks for the repaint only. Mouse and keys
 * both end in tap, which acts only while there is no reading.
 */
#include "ui/widgets/weather/WeatherWidget.h"

#include "core/Localization.h"
#include "core/settings/WidgetSettings.h"
#include "model/pages/WidgetFrame.h"
#include "model/weather/WeatherStore.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/Radius.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/weather/WeatherContext.h"
#include "ui/widgets/weather/WeatherFaces.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kelto {

namespace {
constexpr qreal focusRadius = Radius::small;
constexpr qreal focusOpacity = 0.5;
}  // namespace

WeatherWidget::WeatherWidget(WidgetSize size, const WeatherContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_weather(context.weather), m_defaults(context.defaults),
      m_openSettings(context.openSettings) {
    setAttribute(Qt::WA_TranslucentBackground);
    FullKeyboardAccess::follow(*this);
    connect(&m_weather, &WeatherStore::readingChanged, this, &WeatherWidget::follow);
    // The placeholder says whether a place is set.
    WidgetSettings::weatherPlace.watch(m_defaults, this, [this] { update(); });
    WeatherStore* weather = &m_weather;
    m_showing = std::make_unique<WhileShowing>(*this, [weather] { weather->refreshIfNeeded(); }, [] {});
    // The store may already hold a reading, for which no signal will come, so the texts are set
    // once here.
    follow();
}

// Defined here, where WhileShowing is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
WeatherWidget::~WeatherWidget() = default;

QList<WeatherMark> WeatherWidget::marks() const {
    return WeatherFaces::marks(m_size, m_weather.reading(), WeatherStore::placeholder(m_defaults), QRectF(rect()),
                               *this);
}

QString WeatherWidget::help() const {
    const std::optional<WeatherStore::Reading>& reading = m_weather.reading();
    if (!reading)
        return L("Ort in den Einstellungen wählen");
    const QString now = reading->place + QStringLiteral(" · ") + QString::number(reading->temperature) + QStringLiteral("°");
    if (isFlat(m_size))
        return now;
    return now + QStringLiteral(" · ") + reading->condition;
}

void WeatherWidget::tap() {
    if (!m_weather.reading())
        m_openSettings();
}

void WeatherWidget::follow() {
    const QString text = help();
    setToolTip(plainToolTip(text));
    setAccessibleName(text);
    const std::optional<WeatherStore::Reading>& reading = m_weather.reading();
    // Set on each call, so a description is cleared once the reading is gone.
    setAccessibleDescription(reading && m_size == WidgetSize::WideLarge
                                 ? WeatherFaces::daySpeech(*reading).join(QStringLiteral(", "))
                                 : QString());
    update();
}

QSize WeatherWidget::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Weather, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void WeatherWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const WeatherMark& mark : marks())
        mark.paint(painter);
    if (hasFocus()) {
        painter.setPen(QPen(Ink::white(focusOpacity), 1));
        painter.setBrush(Qt::NoBrush);
        // A pen one wide straddles its path, so half a unit inwards keeps the whole line on the
        // tile: at width 100 it runs from 0.5 to 99.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), focusRadius, focusRadius);
    }
}

void WeatherWidget::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is down clears the flag, so that click is
    // dropped.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release on the tile.
void WeatherWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position decides: dragging off cancels.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        tap();
}

void WeatherWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: tap(); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void WeatherWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void WeatherWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace kelto
