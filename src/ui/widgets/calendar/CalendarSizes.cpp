/*
 * Shows the calendar at a given widget size, either by filling itself with a complete child view
 * or by running a small face of its own. For a small face, calendar signals and minute ticks both
 * end in follow, which takes the current events, has rebuild make new buttons if their number or
 * kind changed, and then renews labels and painting. The buttons' painters and click handlers read
 * the view's state when they run, so m_shown and m_gated must be up to date before rebuild and
 * label. WhileShowing is given the calendar's reload and the start and stop of the ticks.
 */
#include "ui/widgets/calendar/CalendarSizes.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/SymbolButton.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/CalendarBoard.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/CalendarWidget.h"
#include "ui/widgets/calendar/MinuteTicks.h"
#include "ui/widgets/calendar/Retire.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

// The weekday and the day number of the faces, by size.
struct DayFace {
    TextStyle weekday;
    TextStyle day;
};

constexpr DayFace iconFace{TextRole::label.withWeight(QFont::Bold),
                           TextRole::dayNumber.withWeight(QFont::Medium).withMonospacedDigits()};
constexpr DayFace tallFace{TextRole::footnote.withWeight(QFont::Bold),
                           TextRole::tallDayNumber.withWeight(QFont::Medium).withMonospacedDigits()};
constexpr DayFace smallFace{TextRole::footnote.withWeight(QFont::Bold),
                            TextRole::smallDayNumber.withWeight(QFont::DemiBold).withMonospacedDigits()};
// The day number sits into the weekday's line on the icon face.
constexpr qreal iconFaceSpacing = -2;
constexpr TextStyle tallStatusStyle = SizeInk::detail.withMinimumScale(0.75);
constexpr TextStyle smallLineTitle = TextRole::callout.withWeight(QFont::DemiBold);
constexpr qreal gateSymbolPoints = 20;
constexpr qreal halfSymbolPoints = 18;

QString weekdayCaps(const QDate& day) { return CalendarText::shortWeekday(day).toUpper(); }

// The cast matches the format, since %lld expects a 64-bit argument and day() returns an int.
QString dayNumber(const QDate& day) { return L("%lld", qint64(day.day())); }

}  // namespace

CalendarSizes::CalendarSizes(WidgetSize size, const CalendarContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context), m_calendar(context.calendar) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The large sizes return from this switch: their child view does the work, so no signals,
    // ticks or buttons are set up here and follow does not run for them.
    switch (size) {
    case WidgetSize::Large: m_full = new CalendarWidget(context, this); return;
    case WidgetSize::LargeMedium:
    case WidgetSize::WideLarge: m_full = new CalendarBoard(size == WidgetSize::WideLarge, context, this); return;
    default: break;
    }
    connect(&m_calendar, &NotchCalendar::allChanged, this, &CalendarSizes::follow);
    connect(&m_calendar, &NotchCalendar::accessChanged, this, &CalendarSizes::follow);
    // The one-row face has no clock: it changes only with the calendar.
    if (size != WidgetSize::HalfSmall) {
        m_ticks = new MinuteTicks(context.clock, this);
        connect(m_ticks, &MinuteTicks::tick, this, &CalendarSizes::follow);
    }
    // The callbacks capture these pointers instead of the view. On the one-row face ticks is null,
    // which is why both callbacks check it.
    NotchCalendar* calendar = &m_calendar;
    MinuteTicks* ticks = m_ticks;
    m_showing = std::make_unique<WhileShowing>(
        *this,
        [calendar, ticks] {
            calendar->reload();
            if (ticks)
                ticks->start();
        },
        [ticks] {
            if (ticks)
                ticks->stop();
        });
    // Builds the first set of buttons, because m_built is still false at this point.
    follow();
}

// The watch's last stop reaches the ticks, which go with this view.
CalendarSizes::~CalendarSizes() { m_showing.reset(); }

QString CalendarSizes::when(const NotchCalendar::Event& event, const QDateTime& now) {
    return CalendarText::when(event, now, CalendarText::OtherAllDay::Tomorrow);
}

