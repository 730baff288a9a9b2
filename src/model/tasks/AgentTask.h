#pragma once

#include "core/RawEnum.h"
#include "model/archives/ArchiveSession.h"

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The latest turn of one coding-agent session as its session file shows it.
struct AgentTask {
    // The raw texts are the case names; they are the stored form.
    enum class State {
        Queued,
        Running,
        WaitingForInput,
        Completed,
        Failed,
        Cancelled,
    };

    ArchiveSession session;
    State state = State::Running;
    // What separates one turn from the next in the same session; empty when
    // the file named none.
    QString turn;
    // The account fingerprint under which the tracker first saw the session,
    // or "?" when no account was known then; never set by the reader.
    std::optional<QString> account;

    bool operator==(const AgentTask&) const = default;

    // The agent's raw value, ":" and the session id.
    QString id() const { return session.workspaceId(); }
    // The key under which an announced turn is remembered: id, "#", turn.
    QString ledgerKey() const { return id() + u'#' + turn; }

    // Only finished, failed and cancelled turns are announced.
    static bool isTerminal(State state);
};

// Each state with its raw text and the label shown beside a task.
template <>
struct RawCases<AgentTask::State> {
    static constexpr RawCase<AgentTask::State> table[] = {
        {AgentTask::State::Queued, "queued", QT_TRID_NOOP("in der Warteschlange")},
        {AgentTask::State::Running, "running", QT_TRID_NOOP("läuft")},
        {AgentTask::State::WaitingForInput, "waitingForInput", QT_TRID_NOOP("wartet auf dich")},
        {AgentTask::State::Completed, "completed", QT_TRID_NOOP("fertig")},
        {AgentTask::State::Failed, "failed", QT_TRID_NOOP("Fehler")},
        {AgentTask::State::Cancelled, "cancelled", QT_TRID_NOOP("abgebrochen")},
    };
};

}  // namespace kelto

Q_DECLARE_METATYPE(kelto::AgentTask)
