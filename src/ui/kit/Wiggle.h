#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTransform>

namespace kelto {

class Animator;
class FrameClock;

// The rocking of the items that can be picked up while a page is arranged:
// a small rotation back and forth whose rhythm differs from item to item,
// so that neighbours do not rock in step.
//
// A view keeps one Wiggle and tells it whether its items should rock; it
// rocks then, on the animator's frame clock, unless motion is reduced, and
// the view draws its items at the angle of each frame:
//
//     m_wiggle.follow(editing() && isVisible());
//     connect(&m_wiggle, &Wiggle::rocked, this, [this](double seconds) { … });
class Wiggle : public QObject {
    Q_OBJECT

public:
    explicit Wiggle(Animator& animator, QObject* parent = nullptr);
    ~Wiggle() override;

    // Rocks while `wanted`, unless motion is reduced. Reduced motion is
    // asked again on each frame, and stops the rocking as it turns on.
    void follow(bool wanted);
    bool isRocking() const { return m_rocking; }

    // The rotation in degrees at `seconds` on the frame clock, for an item
    // `width` points wide with the rhythm of `seed`. Wider items rock by a
    // smaller angle; seeds of either sign rock alike. The angle depends on
    // the clock alone, so an item that stops and starts again picks up the
    // clock's phase without easing in.
    static qreal angleDegrees(int seed, qreal width, double seconds);
    // The turn by `degrees` about `pivot`, for a part of a rocking item that
    // draws itself: `pivot` is the item's centre in the part's coordinates.
    static QTransform turn(QPointF pivot, qreal degrees);

Q_SIGNALS:
    // A frame while rocking, at `seconds` on the frame clock.
    void rocked(double seconds);
    // The rocking started or stopped; stopped, the items stand straight.
    void rockingChanged(bool rocking);

private:
    void frame(double seconds);
    void setRocking(bool rocking);

    Animator& m_animator;
    QPointer<FrameClock> m_frames;
    bool m_rocking = false;
};

}  // namespace kelto