// Also false at the large sizes and on the one-row face, which have no ticks of their own.
bool CalendarSizes::isTicking() const { return m_ticks && m_ticks->isRunning(); }

QDateTime CalendarSizes::now() const { return m_context.clock.now(); }

// Returns a copy of the first shown event, or nothing when the list is empty, as it also is while
// access is missing.
std::optional<NotchCalendar::Event> CalendarSizes::next() const {
    if (m_shown.isEmpty())
        return std::nullopt;
    return m_shown.first();
}

void CalendarSizes::follow() {
    const bool gated = !CalendarActions::showsEvents(m_calendar);
    // Without access the list is emptied, so no earlier event stays in m_shown behind the access
    // button.
    const QList<NotchCalendar::Event> events = gated ? QList<NotchCalendar::Event>() : m_calendar.events();
    // Keeps the first two events on the four-cell face and one elsewhere, in the calendar's order.
    // A shorter list simply yields fewer.
    const QList<NotchCalendar::Event> shown = events.mid(0, m_size == WidgetSize::Small ? kSmallLines : 1);
    // The buttons are made again only when their number or kind changes,
    // so the one under the pointer keeps its hover through a redraw.
    const bool reshaped = !m_built || gated != m_gated ||
                          ((m_size == WidgetSize::Small || m_size == WidgetSize::HalfSmall) &&
                           shown.size() != m_shown.size());
    // Stored after the comparison above, which needs the old values, and before rebuild and label,
    // which read the new ones.
    m_gated = gated;
    m_shown = shown;
    if (reshaped)
        rebuild();
    m_built = true;
    label();
    // Buttons that were kept still need a repaint: the same number of lines can now stand for
    // other events, and a new minute can change their texts.
    for (PressableButton* button : std::as_const(m_buttons))
        button->update();
    update();
}

void CalendarSizes::rebuild() {
    for (PressableButton* button : std::as_const(m_buttons))
        retire(button);
    // Cleared right after the old buttons are handed to retire, so that label, place and the
    // update loop in follow reach only the new ones.
    m_buttons.clear();
    // The access button replaces the face at each small size, so the switch below can assume that
    // the calendar may be read.
    if (m_gated) {
        m_buttons << makeGate();
    } else {
        switch (m_size) {
        case WidgetSize::Icon: {
            // Its help and accessible name come from label, which follow calls after each rebuild.
            auto* button = new SymbolButton(
                m_context.animator, QString(),
                [context = m_context] { CalendarActions::openCalendarApplication(context); },
                [this](QPainter& painter, const QRectF& frame) { paintIconFace(painter, frame); }, this);
            m_buttons << button;
            break;
        }
        case WidgetSize::TallHalf: {
            auto* face = new PressableButton(m_context.animator, this);
            face->setLabel([this](QPainter& painter, const QRectF& frame) { paintTall(painter, frame); });
            connect(face, &QAbstractButton::clicked, this,
                    [this] { CalendarActions::openCalendarApplication(m_context); });
            m_buttons << face;
            break;
        }
        case WidgetSize::HalfSmall:
            // With no event there is no button at all, and paintEvent draws the free text on the
            // view itself.
            if (!m_shown.isEmpty())
                m_buttons << makeLine(0, SizeInk::title);
            break;
        default:
            for (int index = 0; index < m_shown.size(); ++index)
                m_buttons << makeLine(index, smallLineTitle);
            break;
        }
    }
    // Qt leaves a child hidden when it is created after its parent was shown, so buttons from a
    // later rebuild must be shown explicitly.
    for (PressableButton* button : std::as_const(m_buttons))
        button->show();
    // New buttons need their geometry now, since a change of events alone brings no resize event.
    place();
}

PressableButton* CalendarSizes::makeGate() {
    // The click handler has its own copy of the context and the painter captures nothing, so
    // neither reads this view's members.
    return new SymbolButton(
        m_context.animator, L("Zugriff auf Kalender erlauben"),
        [context = m_context] { CalendarActions::askAccess(context); },
        [](QPainter& painter, const QRectF& frame) {
            SymbolStyle(gateSymbolPoints)
                .draw(painter, frame, QStringLiteral("calendar.badge.exclamationmark"), Ink::white(0.55));
        },
        this);
}

