/*
 * Keeps the latest processor load in m_load and draws it with the symbol, or as the number alone
 * where the row is too wide. The ticker and the monitor's signal both fetch a sample, store it and
 * call follow(); painting reads only the stored value.
 */
#include "ui/slots/CpuSlot.h"

#include "core/Localization.h"
#include "model/widgetdata/SystemMonitor.h"
#include "ui/kit/Ink.h"
#include "ui/slots/SlotTicker.h"

#include <QPainter>

#include <cmath>

namespace kelto {

CpuSlot::CpuSlot(SystemMonitor& monitor, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_monitor(monitor),
      m_ticker(SlotTicker::every(2, *this, clock, [this] {
          m_load = m_monitor.sampleNow();
          follow();
      })) {
    // A sample asked for comes in a moment later.
    connect(&monitor, &SystemMonitor::sideCpuChanged, this, [this] {
        m_load = m_monitor.sampleNow();
        follow();
    });
}

// Defined here, where SlotTicker is a complete type, as its unique_ptr needs. The ticker is the
// last member, so it goes before the m_load its callback writes.
CpuSlot::~CpuSlot() = default;

SlotRow CpuSlot::row(std::optional<double> load, qreal base, bool withSymbol) {
    // The unrounded load is compared: 0.852 shows as 85 and is already orange, while exactly 0.85
    // is not.
    const QColor color = load && *load > 0.85 ? Ink::orange() : Ink::primary(0.9);
    const QString text = load ? L("%lld", qint64(std::lround(*load * 100))) : QStringLiteral("\u2026");
    SlotRow row;
    if (withSymbol)
        row.symbol(QStringLiteral("cpu"), base - 1, color);
    return row.text(text, TextStyle(base, QFont::DemiBold).withMonospacedDigits(), color);
}

SlotRow CpuSlot::row() const { return row(m_load, style().base, true); }

void CpuSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SlotRow full = row(m_load, style().base, true);
    const bool fits = full.idealSize(*this).width() <= width() + 0.5;
    (fits ? full : row(m_load, style().base, false)).draw(painter, rect());
}

}  // namespace kelto
