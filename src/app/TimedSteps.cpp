/*
 * Runs queued steps one at a time through single-shot timers, emitting finished once the queue is
 * empty.
 */
#include "app/TimedSteps.h"

#include <QTimer>

namespace kelto {

void TimedSteps::runNext() {
    if (m_steps.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    const Step step = m_steps.takeFirst();
    QTimer::singleShot(qRound(step.pause * m_pace * 1000), this, [this, act = step.act] {
        act();
        runNext();
    });
}

}  // namespace kelto
