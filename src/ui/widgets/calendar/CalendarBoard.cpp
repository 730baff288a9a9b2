/*
 * Builds and lays out the calendar board, and paints the agenda's texts between its child chips.
 * follow() is the centre: calendar signals and the minute tick lead to it, it computes a plan from
 * the events and the current time, and rebuilds the chips when that plan or the access state
 * differs from the last. place() and paintEvent() work from the same stored plan and the same
 * measures, so heading and notice fit the gaps left between the children.
 */
#include "ui/widgets/calendar/CalendarBoard.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/calendar/CalendarAccessText.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/CalendarChip.h"
#include "ui/widgets/calendar/CalendarMonth.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/CalendarToday.h"
#include "ui/widgets/calendar/MinuteTicks.h"
#include "ui/widgets/calendar/Retire.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr TextStyle boardHeadingStyle = TextRole::caption.withWeight(QFont::DemiBold);
// Extra pixels between the heading's letters, set as absolute spacing.
constexpr qreal boardHeadingKerning = 0.6;
constexpr qreal boardFreePadding = Spacing::small;
constexpr qreal boardNoticeSpacing = Spacing::medium;

}  // namespace

CalendarBoard::Plan CalendarBoard::plan(const QList<NotchCalendar::Event>& events, const QDateTime& now, int room) {
    const QDate today = CalendarText::localDay(now);
    const QDate tomorrow = today.addDays(1);
    Plan result;
    for (const NotchCalendar::Event& event : events) {
        const QDate day = CalendarText::localDay(event.start);
        // An event of today stays listed after it has ended, while one from an earlier day leaves
        // as soon as its end is reached. An earlier event that runs on into tomorrow is listed
        // under today alone.
        if (day == today || (event.start < now && event.end > now))
            result.today.append(event);
        else if (tomorrow.isValid() && day == tomorrow)
            result.tomorrow.append(event);
    }
    if (result.tomorrow.isEmpty()) {
        result.today = result.today.mid(0, std::max(0, room));
        return result;
    }
    // Holds back three rows: the heading and two of tomorrow's events. With room 5, four events
    // today and three tomorrow, today keeps 2 and tomorrow 5 - 2 - 1 = 2, which with the heading
    // makes five rows. With one event today, tomorrow may have 5 - 1 - 1 = 3.
    result.today = result.today.mid(0, std::max(0, room - 3));
    const int kept = int(result.today.size());
    result.tomorrow = result.tomorrow.mid(0, std::max(1, room - kept - 1));
    return result;
}

