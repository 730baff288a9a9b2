#include "model/tasks/TaskNotificationLedger.h"

#include "core/Defaults.h"

namespace kelto {

const QString TaskNotificationLedger::key = QStringLiteral("agentTasksNotified");

QStringList TaskNotificationLedger::keys() const {
    return m_defaults.stringArray(key).value_or(QStringList());
}

bool TaskNotificationLedger::shouldAnnounce(const AgentTask& task, bool firstLook) const {
    if (!AgentTask::isTerminal(task.state))
        return false;
    QStringList ledger = keys();
    const QString ledgerKey = task.ledgerKey();
    if (ledger.contains(ledgerKey))
        return false;
    ledger.append(ledgerKey);
    if (ledger.size() > capacity)
        ledger = ledger.mid(ledger.size() - capacity);
    m_defaults.set(key, ledger);
    return !firstLook;
}

}  // namespace kelto
