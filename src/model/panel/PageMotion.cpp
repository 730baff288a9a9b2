#include "model/panel/PageMotion.h"

#include "model/shell/HapticFeedback.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "model/shell/SwipeSensitivity.h"

#include <algorithm>

namespace kelto {

namespace {

// A critically damped spring whose natural period is 0.24 s …
constexpr Spring kLandingSpring{0.24, 1.0};
// … at rest within a quarter point of its target and below 4 points per
// second.
constexpr MotionCourse::Rest kLandingRest{0.25, 4};
// How much of a drag or a velocity past the neighbouring pages counts.
constexpr qreal kRubberBand = 0.3;
// Seconds of the release velocity added to the dragged distance.
constexpr qreal kProjection = 0.2;

// The fraction of a page's width a released swipe must travel.
qreal thresholdFraction(SwipeSensitivity sensitivity) {
    switch (sensitivity) {
    case SwipeSensitivity::Low: return 0.38;
    case SwipeSensitivity::Medium: return 0.19;
    case SwipeSensitivity::High: return 0.11;
    }
    return 0.19;
}

}  // namespace

PageMotion::PageMotion(qreal width, Defaults& defaults, FrameClock& frames, Clock& clock, HapticFeedback& haptics,
                       QObject* parent)
    : QObject(parent), m_width(width), m_defaults(defaults), m_haptics(haptics), m_frames(&frames), m_clock(clock) {
    connect(&frames, &FrameClock::frame, this, &PageMotion::frame);
}

PageMotion::~PageMotion() {
    // A spring cut short must not leave the frame clock ticking for nobody.
    if (m_landing)
        stopSpring();
}

void PageMotion::show(int page) {
    stopSpring();
    m_grab.reset();
    m_page = clampedPage(page);
    publish(restingX(m_page));
}

void PageMotion::began() {
    stopSpring();
    m_grab = Grab{m_x, m_page};
}

void PageMotion::moved(qreal distance) {
    if (!m_grab)
        return;
    const Range range = bounds(*m_grab);
    qreal offset = m_grab->x + distance;
    if (offset > range.upper)
        offset = range.upper + (offset - range.upper) * kRubberBand;
    else if (offset < range.lower)
        offset = range.lower + (offset - range.lower) * kRubberBand;
    if (offset != m_x)
        publish(offset);
}

void PageMotion::ended(qreal velocity) {
    if (!m_grab)
        return;
    const Grab grab = *m_grab;
    m_grab.reset();
    // Pulled past a neighbour or past either end, the fingers' speed is
    // mostly spent against the rubber band.
    if (!bounds(grab).contains(m_x))
        velocity *= kRubberBand;
    const int landing = landingPage(grab, velocity);
    if (landing != m_page)
        giveLandingFeedback();
    m_page = landing;
    startSpring(velocity);
}

void PageMotion::frame(double targetTime) {
    if (!m_landing) {
        stopSpring();
        return;
    }
    const qreal target = m_landing->target();
    const MotionCourse::Sample now = m_landing->at(targetTime);
    if (now.done) {
        stopSpring();
        if (m_x != target)
            publish(target);
        Q_EMIT landed(m_page);
        return;
    }
    if (now.value != m_x)
        publish(now.value);
}

int PageMotion::clampedPage(int page) const { return std::clamp(page, 0, std::max(0, m_count - 1)); }

// The offsets between the grabbed page's neighbours, widened to include the
// offset the drag started from.
PageMotion::Range PageMotion::bounds(const Grab& grab) const {
    const qreal next = restingX(clampedPage(grab.page + 1));
    const qreal previous = restingX(clampedPage(grab.page - 1));
    return {std::min(grab.x, next), std::max(grab.x, previous)};
}

// At most one page further in either direction, however fast the swipe.
int PageMotion::landingPage(const Grab& grab, qreal velocity) const {
    const qreal projected = (m_x - grab.x) + kProjection * velocity;
    const qreal threshold = swipeThreshold();
    int page = grab.page;
    if (projected < -threshold)
        page = grab.page + 1;
    else if (projected > threshold)
        page = grab.page - 1;
    return clampedPage(page);
}

qreal PageMotion::swipeThreshold() const {
    return thresholdFraction(currentSwipeSensitivity(m_defaults)) * m_width;
}

void PageMotion::giveLandingFeedback() {
    m_haptics.give(HapticTiming::DrawCompleted);
}

// The start velocity is limited so that the strip never shoots past the
// target: towards it at most as fast as the spring itself would move.
void PageMotion::startSpring(qreal velocity) {
    const qreal target = restingX(m_page);
    const qreal offset = m_x - target;
    const double omega = kLandingSpring.angularFrequency();
    qreal startVelocity = 0;
    if (offset > 0)
        startVelocity = std::max<qreal>(velocity, -omega * offset);
    else if (offset < 0)
        startVelocity = std::min<qreal>(velocity, -omega * offset);
    m_landing = MotionCourse::spring(kLandingSpring, m_x, startVelocity, target, m_clock.monotonicSeconds(), 0,
                                     kLandingRest);
    if (m_frames)
        m_frames->start(this);
}

void PageMotion::stopSpring() {
    m_landing.reset();
    if (m_frames)
        m_frames->stop(this);
}

void PageMotion::publish(qreal x) {
    m_x = x;
    Q_EMIT xChanged(x);
}

}  // namespace kelto
