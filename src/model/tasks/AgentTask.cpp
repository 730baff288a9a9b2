#include "model/tasks/AgentTask.h"

#include "core/Localization.h"

namespace kelto {

bool AgentTask::isTerminal(State state) {
    return state == State::Completed || state == State::Failed || state == State::Cancelled;
}

QString toRaw(AgentTask::State state) {
    switch (state) {
    case AgentTask::State::Queued:
        return QStringLiteral("queued");
    case AgentTask::State::Running:
        return QStringLiteral("running");
    case AgentTask::State::WaitingForInput:
        return QStringLiteral("waitingForInput");
    case AgentTask::State::Completed:
        return QStringLiteral("completed");
    case AgentTask::State::Failed:
        return QStringLiteral("failed");
    case AgentTask::State::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

QString label(AgentTask::State state) {
    switch (state) {
    case AgentTask::State::Queued:
        return L("in der Warteschlange");
    case AgentTask::State::Running:
        return L("läuft");
    case AgentTask::State::WaitingForInput:
        return L("wartet auf dich");
    case AgentTask::State::Completed:
        return L("fertig");
    case AgentTask::State::Failed:
        return L("Fehler");
    case AgentTask::State::Cancelled:
        return L("abgebrochen");
    }
    return {};
}

template <>
QList<AgentTask::State> allCases<AgentTask::State>() {
    using State = AgentTask::State;
    return {State::Queued, State::Running, State::WaitingForInput, State::Completed, State::Failed, State::Cancelled};
}

template <>
std::optional<AgentTask::State> fromRaw<AgentTask::State>(QStringView raw) {
    for (const AgentTask::State state : allCases<AgentTask::State>()) {
        if (raw == toRaw(state))
            return state;
    }
    return std::nullopt;
}

}  // namespace kelto
