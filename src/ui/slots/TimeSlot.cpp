/*
 * Turns the present time into a row of text, with a name or title in front for the second zone and
 * the countdown where the place is roomy. The ticker calls follow, which has the view measured and
 * repainted, and the base then asks row() again. Each call reads the clock and the preferences
 * afresh, so no reading is stored that could go stale.
 */
#include "ui/slots/TimeSlot.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/widgetdata/WidgetPrefs.h"
#include "ui/kit/Ink.h"
#include "ui/slots/SlotTicker.h"

#include <QTimeZone>

namespace kelto {

TimeSlot::TimeSlot(NotchSlot kind, const Clock& clock, const Defaults* defaults, const SlotStyle& style,
                   QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_kind(kind), m_clock(clock), m_defaults(defaults),
      m_ticker(kind == NotchSlot::Countdown ? SlotTicker::every(60, *this, clock, [this] { follow(); })
                                            : SlotTicker::everyMinute(*this, clock, [this] { follow(); })) {}

// Defined here because the header only declares SlotTicker, and the unique_ptr needs the complete
// type to delete it.
TimeSlot::~TimeSlot() = default;

QString TimeSlot::text(NotchSlot kind, const QDateTime& time) {
    const QLocale locale = Localization::locale();
    if (kind == NotchSlot::Date)
        return locale.toString(time.date(), QStringLiteral("ddd d"));
    return locale.toString(time.time(), QLocale::ShortFormat);
}

QString TimeSlot::left(const QDateTime& now, const QDateTime& target) {
    const qint64 seconds = now.secsTo(target);
    if (seconds <= 0)
        return L("heute");
    // Rounds up to whole days: 86401 seconds make 2 days. Exactly 86400 make 1, which is not shown
    // as a day but passes on to the hours below as 24.
    const qint64 days = (seconds + 86399) / 86400;
    if (days > 1)
        return L("%lld T", days);
    // Rounds up as well, so one second left still reads as 1 hour and 3601 seconds as 2.
    return L("%lld h", (seconds + 3599) / 3600);
}

SlotRow TimeSlot::worldClockRow() const {
    const WidgetPrefs::Zone zone = WidgetPrefs::zone(*m_defaults);
    const QTimeZone named(zone.id.toUtf8());
    // An id that names no known zone falls back to the system's zone.
    const QDateTime there = m_clock.now().toTimeZone(named.isValid() ? named : QTimeZone::systemTimeZone());
    SlotRow row;
    if (style().roomy)
        row.text(zone.label, slotText(style().base, false), Ink::primary(0.5));
    return row.text(Localization::locale().toString(there.time(), QLocale::ShortFormat),
                    slotText(style().base, true), Ink::primary(0.9));
}

SlotRow TimeSlot::countdownRow() const {
    const std::optional<WidgetPrefs::Countdown> countdown = WidgetPrefs::countdown(*m_defaults);
    if (!countdown)
        return SlotRow().symbol(QStringLiteral("flag.checkered"), 10, Ink::primary(0.3));
    SlotRow row;
    if (style().roomy)
        row.text(countdown->title, slotText(style().base, false), Ink::primary(0.5));
    return row.text(left(m_clock.now(), countdown->date), slotText(style().base, true), Ink::primary(0.9));
}

SlotRow TimeSlot::row() const {
    // Both special rows dereference the defaults, hence the check; without them these kinds fall
    // through to the plain time of day.
    if (m_defaults && m_kind == NotchSlot::WorldClock)
        return worldClockRow();
    if (m_defaults && m_kind == NotchSlot::Countdown)
        return countdownRow();
    // Digits of one width keep the clock from shifting as its figures change.
    const bool digits = m_kind == NotchSlot::Clock;
    TextStyle textStyle = slotText(style().base, digits);
    // The clock keeps its width where there is room for it.
    if (digits && style().roomy)
        textStyle = textStyle.withMinimumScale(1);
    return SlotRow().text(text(m_kind, m_clock.now()), textStyle, Ink::primary(0.9));
}

}  // namespace kelto
