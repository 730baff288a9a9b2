#include "ui/kit/Animator.h"

#include "core/Clock.h"
#include "core/FrameClock.h"
#include "model/panel/PageMotion.h"
#include "ui/kit/MotionValue.h"

#include <algorithm>
#include <utility>

namespace kelto {

Animator::Animator(FrameClock& frames, Clock& clock, std::function<bool()> reducesMotion, QObject* parent)
    : QObject(parent), m_frames(&frames), m_clock(clock), m_reducesMotion(std::move(reducesMotion)) {
    connect(&frames, &FrameClock::frame, this, &Animator::frame);
}

// The frame clock drops the request of a destroyed client by itself.
Animator::~Animator() = default;

FrameClock* Animator::frames() const { return m_frames; }

double Animator::now() const { return m_clock.monotonicSeconds(); }

bool Animator::reducesMotion() const { return m_reducesMotion && m_reducesMotion(); }

void Animator::setPageStrip(PageMotion* strip) { m_pageStrip = strip; }

bool Animator::pageStripMoving() const { return m_pageStrip && m_pageStrip->isMoving(); }

void Animator::add(MotionValue* value) {
    if (std::find(m_moving.begin(), m_moving.end(), value) == m_moving.end())
        m_moving.push_back(value);
    if (m_frames)
        m_frames->start(this);
}

void Animator::remove(MotionValue* value) {
    std::erase(m_moving, value);
    if (m_moving.empty() && m_frames)
        m_frames->stop(this);
}

// A value's change handler may start, stop or delete other values: each is
// looked up again before its step.
void Animator::frame(double time) {
    std::vector<QPointer<MotionValue>> moving(m_moving.begin(), m_moving.end());
    for (const QPointer<MotionValue>& value : moving) {
        if (value && std::find(m_moving.begin(), m_moving.end(), value.data()) != m_moving.end())
            value->step(time);
    }
}

}  // namespace kelto
