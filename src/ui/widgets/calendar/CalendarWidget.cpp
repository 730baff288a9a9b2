/*
 * Shows the calendar in one of four states, using child views for events and for the access
 * notice, and its own painting for a free day. A change of the calendar or of the access to it
 * leads to follow, which discards the old children, decides the state again and builds what it
 * needs. Layout is kept apart in place, so that a resize moves the children without rebuilding
 * them.
 */
#include "ui/widgets/calendar/CalendarWidget.h"

#include "core/Localization.h"
#include "model/widgetdata/NotchCalendar.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/WhileShowing.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/calendar/CalendarAccessText.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/EventLine.h"
#include "ui/widgets/calendar/Retire.h"

#include <QPainter>

namespace kelto {

namespace {

constexpr qreal freeSymbolPoints = 26;

}  // namespace

CalendarWidget::CalendarWidget(const CalendarContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_calendar(context.calendar) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&m_calendar, &NotchCalendar::allChanged, this, &CalendarWidget::follow);
    connect(&m_calendar, &NotchCalendar::accessChanged, this, &CalendarWidget::follow);
    NotchCalendar* calendar = &m_calendar;
    // Reloading happens when the widget comes into view; there is nothing to end when it goes.
    m_showing = std::make_unique<WhileShowing>(*this, [calendar] { calendar->reload(); }, [] {});
    follow();
}

// Defined here because WhileShowing is only declared in the header, and unique_ptr needs the
// complete type to delete it.
CalendarWidget::~CalendarWidget() = default;

CalendarWidget::State CalendarWidget::decide() const {
    // Access is judged before the events: an empty list means a free day only when events may be
    // shown at all.
    if (!CalendarActions::showsEvents(m_calendar))
        return m_calendar.access() == EventStore::Access::NotDetermined ? State::NotAsked : State::Refused;
    return m_calendar.events().isEmpty() ? State::Free : State::Events;
}

void CalendarWidget::follow() {
    // The old views are retired, not deleted, because a click in one of them may have led here.
    // Dropping the pointers afterwards keeps place from laying out views that are about to go.
    for (EventLine* line : std::as_const(m_lines))
        retire(line);
    m_lines.clear();
    retire(m_notice);
    m_notice = nullptr;
    m_state = decide();
    switch (m_state) {
    case State::NotAsked:
    case State::Refused: {
        const EventStore::Access access = m_calendar.access();
        // Capturing this reference by value copies the context into the lambda, so the chip's
        // action does not go through the widget.
        const CalendarContext& context = m_context;
        auto* chip = new NoticeChip(m_context.animator, CalendarAccessText::listChip(access), std::nullopt,
                                    TextStyle::Design::Default, [context] { CalendarActions::askAccess(context); });
        m_notice = new EmptyNotice(QStringLiteral("calendar"), CalendarAccessText::listTitle(access),
                                   CalendarAccessText::listSubtitle(access), TextStyle::Design::Default, chip, this);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly; the rows below need the same.
        m_notice->show();
        break;
    }
    case State::Events:
        // Takes the first three in the calendar's order: of five events the last two are left out,
        // and a shorter list is taken whole.
        for (const NotchCalendar::Event& event : m_calendar.events().mid(0, kMostRows)) {
            auto* line = new EventLine(m_context, event, this);
            line->show();
            m_lines << line;
        }
        break;
    // No child is built for a free day; the update below brings on paintEvent, which draws it.
    case State::Free: break;
    }
    place();
    update();
}

void CalendarWidget::resizeEvent(QResizeEvent*) { place(); }

void CalendarWidget::place() {
    if (m_notice)
        m_notice->setGeometry(rect());
    // Each row keeps room for its hover plate at both ends.
    qreal top = 0;
    for (EventLine* line : std::as_const(m_lines)) {
        line->setGeometry(QRectF(0, top, width(), EventLine::kHeight).toAlignedRect());
        top += EventLine::kHeight + kRowSpacing;
    }
}

void CalendarWidget::paintEvent(QPaintEvent*) {
    if (m_state != State::Free)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SymbolStyle symbol(freeSymbolPoints);
    // A line too long for the tile takes a second one.
    const QString titleText = L("Kalender frei");
    const QString detailText = L("Heute und morgen keine Termine");
    // Measured with the same width and line limit as the drawing below, so that the block's height
    // is known before its first part is placed.
    const qreal title = WidgetInk::title.wrappedSize(titleText, width(), *this, kFreeLines).height();
    const qreal detail = WidgetInk::detail.wrappedSize(detailText, width(), *this, kFreeLines).height();
    const qreal height = symbol.side() + kFreeSpacing + title + kFreeSpacing + detail;
    // Centres the block: 120 of content in a height of 160 starts at 20. Content taller than the
    // widget starts above it and is cut equally at both ends.
    qreal top = (this->height() - height) / 2;
    symbol.draw(painter, QRectF(0, top, width(), symbol.side()), QStringLiteral("calendar"), Ink::white(0.45));
    top += symbol.side() + kFreeSpacing;
    WidgetInk::title.drawWrapped(painter, QRectF(0, top, width(), title), titleText, WidgetInk::primary(),
                                 Qt::AlignHCenter | Qt::AlignTop, kFreeLines);
    top += title + kFreeSpacing;
    WidgetInk::detail.drawWrapped(painter, QRectF(0, top, width(), detail), detailText, WidgetInk::secondary(),
                                  Qt::AlignHCenter | Qt::AlignTop, kFreeLines);
}

}  // namespace kelto
