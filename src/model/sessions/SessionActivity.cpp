/*
 * Stores and signals each value separately, the busy count first, so a slot on workingChanged may
 * still read the old finished().
 */
#include "model/sessions/SessionActivity.h"

namespace kelto {

void SessionActivity::update(int working, bool finished) {
    if (working != m_working) {
        m_working = working;
        Q_EMIT workingChanged(working);
    }
    if (finished != m_finished) {
        m_finished = finished;
        Q_EMIT finishedChanged(finished);
    }
}

}  // namespace kelto