PressableButton* CalendarSizes::makeLine(int index, const TextStyle& titleStyle) {
    auto* line = new PressableButton(m_context.animator, this);
    // Captures the index and not the event, so a button kept through follow draws whatever event
    // now holds its place. The style is captured by value because the parameter is a reference
    // that may not outlast this call.
    line->setLabel([this, index, titleStyle](QPainter& painter, const QRectF& frame) {
        if (index < m_shown.size())
            paintLine(painter, frame, m_shown.at(index), titleStyle);
    });
    connect(line, &QAbstractButton::clicked, this, [this, index] {
        // The same check as in the painter: the list can be shorter now than when the line was
        // made, and at() needs a valid index.
        if (index < m_shown.size())
            CalendarActions::openEvent(m_context, m_shown.at(index));
    });
    return line;
}

// Tooltips and accessible names follow the shown events and the clock.
void CalendarSizes::label() {
    const QDateTime now = this->now();
    const QDate today = CalendarText::localDay(now);
    // The access button keeps the text it got in makeGate.
    if (m_gated)
        return;
    switch (m_size) {
    case WidgetSize::Icon:
        // first() relies on rebuild having made exactly one button for this size; that holds with
        // or without events.
        m_buttons.first()->setHelp(nextHelp(L("Heute keine Termine")));
        m_buttons.first()->setAccessibleName(CalendarText::longDate(today));
        break;
    case WidgetSize::TallHalf:
        m_buttons.first()->setHelp(nextHelp(L("Heute und morgen keine Termine")));
        // Joins weekday, day number and status, so the 14th without events reads as the weekday,
        // then 14, then the word for free.
        m_buttons.first()->setAccessibleName(QStringList{CalendarText::longWeekday(today), dayNumber(today),
                                                         next() ? when(*next(), now) : L("frei")}
                                                 .join(QStringLiteral(", ")));
        break;
    default:
        // Bounded by both lists, so the one-row face without events, which has no button, passes
        // through without any access.
        for (qsizetype index = 0; index < m_buttons.size() && index < m_shown.size(); ++index) {
            const NotchCalendar::Event& event = m_shown.at(index);
            m_buttons[index]->setHelp(event.link ? L("Beitreten") : L("Kalender öffnen"));
            m_buttons[index]->setAccessibleName(event.title + QStringLiteral(", ") + when(event, now));
        }
        break;
    }
}

QString CalendarSizes::nextHelp(const QString& otherwise) const {
    if (const std::optional<NotchCalendar::Event> event = next())
        return event->title + QStringLiteral(" · ") + when(*event, now());
    return otherwise;
}

// The frame's size can be fractional; rounding up, say from 70.2 to 71, keeps the hint from being
// smaller than the frame.
QSize CalendarSizes::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Calendar, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void CalendarSizes::resizeEvent(QResizeEvent*) { place(); }

// A line must hold both the colour bar and two lines of text, so the taller wins: texts of 15 and
// 13 need 28, more than the bar's 26.
qreal CalendarSizes::lineHeight(const TextStyle& titleStyle) const {
    return std::max(kLineBar.height(), titleStyle.lineHeight(*this) + SizeInk::detail.lineHeight(*this));
}

// Used by place for the first event line and by paintEvent for the text shown without events, so
// both begin at the same distance below the header.
qreal CalendarSizes::smallHeaderHeight() const {
    return std::max(QFontMetricsF(smallFace.day.font(*this), this).height(), smallFace.weekday.lineHeight(*this));
}

void CalendarSizes::place() {
    // The child view covers the whole widget, and there are no buttons to place beside it.
    if (m_full) {
        m_full->setGeometry(rect());
        return;
    }
    // Outside the four-cell face, and on any face without access, there is at most one button, and
    // it takes the full area.
    if (m_gated || m_size != WidgetSize::Small) {
        for (PressableButton* button : std::as_const(m_buttons))
            button->setGeometry(rect());
        return;
    }
    const qreal height = lineHeight(smallLineTitle);
    qreal top = smallHeaderHeight() + kSmallSpacing;
    for (PressableButton* button : std::as_const(m_buttons)) {
        // Widened to whole pixels: a line from 20.5 with a height of 28 becomes 20 to 49. The
        // running top keeps its fraction, so the rounding does not add up from line to line.
        button->setGeometry(QRectF(0, top, width(), height).toAlignedRect());
        top += height + kSmallSpacing;
    }
}

