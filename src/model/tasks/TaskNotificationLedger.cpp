#include "model/tasks/TaskNotificationLedger.h"

#include "core/Defaults.h"
#include "core/settings/TaskSettings.h"

namespace kelto {

QStringList TaskNotificationLedger::keys() const {
    return TaskSettings::notified.value(m_defaults).value_or(QStringList());
}

bool TaskNotificationLedger::shouldAnnounce(const AgentTask& task, bool firstLook) const {
    if (!AgentTask::isTerminal(task.state))
        return false;
    QStringList ledger = keys();
    const QString ledgerKey = task.ledgerKey();
    // A turn seen again moves to the newest end: the ledger drops the turns
    // seen longest ago, so the latest turn of a session still listed is never
    // dropped and announced a second time after a restart.
    const qsizetype known = ledger.indexOf(ledgerKey);
    if (known >= 0) {
        if (known != ledger.size() - 1) {
            ledger.move(known, ledger.size() - 1);
            TaskSettings::notified.set(m_defaults, ledger);
        }
        return false;
    }
    ledger.append(ledgerKey);
    if (ledger.size() > capacity)
        ledger = ledger.mid(ledger.size() - capacity);
    TaskSettings::notified.set(m_defaults, ledger);
    return !firstLook;
}

}  // namespace kelto
