#include "ui/slots/TimeSlot.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/slots/SlotTicker.h"

namespace kelto {

TimeSlot::TimeSlot(NotchSlot kind, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_kind(kind), m_clock(clock),
      m_ticker(SlotTicker::everyMinute(*this, clock, [this] { follow(); })) {}

TimeSlot::~TimeSlot() = default;

QString TimeSlot::text(NotchSlot kind, const QDateTime& time) {
    const QLocale locale = Localization::locale();
    if (kind == NotchSlot::Date)
        return locale.toString(time.date(), QStringLiteral("ddd d"));
    return locale.toString(time.time(), QLocale::ShortFormat);
}

SlotRow TimeSlot::row() const {
    const bool digits = m_kind == NotchSlot::Clock;
    TextStyle textStyle = slotText(style().base, digits);
    // The clock keeps its width where there is room for it.
    if (digits && style().roomy)
        textStyle = textStyle.withMinimumScale(1);
    return SlotRow().text(text(m_kind, m_clock.now()), textStyle, Ink::primary(0.9));
}

}  // namespace kelto