void CalendarSizes::paintIconFace(QPainter& painter, const QRectF& frame) const {
    const QDate today = CalendarText::localDay(now());
    const qreal weekdayLine = iconFace.weekday.lineHeight(*this);
    const qreal dayLine = iconFace.day.lineHeight(*this);
    // Centres both lines as one block, with the negative spacing counted in: heights of 12 and 24
    // make 12 - 2 + 24 = 34, so the block starts 17 above the centre.
    const qreal top = frame.center().y() - (weekdayLine + iconFaceSpacing + dayLine) / 2;
    iconFace.weekday.drawLine(painter, QRectF(frame.left(), top, frame.width(), weekdayLine), weekdayCaps(today),
                              SizeInk::red());
    iconFace.day.drawLine(painter, QRectF(frame.left(), top + weekdayLine + iconFaceSpacing, frame.width(), dayLine),
                          dayNumber(today), SizeInk::primary());
}

void CalendarSizes::paintTall(QPainter& painter, const QRectF& frame) const {
    const QDateTime now = this->now();
    const QDate today = CalendarText::localDay(now);
    const qreal weekdayLine = tallFace.weekday.lineHeight(*this);
    const qreal dayLine = tallFace.day.lineHeight(*this);
    const qreal statusLine = tallStatusStyle.lineHeight(*this);
    // This sum must match the steps that top takes below, or the block is no longer centred. The
    // status line is always counted, because without an event it shows the word for free.
    const qreal height = weekdayLine + kTallSpacing + dayLine + kTallSpacing + kTallStatusPadding + statusLine;
    qreal top = frame.center().y() - height / 2;
    tallFace.weekday.drawLine(painter, QRectF(frame.left(), top, frame.width(), weekdayLine), weekdayCaps(today),
                              SizeInk::red());
    top += weekdayLine + kTallSpacing;
    tallFace.day.drawLine(painter, QRectF(frame.left(), top, frame.width(), dayLine), dayNumber(today),
                          SizeInk::primary());
    top += dayLine + kTallSpacing + kTallStatusPadding;
    const std::optional<NotchCalendar::Event> event = next();
    // The test for an event comes first, as dereferencing an empty optional is undefined.
    const bool started = event && CalendarText::hasStarted(*event, now);
    tallStatusStyle.drawLine(painter, QRectF(frame.left(), top, frame.width(), statusLine),
                             event ? when(*event, now) : L("frei"), started ? Ink::orange() : SizeInk::secondary());
}

// The weekday and the day side by side, on one baseline.
void CalendarSizes::paintSmallHeader(QPainter& painter) const {
    const QDate today = CalendarText::localDay(now());
    const QFont dayFont = smallFace.day.font(*this);
    const QFont weekdayFont = smallFace.weekday.font(*this);
    const QFontMetricsF dayMetrics(dayFont, this);
    const QFontMetricsF weekdayMetrics(weekdayFont, this);
    // The larger ascent sets the shared baseline, so the taller text just fits under the top edge:
    // ascents of 22 and 10 put both texts on 22.
    const qreal baseline = std::max(dayMetrics.ascent(), weekdayMetrics.ascent());
    const QString weekday = weekdayCaps(today);
    painter.setFont(weekdayFont);
    painter.setPen(SizeInk::red());
    painter.drawText(QPointF(0, baseline), weekday);
    painter.setFont(dayFont);
    painter.setPen(SizeInk::primary());
    painter.drawText(QPointF(weekdayMetrics.horizontalAdvance(weekday) + kSmallDaySpacing, baseline),
                     dayNumber(today));
}

