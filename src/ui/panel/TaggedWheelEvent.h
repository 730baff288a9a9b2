#pragma once

#include <QWheelEvent>

namespace kelto {

// A scroll event that the notch took over and handed back to its own window:
// it carries the scroll input's tag so the panel's event filter knows it and
// does not take it a second time.
class TaggedWheelEvent : public QWheelEvent {
public:
    TaggedWheelEvent(const QWheelEvent& original, quint64 tag) : QWheelEvent(original), m_tag(tag) {}
    // A plain wheel event of the window at `position` (`global` on the screen).
    TaggedWheelEvent(QPointF position, QPointF global, QPoint pixelDelta, QPoint angleDelta, quint64 tag)
        : QWheelEvent(position, global, pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false),
          m_tag(tag) {}
    quint64 tag() const { return m_tag; }

private:
    quint64 m_tag;
};

}  // namespace kelto
