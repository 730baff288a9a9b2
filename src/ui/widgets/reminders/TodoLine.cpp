/*
 * Lays out and paints one reminder row around a child TickOffButton. The button holds the only
 * copy of the item, and item() reads it from there for the title and the due date. The row paints
 * the texts itself, so it repaints both when the item is replaced and when the button reports a
 * changed tick.
 */
#include "ui/widgets/reminders/TodoLine.h"

#include "core/Clock.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/reminders/ReminderDueText.h"
#include "ui/widgets/reminders/ReminderTitle.h"
#include "ui/widgets/reminders/TickOffButton.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

TodoLine::TodoLine(NotchReminders& reminders, const Clock& clock, Animator& animator,
                   const NotchReminders::Item& item, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_plate(new RowPlate(*this, animator)),
      m_tick(new TickOffButton(reminders, clock, animator, item, kTickPoints, kTickSide, this)) {
    connect(m_tick, &TickOffButton::doneChanged, this, qOverload<>(&QWidget::update));
}

const NotchReminders::Item& TodoLine::item() const { return m_tick->item(); }

void TodoLine::setItem(const NotchReminders::Item& item) {
    m_tick->setItem(item);
    update();
}

// Worked out from the clock at each call, so a repaint shows the current distance to the due date.
QString TodoLine::dueText() const {
    return item().due ? ReminderDueText::relative(*item().due, m_clock.now()) : QString();
}

QColor TodoLine::dueColor() const {
    const bool overdue = item().due && ReminderDueText::isOverdue(*item().due, m_clock.now());
    // The widgets' one warning red.
    return overdue ? SizeInk::red() : WidgetInk::secondary();
}

// Room for the circle and the plate's reach on both sides; the title takes whatever width lies
// beyond.
QSize TodoLine::sizeHint() const { return QSize(int(kTickSide + 2 * RowPlate::kReach), int(kHeight)); }

QRectF TodoLine::content() const { return RowPlate::contentWithin(rect()); }

void TodoLine::resizeEvent(QResizeEvent*) {
    const QRectF area = content();
    // Centred on the content's height: around a centre at 20 the 24-point circle starts at 8.
    m_tick->setGeometry(
        QRectF(area.left(), area.center().y() - kTickSide / 2, kTickSide, kTickSide).toAlignedRect());
}

void TodoLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = content();
    m_plate->paint(painter, area);

    const qreal left = area.left() + kTickSide + kSpacing;
    // A row narrower than the circle and its gap leaves the texts no width, never a negative one.
    const qreal width = std::max<qreal>(area.right() - left, 0);
    const QString due = dueText();
    const qreal titleLine = WidgetInk::title.lineHeight(*this);
    // Includes the gap above the due text, so without a due date the title is centred alone. A
    // title of 17 and a due part of 15 around a centre at 20 start at 4. The gap is taken off
    // again where the due text is drawn.
    const qreal dueLine = due.isEmpty() ? 0 : kLineGap + WidgetInk::detail.lineHeight(*this);
    const qreal top = area.center().y() - (titleLine + dueLine) / 2;
    ReminderTitle::paint(painter, QRectF(left, top, width, titleLine), WidgetInk::title, item().title,
                         m_tick->isDone(), WidgetInk::primary());
    if (!due.isEmpty())
        WidgetInk::detail.drawLine(painter, QRectF(left, top + titleLine + kLineGap, width, dueLine - kLineGap), due,
                                   dueColor(), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
