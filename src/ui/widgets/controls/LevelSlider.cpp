/*
 * Turns mouse and key input into a level from 0 to 1 and paints the track and knob for it. User
 * input ends in send(), which stores the level, schedules a repaint and then calls the commit
 * callback. Values from outside come through setValue(), which never commits, so an owner can feed
 * a committed level back without a loop. levelAt() and paintEvent() must use the same start and
 * length, or the knob would not sit under the pointer.
 */
#include "ui/widgets/controls/LevelSlider.h"

#include "ui/kit/Ink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {
constexpr qreal kTrackHeight = 4;
constexpr qreal kKnobDiameter = 16;
constexpr int kHeight = 22;
// A key moves the level by a sixteenth, Page Up/Down by a quarter.
constexpr float kKeyStep = 1.0f / 16;
constexpr float kPageStep = 0.25f;
}  // namespace

LevelSlider::LevelSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Takes no input until setValue() brings a first level.
    setEnabled(false);
}

QSize LevelSlider::sizeHint() const {
    return {120, kHeight};
}

void LevelSlider::setValue(std::optional<float> value) {
    setEnabled(value.has_value());
    // A value that arrives during a drag is dropped, not kept for later: the knob stays at the
    // dragged level until the next setValue().
    if (m_tracking)
        return;
    m_shown = std::clamp(value.value_or(0.0f), 0.0f, 1.0f);
    update();
}

// The knob's centre travels from half a knob inside one end to half a knob inside the other. At
// width 120 the start is 8 and the length 104, so x = 60 gives 0.5 and x = 0 is clamped to 0. The
// minimum length of 1 avoids a division by zero at width 16.
float LevelSlider::levelAt(qreal x) const {
    const qreal start = kKnobDiameter / 2;
    const qreal length = std::max<qreal>(1, width() - kKnobDiameter);
    return float(std::clamp((x - start) / length, 0.0, 1.0));
}

void LevelSlider::send(float level, bool tracking) {
    // Stored before the callback runs, so a commit that reads shownValue() or calls setValue()
    // meets the new level.
    m_shown = level;
    update();
    if (m_commit)
        m_commit(level, tracking);
}

void LevelSlider::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The press alone moves the knob to the pointer and commits, before any movement.
    m_tracking = true;
    send(levelAt(event->position().x()), true);
}

void LevelSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!m_tracking)
        return;
    const float level = levelAt(event->position().x());
    // Moving straight up or down, or on past an end, gives the same level and commits nothing.
    if (level != m_shown)
        send(level, true);
}

void LevelSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_tracking || event->button() != Qt::LeftButton)
        return;
    // Cleared before the final commit, so a setValue() made from within the callback is taken
    // instead of dropped.
    m_tracking = false;
    send(m_shown, false);
}

void LevelSlider::keyPressEvent(QKeyEvent* event) {
    std::optional<float> level;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: level = m_shown + kKeyStep; break;
    case Qt::Key_Left:
    case Qt::Key_Down: level = m_shown - kKeyStep; break;
    case Qt::Key_PageUp: level = m_shown + kPageStep; break;
    case Qt::Key_PageDown: level = m_shown - kPageStep; break;
    case Qt::Key_Home: level = 0.0f; break;
    case Qt::Key_End: level = 1.0f; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Checked after the switch so that other keys still reach the base class; a level key during a
    // drag has no effect.
    if (!isEnabled() || m_tracking)
        return;
    // From 0.97 a step of 0.0625 would give 1.0325, which becomes 1.
    send(std::clamp(*level, 0.0f, 1.0f), false);
}

void LevelSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a level the row it stands in is faint.
    painter.setOpacity(isEnabled() ? 1.0 : 0.35);
    const qreal start = kKnobDiameter / 2;
    const qreal length = std::max<qreal>(1, width() - kKnobDiameter);
    const qreal middle = height() / 2.0;
    const QRectF track(start, middle - kTrackHeight / 2, length, kTrackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.18));
    painter.drawRoundedRect(track, kTrackHeight / 2, kTrackHeight / 2);
    const qreal knobX = start + length * qreal(m_shown);
    painter.setBrush(Ink::white(0.85));
    painter.drawRoundedRect(QRectF(start, track.top(), knobX - start, kTrackHeight), kTrackHeight / 2,
                            kTrackHeight / 2);
    painter.setBrush(Ink::white(1));
    painter.drawEllipse(QPointF(knobX, middle), kKnobDiameter / 2, kKnobDiameter / 2);
    // The ring is 20 across plus a pen of 2, which just fills the hinted height of 22.
    if (hasFocus()) {
        painter.setPen(QPen(Ink::blue(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(knobX, middle), kKnobDiameter / 2 + 2, kKnobDiameter / 2 + 2);
    }
}

}  // namespace kelto