void CalendarSizes::paintHalfFree(QPainter& painter) const {
    const SymbolStyle symbol(halfSymbolPoints);
    const QRectF area(rect());
    symbol.draw(painter, QRectF(area.left(), area.top(), symbol.side(), area.height()), QStringLiteral("calendar"),
                Ink::white(0.5));
    const qreal left = area.left() + symbol.side() + kHalfSpacing;
    // Kept from going below zero when the row is narrower than the symbol and its gap.
    const qreal width = std::max<qreal>(area.right() - left, 0);
    // A line too long for the row takes a second one; the row has room.
    const QString titleText = L("Kalender frei");
    const QString detailText = L("heute und morgen");
    // Measured with the same width and line limit as the drawing below; otherwise the texts could
    // overlap or sit off centre.
    const qreal titleHeight = SizeInk::title.wrappedSize(titleText, width, *this, kHalfFreeLines).height();
    const qreal detailHeight = SizeInk::detail.wrappedSize(detailText, width, *this, kHalfFreeLines).height();
    // Centres the two texts as one block: a title of 16 and a detail wrapped to 26 start 21 above
    // the middle.
    const qreal top = area.center().y() - (titleHeight + detailHeight) / 2;
    const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignTop;
    SizeInk::title.drawWrapped(painter, QRectF(left, top, width, titleHeight), titleText, SizeInk::primary(), leading,
                               kHalfFreeLines);
    SizeInk::detail.drawWrapped(painter, QRectF(left, top + titleHeight, width, detailHeight), detailText,
                                SizeInk::secondary(), leading, kHalfFreeLines);
}

void CalendarSizes::paintLine(QPainter& painter, const QRectF& frame, const NotchCalendar::Event& event,
                              const TextStyle& titleStyle) const {
    const QDateTime now = this->now();
    // Saved so that the bar's pen and brush do not carry over into the texts.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(event.color);
    // Centred on the frame like the texts below, so the two stay level whichever is taller. In a
    // frame 30 high that starts at 0, the bar begins at 15 - 13 = 2.
    const QRectF bar(frame.left(), frame.center().y() - kLineBar.height() / 2, kLineBar.width(), kLineBar.height());
    painter.drawPath(TileShape::capsule().path(bar));
    painter.restore();
    const qreal left = bar.right() + kLineSpacing;
    const qreal width = std::max<qreal>(frame.right() - left, 0);
    const qreal titleLine = titleStyle.lineHeight(*this);
    const qreal detailLine = SizeInk::detail.lineHeight(*this);
    const qreal top = frame.center().y() - (titleLine + detailLine) / 2;
    titleStyle.drawLine(painter, QRectF(left, top, width, titleLine), event.title, SizeInk::primary(),
                        Qt::AlignLeft | Qt::AlignVCenter);
    // The status turns orange once the event has started, by the same rule as on the tall face.
    SizeInk::detail.drawLine(painter, QRectF(left, top + titleLine, width, detailLine), when(event, now),
                             CalendarText::hasStarted(event, now) ? Ink::orange() : SizeInk::secondary(),
                             Qt::AlignLeft | Qt::AlignVCenter);
}

void CalendarSizes::paintEvent(QPaintEvent*) {
    // In both cases a child fills the widget and does its own drawing.
    if (m_full || m_gated)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_size == WidgetSize::HalfSmall && m_shown.isEmpty()) {
        paintHalfFree(painter);
        return;
    }
    // The round button, the tall face and a filled row are painted by their buttons through the
    // label callbacks.
    if (m_size != WidgetSize::Small)
        return;
    paintSmallHeader(painter);
    // With events, the line buttons below the header paint themselves.
    if (!m_shown.isEmpty())
        return;
    const QString text = L("Heute und morgen keine Termine");
    const qreal top = smallHeaderHeight() + kSmallSpacing;
    // Wrapped to the full width first, because the height of the drawing rectangle depends on how
    // many lines the text takes.
    const QSizeF size = SizeInk::detail.wrappedSize(text, width(), *this);
    SizeInk::detail.drawWrapped(painter, QRectF(0, top, width(), size.height()), text, SizeInk::secondary(),
                                Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace kelto