CalendarBoard::CalendarBoard(bool wide, const CalendarContext& context, QWidget* parent)
    : QWidget(parent),
      m_wide(wide),
      m_context(context),
      m_calendar(context.calendar),
      m_ticks(new MinuteTicks(context.clock, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    const QDate day = CalendarText::localDay(context.clock.now());
    if (wide)
        m_today = new CalendarToday(m_context, day, this);
    m_month = new CalendarMonth(m_context, day, this);
    connect(m_ticks, &MinuteTicks::tick, this, &CalendarBoard::tick);
    connect(&m_calendar, &NotchCalendar::allChanged, this, &CalendarBoard::follow);
    connect(&m_calendar, &NotchCalendar::accessChanged, this, &CalendarBoard::follow);
    // The callbacks take the calendar and the ticks as pointers of their own and don't go through
    // the board.
    NotchCalendar* calendar = &m_calendar;
    MinuteTicks* ticks = m_ticks;
    m_showing = std::make_unique<WhileShowing>(
        *this,
        [calendar, ticks] {
            calendar->reload();
            ticks->start();
        },
        [ticks] { ticks->stop(); });
    follow();
}

// The watch stops the ticks, which are let go with the board.
CalendarBoard::~CalendarBoard() { m_showing.reset(); }

bool CalendarBoard::isTicking() const { return m_ticks->isRunning(); }

// Reads the day once, so the day face and the month can't disagree around midnight. follow() comes
// after, since running events and the split into today and tomorrow depend on the time too.
void CalendarBoard::tick() {
    const QDate day = CalendarText::localDay(m_context.clock.now());
    if (m_today)
        m_today->setDate(day);
    m_month->setToday(day);
    follow();
}

void CalendarBoard::follow() {
    const bool showsEvents = CalendarActions::showsEvents(m_calendar);
    // Without access the plan is empty, so no events from an earlier permission stay on the board.
    const Plan next = showsEvents ? plan(m_calendar.all(), m_context.clock.now(), kRoom) : Plan();
    const EventStore::Access access = m_calendar.access();
    // Chips are made again only when what they show changed, so the one
    // under the pointer keeps its hover through the minute's redraw.
    if (!m_built || next != m_plan || showsEvents != m_showsEvents || access != m_access) {
        // The fields' starting values can equal the first real state (no events, access not yet
        // asked for). Without this flag the first call would then build no access chip.
        m_built = true;
        m_plan = next;
        m_showsEvents = showsEvents;
        m_access = access;
        rebuildAgenda();
    }
    update();
}

void CalendarBoard::rebuildAgenda() {
    for (CalendarChip* chip : std::as_const(m_chips))
        retire(chip);
    m_chips.clear();
    retire(m_accessChip);
    m_accessChip = nullptr;
    if (!m_showsEvents) {
        // The lambda below copies the context, so the chip's action doesn't refer back to the
        // board's member.
        const CalendarContext& context = m_context;
        m_accessChip = new NoticeChip(m_context.animator, CalendarAccessText::boardChip(m_calendar.access()),
                                      std::nullopt, TextStyle::Design::Default,
                                      [context] { CalendarActions::askAccess(context); }, this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        m_accessChip->show();
    } else {
        // Today's chips come first; place() finds the heading's position by counting them.
        for (const NotchCalendar::Event& event : std::as_const(m_plan.today) + m_plan.tomorrow) {
            auto* chip = new CalendarChip(m_context, event, this);
            chip->show();
            m_chips << chip;
        }
    }
    // New chips have no geometry yet, and no resize event may come to give them one.
    place();
}

// The rest of the width to the right of the month. It repeats the widths and gaps that place()
// gives the day face and the month, so the two must stay in step; a board too narrow for them gets
// an agenda of width 0.
QRectF CalendarBoard::agendaFrame() const {
    const qreal spacing = m_wide ? kWideSpacing : kSpacing;
    qreal left = 0;
    if (m_wide)
        left += kTodayWidth + spacing;
    left += (m_wide ? kWideMonthWidth : kMonthWidth) + spacing;
    return QRectF(left, 0, std::max<qreal>(width() - left, 0), height());
}

// The heading stands below today's chips.
qreal CalendarBoard::headingTop() const {
    const qsizetype count = m_plan.today.size();
    // Must give the same offset as the loop in place(), which leaves the gap for this heading.
    return agendaFrame().top() + count * (CalendarChip::kHeight + kRowSpacing);
}

QString CalendarBoard::accessText() const { return CalendarAccessText::boardLine(m_calendar.access()); }

void CalendarBoard::resizeEvent(QResizeEvent*) { place(); }

void CalendarBoard::place() {
    const qreal spacing = m_wide ? kWideSpacing : kSpacing;
    qreal left = 0;
    if (m_today) {
        m_today->setGeometry(QRectF(left, 0, kTodayWidth, height()).toAlignedRect());
        left += kTodayWidth + spacing;
    }
    const qreal monthWidth = m_wide ? kWideMonthWidth : kMonthWidth;
    m_month->setGeometry(QRectF(left, 0, monthWidth, height()).toAlignedRect());

    const QRectF agenda = agendaFrame();
    if (m_accessChip) {
        const qreal title = SizeInk::title.lineHeight(*this);
        const qreal text = SizeInk::detail.wrappedSize(accessText(), agenda.width(), *this).height();
        const QSize hint = m_accessChip->sizeHint();
        // Title, wrapped text and two gaps are the heights paintEvent() uses for the notice, which
        // puts the chip right below the text.
        m_accessChip->setGeometry(QRectF(agenda.left(), agenda.top() + title + text + 2 * boardNoticeSpacing,
                                         std::min<qreal>(hint.width(), agenda.width()), hint.height())
                                      .toAlignedRect());
        return;
    }
    qreal top = agenda.top();
    for (qsizetype index = 0; index < m_chips.size(); ++index) {
        // Opens the heading's gap before tomorrow's first chip. With nothing today that is index
        // 0, so the heading stands at the top; with nothing tomorrow the index isn't reached and
        // no gap appears.
        if (index == m_plan.today.size())
            top += kHeadingHeight + kRowSpacing;
        m_chips[index]->setGeometry(QRectF(agenda.left(), top, agenda.width(), CalendarChip::kHeight).toAlignedRect());
        top += CalendarChip::kHeight + kRowSpacing;
    }
}

void CalendarBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF agenda = agendaFrame();
    if (!m_showsEvents) {
        const qreal title = SizeInk::title.lineHeight(*this);
        SizeInk::title.drawLine(painter, QRectF(agenda.left(), agenda.top(), agenda.width(), title), L("Kalender"),
                                SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
        const QString text = accessText();
        const QSizeF size = SizeInk::detail.wrappedSize(text, agenda.width(), *this);
        SizeInk::detail.drawWrapped(painter,
                                    QRectF(agenda.left(), agenda.top() + title + boardNoticeSpacing, agenda.width(),
                                           size.height()),
                                    text, SizeInk::secondary(), Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    if (m_plan.today.isEmpty() && m_plan.tomorrow.isEmpty()) {
        SizeInk::detail.drawWrapped(painter,
                                    agenda.adjusted(0, boardFreePadding, 0, 0).intersected(agenda),
                                    L("Heute und morgen frei"), SizeInk::secondary(), Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    if (m_plan.tomorrow.isEmpty())
        return;
    // Drawn through the painter and not with drawLine(), because the letter spacing is set on this
    // copy of the font.
    QFont font = boardHeadingStyle.font(*this);
    font.setLetterSpacing(QFont::AbsoluteSpacing, boardHeadingKerning);
    painter.setFont(font);
    painter.setPen(SizeInk::secondary());
    // Aligned to the bottom of its strip, so the heading sits closer to tomorrow's chips than to
    // today's.
    painter.drawText(QRectF(agenda.left() + kHeadingPadding, headingTop(), agenda.width() - kHeadingPadding,
                            kHeadingHeight),
                     Qt::AlignLeft | Qt::AlignBottom, L("MORGEN"));
}

}  // namespace kelto
