/*
 * Shows the next timed calendar event as a dot, a countdown and, with room, a title. Coming on
 * screen reloads the calendar and calls tick(), which refreshes through follow() and arms the
 * timer for the next full minute; each timeout calls tick() again. A calendar change calls
 * follow() alone and leaves the timer as it is. The event is looked up afresh in row() and
 * follow(), so none is stored.
 */
#include "ui/slots/NextEventSlot.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/WhileShowing.h"

#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace kelto {

namespace {

constexpr qreal nextEventDot = 5;
constexpr qint64 nextEventSoonMinutes = 5;

// The start time in the locale's short form, without seconds even where
// that form has them (the C locale's has).
QString shortTime(const QDateTime& start) {
    const QLocale locale = Localization::locale();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Turns "HH:mm:ss" into "HH:mm" and leaves an AM/PM part in place.
    format.remove(QRegularExpression(QStringLiteral("[:.]ss")));
    return locale.toString(start.toLocalTime().time(), format);
}

}  // namespace

NextEventSlot::NextEventSlot(NotchCalendar& calendar, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_calendar(calendar), m_clock(clock), m_minute(clock.makeTimer()) {
    connect(m_minute.get(), &ClockTimer::timeout, this, &NextEventSlot::tick);
    connect(&m_calendar, &NotchCalendar::allChanged, this, &NextEventSlot::follow);
    m_showing = std::make_unique<WhileShowing>(
        *this,
        [this] {
            m_calendar.reload();
            tick();
        },
        [this] { m_minute->stop(); });
    follow();
}

// Defined here because the header only forward-declares ClockTimer and WhileShowing, and
// unique_ptr needs the complete types to delete them.
NextEventSlot::~NextEventSlot() = default;

// Takes the first match in list order, so the result is the soonest event only if the list is
// sorted by start. An event already running still counts until its end.
std::optional<NotchCalendar::Event> NextEventSlot::nextEvent(const QList<NotchCalendar::Event>& events,
                                                             const QDateTime& now) {
    for (const NotchCalendar::Event& event : events)
        if (!event.allDay && event.end > now)
            return event;
    return std::nullopt;
}

qint64 NextEventSlot::minutesUntil(const QDateTime& start, const QDateTime& now) {
    return now.msecsTo(start) / 60'000;
}

// Less than a full minute counts as now: 59 seconds truncate to 0 and give "jetzt", 90 seconds
// give 1 minute, and from 60 minutes on the start time is shown.
QString NextEventSlot::label(const QDateTime& start, const QDateTime& now) {
    const qint64 minutes = minutesUntil(start, now);
    if (minutes <= 0)
        return L("jetzt");
    if (minutes < 60)
        return L("%lld min", minutes);
    return shortTime(start);
}

void NextEventSlot::tick() {
    follow();
    // Redraw at the start of the next minute.
    const QDateTime now = m_clock.now();
    // At 42.5 seconds past the minute this leaves 17.5 seconds to wait; exactly on the minute it
    // leaves a full 60.
    const qint64 intoMinute = now.toMSecsSinceEpoch() % 60'000;
    m_minute->start(double(60'000 - intoMinute) / 1000.0);
}

void NextEventSlot::follow() {
    const std::optional<NotchCalendar::Event> event = nextEvent(m_calendar.events(), m_clock.now());
    setToolTip(event ? plainToolTip(event->title) : QString());
    SlotView::follow();
}

SlotRow NextEventSlot::row() const {
    SlotRow row;
    const QDateTime now = m_clock.now();
    const std::optional<NotchCalendar::Event> event = nextEvent(m_calendar.events(), now);
    if (!event)
        return row;
    // Truncation keeps this true from 5 min 59 s before the start, and it stays true while the
    // event runs, when the minutes are zero or negative.
    const bool soon = minutesUntil(event->start, now) <= nextEventSoonMinutes;
    const QColor ink = slotInk(style().ink, 0.9);
    const qreal small = style().base;
    row.dot(nextEventDot, event->color);
    row.text(label(event->start, now), TextStyle(small, QFont::DemiBold).withMonospacedDigits(),
             soon ? Ink::orange() : ink);
    if (style().detail())
        row.text(event->title, TextStyle(small), slotInk(style().ink, 0.55));
    return row;
}

QSize NextEventSlot::sizeHint() const {
    return row().hint(*this);
}

void NextEventSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    row().drawOrEmpty(painter, rect(), SymbolName("calendar"), style().ink);
}

}  // namespace kelto
