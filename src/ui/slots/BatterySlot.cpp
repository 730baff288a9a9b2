/*
 * Polls the battery while the view is shown and draws the latest reading as one row. Showing the
 * view starts the polling; hiding or destroying it stops it. Both row() and paintEvent() build
 * their row from the stored reading through the static row(), and without a reading nothing is
 * drawn.
 */
#include "ui/slots/BatterySlot.h"

#include "ui/kit/Ink.h"

#include <QPainter>

namespace kelto {

BatterySlot::BatterySlot(PowerSources& sources, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent),
      m_reading(
          clock, 60, [&sources](auto deliver) { Battery::read(sources, deliver); }, [this] { follow(); }) {}

// The polling callback calls follow() on this view, so it is stopped before the members and the
// base go.
BatterySlot::~BatterySlot() { m_reading.stop(); }

SlotRow BatterySlot::row(const Battery::Reading& reading, qreal base, bool shortForm) {
    // Exactly 20 percent already counts as low; a charging battery is not red at any level.
    const QColor color = reading.percent <= 20 && !reading.charging ? Ink::red() : Ink::primary(0.9);
    const TextStyle digits = TextStyle(base - 1, QFont::DemiBold).withMonospacedDigits();
    if (!shortForm)
        return SlotRow()
            .text(QString::number(reading.percent), digits, color)
            .symbol(Battery::symbol(reading), base, color);
    // The charging sign is drawn as text, not as a coloured emoji.
    QString text = QString::number(reading.percent) + QStringLiteral(" %");
    if (reading.charging)
        text += QStringLiteral(" \u26A1\uFE0E");
    return SlotRow().text(text, digits.withMinimumScale(0.6), color);
}

SlotRow BatterySlot::row() const {
    const std::optional<Battery::Reading>& reading = m_reading.value();
    return reading ? row(*reading, style().base, false) : SlotRow();
}

// The longer form where it fits, else the text alone.
void BatterySlot::paintEvent(QPaintEvent*) {
    const std::optional<Battery::Reading>& reading = m_reading.value();
    if (!reading)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SlotRow full = row(*reading, style().base, false);
    // Half a pixel of tolerance: an ideal width of 40.4 still fits a view 40 wide, 40.6 does not.
    const bool fits = full.idealSize(*this).width() <= width() + 0.5;
    (fits ? full : row(*reading, style().base, true)).draw(painter, rect());
}

void BatterySlot::showEvent(QShowEvent*) { m_reading.start(); }
void BatterySlot::hideEvent(QHideEvent*) { m_reading.stop(); }

}  // namespace kelto
