/*
 * Tells finished, failed and cancelled turns apart from those still open.
 */
#include "model/tasks/AgentTask.h"

namespace kelto {

bool AgentTask::isTerminal(State state) {
    return state == State::Completed || state == State::Failed || state == State::Cancelled;
}

}  // namespace kelto
