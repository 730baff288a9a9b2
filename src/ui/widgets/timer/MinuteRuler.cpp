/*
 * Lets the user choose a timer length by sliding, scrolling or stepping a strip of ticks under a
 * fixed pointer. The strip's place is a fractional index into m_values: m_live while a drag runs,
 * otherwise the index of m_minutes. Mouse, wheel and key input end in pick(), which shows the
 * length and then hands it to the caller's callback. setMinutes() alone shows a length without
 * reporting it, so the caller can use it for stored values without causing a write.
 */
#include "ui/widgets/timer/MinuteRuler.h"

#include "core/Localization.h"
#include "model/timer/MinuteScale.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal rulerTickWidth = 2;
constexpr qreal rulerMajorTick = 24;
constexpr qreal rulerMinorTick = 16;
constexpr qreal rulerBaselineInset = Spacing::xLarge;
constexpr qreal rulerLabelCentre = 7;
constexpr qreal rulerPointerHeight = 8;
constexpr qreal rulerPointerHalfWidth = 5;
constexpr int rulerWheelStep = 120;  // one notch of a mouse wheel, in eighths of a degree
constexpr TextStyle rulerLabel = TextRole::body.withWeight(QFont::DemiBold);

}  // namespace

MinuteRuler::MinuteRuler(QColor accent, int low, int high, std::function<void(int)> write, QWidget* parent)
    : QWidget(parent), m_accent(accent), m_low(low), m_high(high), m_values(MinuteScale::values(low, high)),
      m_write(std::move(write)) {
    setAccessibleName(L("Minuten"));
    FullKeyboardAccess::follow(*this);
}

// Takes the length as it is, even outside the scale; position() limits it for drawing. During a
// drag a call here does not move the strip, because m_live takes precedence.
void MinuteRuler::setMinutes(qint64 minutes) {
    if (m_minutes == minutes)
        return;
    m_minutes = minutes;
    setAccessibleDescription(QString::number(minutes));
    update();
}

double MinuteRuler::position() const {
    if (m_live)
        return *m_live;
    // std::clamp requires m_low not to exceed m_high, so the constructor's limits must come in
    // that order.
    return MinuteScale::position(std::clamp<qint64>(m_minutes, m_low, m_high), m_values);
}

void MinuteRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressX = event->position().x();
    // A press already counts as a drag of length 0. If the stored length is not the tick under the
    // pointer, that tick is written at once.
    dragBy(0);
}

void MinuteRuler::mouseMoveEvent(QMouseEvent* event) {
    // Without a left press there is no m_grabbed, and the movement is ignored.
    if (m_grabbed)
        dragBy(event->position().x() - m_pressX);
}

void MinuteRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        endDrag();
}

// Dragging to the left brings larger lengths under the pointer.
void MinuteRuler::dragBy(double translation) {
    // The starting index is taken once, before pick() changes m_minutes. Each later move is
    // measured from the press, so nothing accumulates: starting at index 10, two tick spacings to
    // the left give 12.
    if (!m_grabbed)
        m_grabbed = MinuteScale::position(m_minutes, m_values);
    const double last = m_values.size() < 2 ? 0 : double(m_values.size() - 1);
    // Beyond either end the strip stands still, and a drag back must first cover the overshoot.
    m_live = std::clamp(*m_grabbed - translation / MinuteScale::kTickSpacing, 0.0, last);
    const int under = MinuteScale::value(*m_live, m_values);
    // Writes when another tick comes under the pointer, not at each mouse move.
    if (under != m_minutes)
        pick(under);
    // Still needed when no length was picked, as the strip also slides between two ticks.
    update();
}

// Writes the final length even if it is unchanged. Clearing m_live then makes position() return
// the index of that length, which snaps the strip onto its tick.
void MinuteRuler::endDrag() {
    if (m_live)
        pick(MinuteScale::value(*m_live, m_values));
    m_live.reset();
    m_grabbed.reset();
    update();
}

void MinuteRuler::pick(int minutes) {
    // The value is shown before the callback runs, so a callback that passes the same length back
    // to setMinutes() meets the early return.
    setMinutes(minutes);
    if (m_write)
        m_write(minutes);
}

