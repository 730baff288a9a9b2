#pragma once

#include "core/MotionCourse.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace kelto {

class Clock;
class Defaults;
class HapticFeedback;
class FrameClock;

// The position and physics of the open card's page strip. Pages lie side by
// side; page p rests at x = -width × p. A two-finger swipe drags the strip
// (began / moved / ended); a release picks the page to land on and a
// critically damped spring carries the strip there, one step per frame of
// `frames`. The frame clock runs exactly while the spring does.
//
// The swipe sensitivity ("notchSwipeSensitivity") and the haptic setting
// ("notchHaptics") are read from `defaults` at each release.
class PageMotion : public QObject {
    Q_OBJECT

public:
    PageMotion(qreal width, Defaults& defaults, FrameClock& frames, Clock& clock, HapticFeedback& haptics,
               QObject* parent = nullptr);
    ~PageMotion() override;

    qreal x() const { return m_x; }
    qreal width() const { return m_width; }
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    int page() const { return m_page; }

    // Dragged or springing; other animations hold back meanwhile.
    bool isMoving() const { return m_grab.has_value() || m_landing.has_value(); }
    bool isSpringing() const { return m_landing.has_value(); }

    // Jumps to `page` (clamped) without animation, ending any drag or spring.
    // Reports the offset even when it did not change; never lands.
    void show(int page);
    // Starts a drag from where the strip is, stopping a running spring.
    void began();
    // Follows a drag: `distance` is the travel since began(), in points,
    // positive to the right. Beyond the neighbouring pages the strip gives
    // way only 0.3 of the travel. Ignored without a drag.
    void moved(qreal distance);
    // Releases a drag with `velocity` (points per second, positive to the
    // right) and springs to the chosen page. Ignored without a drag.
    void ended(qreal velocity);
    // One spring step for the frame shown at `targetTime` (seconds of the
    // monotonic clock).
    void frame(double targetTime);

Q_SIGNALS:
    // The new offset, whenever the motion changes it.
    void xChanged(qreal x);
    // The page, each time a spring comes to rest.
    void landed(int page);

private:
    struct Grab {
        qreal x = 0;
        int page = 0;
    };

    struct Range {
        qreal lower = 0;
        qreal upper = 0;
        bool contains(qreal value) const { return value >= lower && value <= upper; }
    };

    int clampedPage(int page) const;
    qreal restingX(int page) const { return -m_width * page; }
    Range bounds(const Grab& grab) const;
    int landingPage(const Grab& grab, qreal velocity) const;
    qreal swipeThreshold() const;
    void giveLandingFeedback();
    void startSpring(qreal velocity);
    void stopSpring();
    void publish(qreal x);

    const qreal m_width;
    Defaults& m_defaults;
    HapticFeedback& m_haptics;
    QPointer<FrameClock> m_frames;
    Clock& m_clock;
    qreal m_x = 0;
    int m_count = 1;
    int m_page = 0;
    std::optional<Grab> m_grab;
    // The strip's way from its release to the page it lands on.
    std::optional<MotionCourse> m_landing;
};

}  // namespace kelto
