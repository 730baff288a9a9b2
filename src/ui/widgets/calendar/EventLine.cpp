/*
 * Shows one event as a clickable row, with a second button inside it when the event has a link.
 * The row keeps its own copy of the event, so a changed event needs a new row. resizeEvent places
 * the join button, and paintEvent reads that position to find where the text must end. The wording
 * and its colour are worked out from the context's clock at each painting.
 */
#include "ui/widgets/calendar/EventLine.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/calendar/CalendarContext.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/FocusOutline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal eventLineFocusRadius = Radius::xLarge;
constexpr TextStyle joinStyle = TextRole::detail.withWeight(QFont::DemiBold);
constexpr qreal eventLineMinimumGap = Spacing::small;

}  // namespace

EventLine::EventLine(const CalendarContext& context, const NotchCalendar::Event& event, QWidget* parent)
    : QAbstractButton(parent), m_context(context), m_event(event), m_plate(new RowPlate(*this, context.animator)) {
    FullKeyboardAccess::follow(*this);
    setAccessibleName(event.title + QStringLiteral(", ") + when());
    connect(this, &QAbstractButton::clicked, this, [this] { CalendarActions::openCalendarApplication(m_context); });
    // Without a link m_join stays null, which resizeEvent and paintEvent both test for.
    if (!event.link)
        return;
    m_join = new PressableButton(context.animator, this);
    m_join->setShape(TileShape::capsule());
    m_join->setAccessibleName(L("Beitreten"));
    m_join->setLabel([this](QPainter& painter, const QRectF& frame) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink::join());
        painter.drawPath(TileShape::capsule().path(frame));
        joinStyle.drawLine(painter, frame, L("Beitreten"), Ink::white(1));
    });
    // The button is a child lying over the row, so it has a click action of its own beside the
    // row's.
    connect(m_join, &QAbstractButton::clicked, this, [this] { CalendarActions::openEvent(m_context, m_event); });
}

// The time comes from the context's clock, not from the system directly, so the row agrees with
// whatever clock it was given.
QDateTime EventLine::now() const {
    return m_context.clock.now();
}

QString EventLine::when() const { return CalendarText::when(m_event, now(), CalendarText::OtherAllDay::TomorrowAllDay); }

QSize EventLine::sizeHint() const { return QSize(200, int(kHeight)); }

void EventLine::resizeEvent(QResizeEvent*) {
    if (!m_join)
        return;
    const QRectF area = RowPlate::contentWithin(rect());
    // The text width is rounded up before the padding is added on both sides, so a label 50.3 wide
    // gets 51 and is not squeezed by the fraction.
    const qreal width = std::ceil(joinStyle.lineWidth(L("Beitreten"), *this)) + 2 * kJoinPadding;
    // Set against the right edge and centred in height: with the centre at 19, the button of 24
    // begins at 7.
    m_join->setGeometry(
        QRectF(area.right() - width, area.center().y() - kJoinHeight / 2, width, kJoinHeight).toAlignedRect());
}

void EventLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = RowPlate::contentWithin(rect());
    m_plate->paint(painter, area);

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_event.color);
    const QRectF bar(area.left(), area.center().y() - kBar.height() / 2, kBar.width(), kBar.height());
    painter.drawPath(TileShape::capsule().path(bar));

    const qreal left = bar.right() + kSpacing;
    // The text ends a small gap before the button, or at the content's edge when there is none.
    const qreal right = m_join ? m_join->geometry().left() - eventLineMinimumGap : area.right();
    // In a row too narrow for any text the button may begin left of the title; the width is then 0
    // rather than negative.
    const qreal width = std::max<qreal>(right - left, 0);
    const qreal titleLine = WidgetInk::title.lineHeight(*this);
    const qreal detailLine = WidgetInk::detail.lineHeight(*this);
    // Title, gap and detail are centred as one block, so the pair stays in the middle whatever the
    // line heights of the fonts.
    const qreal top = area.center().y() - (titleLine + kLineGap + detailLine) / 2;
    WidgetInk::title.drawLine(painter, QRectF(left, top, width, titleLine), m_event.title, WidgetInk::primary(),
                              Qt::AlignLeft | Qt::AlignVCenter);
    // The row runs no timer, so an event that begins or ends changes its colour and wording only
    // at the next repaint.
    const QColor tint = CalendarText::isRunning(m_event, now()) ? Ink::orange() : WidgetInk::secondary();
    WidgetInk::detail.drawLine(painter, QRectF(left, top + titleLine + kLineGap, width, detailLine), when(), tint,
                               Qt::AlignLeft | Qt::AlignVCenter);
    // The ring follows the frame of the hover plate, not the content area the text is laid out in.
    paintFocusOutline(painter, *this, m_plate->frame(area), TileShape::rounded(eventLineFocusRadius));
}

}  // namespace kelto