void MinuteRuler::wheelEvent(QWheelEvent* event) {
    // Turning up or scrolling right, like dragging left, lengthens.
    const QPoint angle = event->angleDelta();
    // The axis with the larger movement counts. Fine scrolling adds up until it makes a notch: 200
    // gives one step and keeps 80, while -50 gives none and keeps -50.
    m_wheelRest += std::abs(angle.x()) > std::abs(angle.y()) ? -angle.x() : angle.y();
    const int steps = m_wheelRest / rulerWheelStep;
    m_wheelRest -= steps * rulerWheelStep;
    // Steps turned during a drag are dropped, since they have already been taken off m_wheelRest.
    if (steps != 0 && !m_live) {
        const int next = MinuteScale::stepped(m_minutes, steps, m_values);
        if (next != m_minutes)
            pick(next);
    }
    // Accepted even when nothing changed, so the wheel does not also scroll a parent at the end of
    // the scale.
    event->accept();
}

void MinuteRuler::keyPressEvent(QKeyEvent* event) {
    int steps = 0;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Up)
        steps = 1;
    else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Down)
        steps = -1;
    if (steps == 0 || m_live) {
        QWidget::keyPressEvent(event);
        return;
    }
    pick(MinuteScale::stepped(m_minutes, steps, m_values));
}

void MinuteRuler::paintEvent(QPaintEvent*) {
    if (m_values.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double p = position();
    const double centre = width() / 2.0;
    // Counts the ticks in half the width plus two spare ones, so ticks partly past the edge are
    // drawn too. The bounds below cut this to the list: at position 1.4 with a reach of 10,
    // drawing starts at index 0.
    const long reach = long(centre / MinuteScale::kTickSpacing) + 2;
    const long nearest = std::lround(p);
    const QList<int> labelled = MinuteScale::labelIndices(p, width(), m_values);
    const long first = std::max(nearest - reach, 0L);
    const long last = std::min(nearest + reach, long(m_values.size() - 1));
    for (long index = first; index <= last; ++index)
        paintTick(painter, int(index), labelled.contains(int(index)), p);
    if (hasFocus()) {
        painter.setPen(QPen(Ink::white(0.5), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Radius::small, Radius::small);
    }
    QPainterPath pointer;
    pointer.moveTo(centre, height() - rulerPointerHeight);
    pointer.lineTo(centre - rulerPointerHalfWidth, height());
    pointer.lineTo(centre + rulerPointerHalfWidth, height());
    pointer.closeSubpath();
    painter.fillPath(pointer, m_accent);
}

// A tick fades from full at the pointer to 0.18 at the edges; the shown
// length's tick and label are white.
void MinuteRuler::paintTick(QPainter& painter, int index, bool labelled, double position) const {
    const double centre = width() / 2.0;
    // At position 10.5, tick 10 lies half a spacing left of the pointer and tick 11 half a spacing
    // right.
    const double x = (index - position) * MinuteScale::kTickSpacing + centre;
    // The divisor is at least 1, so a widget without width does not divide by zero.
    const double fade = std::max(0.0, 1 - std::abs(x - centre) / std::max(1.0, centre));
    const int value = m_values[index];
    QColor ink = m_accent;
    // The exponent below 1 holds the brightness longer: halfway to the edge the opacity is about
    // 0.68, where a straight fade would give 0.59.
    ink.setAlphaF(float(std::pow(fade, 0.7) * 0.82 + 0.18));
    if (value == m_minutes)
        ink = Ink::white(1);
    const qreal tall = MinuteScale::isMajor(value) ? rulerMajorTick : rulerMinorTick;
    const qreal baseline = height() - rulerBaselineInset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(x - rulerTickWidth / 2, baseline - tall, rulerTickWidth, tall), 1, 1);
    if (!labelled)
        return;
    const qreal lineHeight = rulerLabel.lineHeight(*this);
    rulerLabel.drawLine(painter, QRectF(x - 20, rulerLabelCentre - lineHeight / 2, 40, lineHeight),
                        MinuteScale::label(value), ink);
}

}  // namespace kelto
