/*
 * Ticks a reminder off in two stages: the circle fills at the click, and the store is asked to
 * complete the reminder after a short wait. The timer and the answer's callback are built to
 * outlast the button, which they reach only through a QPointer. doneChanged tells the row around
 * the button to repaint its title, both when the tick is set and when it is taken back.
 */
#include "ui/widgets/reminders/TickOffButton.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>
#include <QPointer>

namespace kelto {

namespace {

constexpr qreal tickFocusLine = 1.5;

}  // namespace

TickOffButton::TickOffButton(NotchReminders& reminders, const Clock& clock, Animator& animator,
                             const NotchReminders::Item& item, qreal symbolPoints, qreal side, QWidget* parent)
    : PressableButton(animator, parent), m_reminders(reminders), m_clock(clock), m_item(item),
      m_symbolPoints(symbolPoints) {
    setLabelSize(QSizeF(side, side));
    setShape(TileShape::capsule());
    setLabel([this](QPainter& painter, const QRectF& frame) { paintTick(painter, frame); });
    // m_item is set already; this call is for the accessible name.
    setItem(item);
    connect(this, &QAbstractButton::clicked, this, &TickOffButton::tickOff);
}

void TickOffButton::setItem(const NotchReminders::Item& item) {
    m_item = item;
    setAccessibleName(L("%@ erledigen", item.title));
    update();
}

void TickOffButton::setDone(bool done) {
    if (m_done == done)
        return;
    m_done = done;
    update();
    Q_EMIT doneChanged(done);
}

// The tick is set before the wait starts, so a second click meanwhile returns here and the
// reminder is not completed twice.
void TickOffButton::tickOff() {
    if (m_done)
        return;
    setDone(true);
    // The wait belongs to the store: it completes the reminder whether this
    // row is still there or not, and only an answer that finds the row
    // takes the tick back.
    ClockTimer* wait = m_clock.makeTimer().release();
    // Released from its smart pointer, the timer needs a new owner; as a child of the store it
    // survives the button.
    wait->setParent(&m_reminders);
    connect(wait, &ClockTimer::timeout, &m_reminders,
            [wait, reminders = &m_reminders, item = m_item, row = QPointer(this)] {
                // Deleted later, not at once, because the timer is still emitting the signal that
                // runs this code.
                wait->deleteLater();
                reminders->complete(item, [row](bool completed) {
                    if (row && !completed)
                        row->setDone(false);
                });
            });
    wait->start(kCompletionDelay);
}

void TickOffButton::paintTick(QPainter& painter, const QRectF& frame) const {
    const QString symbol = m_done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
    SymbolStyle(m_symbolPoints).draw(painter, frame, symbol, m_item.color);
    if (!hasFocus())
        return;
    painter.save();
    painter.setPen(QPen(Ink::blue(), tickFocusLine));
    painter.setBrush(Qt::NoBrush);
    // The outline is centred on its path, so the path moves in by half its width: in a frame of 24
    // it is 22.5 across, and the stroke ends at the frame's edge.
    painter.drawEllipse(frame.adjusted(tickFocusLine / 2, tickFocusLine / 2, -tickFocusLine / 2, -tickFocusLine / 2));
    painter.restore();
}

}  // namespace kelto
