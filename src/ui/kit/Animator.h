#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace kelto {

class Clock;
class FrameClock;
class MotionValue;
class PageMotion;

// The one driver of the views' animated values: it asks the frame clock for
// frames only while at least one value moves, hands each frame to the moving
// values, and tells them whether motion is reduced (asked anew at each start,
// so a changed setting takes effect with the next animation).
class Animator : public QObject {
    Q_OBJECT

public:
    Animator(FrameClock& frames, Clock& clock, std::function<bool()> reducesMotion = {},
             QObject* parent = nullptr);
    ~Animator() override;

    // Seconds of the monotonic clock, the time frames are stamped with.
    double now() const;
    bool reducesMotion() const;
    // The frame clock, for views that draw a frame of their own on every
    // tick while they move (a rocking tile).
    FrameClock* frames() const;
    // Whether some value is moving (and frames are asked for).
    bool isAnimating() const { return !m_moving.empty(); }

    // The open card's page strip the views are drawn on, set by the panel's
    // view; while it is dragged or springing other animations hold back.
    void setPageStrip(PageMotion* strip);
    bool pageStripMoving() const;

private:
    friend class MotionValue;

    void add(MotionValue* value);
    void remove(MotionValue* value);
    void frame(double time);

    QPointer<FrameClock> m_frames;
    Clock& m_clock;
    std::function<bool()> m_reducesMotion;
    std::vector<MotionValue*> m_moving;
    QPointer<PageMotion> m_pageStrip;
};

}  // namespace kelto
