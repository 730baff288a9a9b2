/*
 * Draws one calendar event as a capsule-shaped button and passes its click to
 * CalendarActions::openEvent. The constructor sets tooltip, accessible name and click handler from
 * a constant copy of the event, so a changed event needs a new chip. Painting and hit testing take
 * the same capsule from TileShape, and textColor gives the one ink that the time and the title
 * share.
 */
#include "ui/widgets/calendar/CalendarChip.h"

#include "core/Localization.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableStyle.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/widgets/calendar/CalendarContext.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/FocusOutline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle chipTimeStyle = TextRole::detail.withMonospacedDigits();
constexpr TextStyle chipTitleStyle = TextRole::detail.withWeight(QFont::DemiBold);

// Undoes the sRGB transfer curve for a component from 0 to 1: 0.03 takes the straight part and
// gives about 0.0023, 0.5 takes the power and gives about 0.214.
double linear(double component) {
    return component <= 0.03928 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

}  // namespace

CalendarChip::CalendarChip(const CalendarContext& context, const NotchCalendar::Event& event, QWidget* parent)
    : QAbstractButton(parent), m_context(context), m_event(event), m_press(new PressableStyle(*this, context.animator)) {
    FullKeyboardAccess::follow(*this);
    setToolTip(plainToolTip(event.link ? L("Beitreten") : L("Kalender öffnen")));
    const QString time = event.allDay ? QString() : QString(CalendarText::clockTime(event.start) + QChar(u' '));
    setAccessibleName(time + event.title);
    connect(this, &QAbstractButton::clicked, this, [this] { CalendarActions::openEvent(m_context, m_event); });
}

bool CalendarChip::isLight(const QColor& color) {
    if (!color.isValid())
        return false;
    const QColor rgb = color.toRgb();
    if (!rgb.isValid())
        return false;
    // The weights add up to 1, so white gives 1 and black 0. Pure red, at 0.2126, counts as light;
    // pure blue, at 0.0722, does not.
    const double luminance =
        0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    return luminance > 0.18;
}

QColor CalendarChip::textColor() const {
    // An all-day chip is not filled with the event's colour, so that colour's lightness must not
    // decide the ink here.
    if (m_event.allDay)
        return SizeInk::primary();
    return isLight(m_event.color) ? Ink::black(0.85) : Ink::white(1);
}

QSize CalendarChip::sizeHint() const { return QSize(160, int(kHeight)); }

bool CalendarChip::hitButton(const QPoint& position) const {
    // Tests the pixel's centre, so a click in a corner outside the rounded ends does not count.
    return TileShape::capsule().path(QRectF(rect())).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void CalendarChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule(rect());
    // Comes before the drawing, so that what the press style does to the painter applies to the
    // whole chip.
    m_press->apply(painter, capsule.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_event.allDay ? Ink::white(0.12) : m_event.color);
    painter.drawPath(TileShape::capsule().path(capsule));

    const QRectF row = capsule.adjusted(kPadding, 0, -kPadding, 0);
    qreal left = row.left();
    const QColor ink = textColor();
    if (m_event.allDay) {
        painter.setBrush(m_event.color);
        painter.drawEllipse(QRectF(left, row.center().y() - kDot / 2, kDot, kDot));
        left += kDot + kSpacing;
    } else {
        const QString time = CalendarText::clockTime(m_event.start);
        // Rounded up so that a fractional text width does not cut into the last digit.
        const qreal width = std::ceil(chipTimeStyle.lineWidth(time, *this));
        chipTimeStyle.drawLine(painter, QRectF(left, row.top(), width, row.height()), time, ink,
                               Qt::AlignLeft | Qt::AlignVCenter);
        left += width + kSpacing;
    }
    chipTitleStyle.drawLine(painter, QRectF(left, row.top(), std::max<qreal>(row.right() - left, 0), row.height()),
                            m_event.title, ink, Qt::AlignLeft | Qt::AlignVCenter);
    paintFocusOutline(painter, *this, capsule, TileShape::capsule());
}

}  // namespace kelto
