#pragma once

#include "model/tasks/AgentTask.h"

namespace kelto {

class Defaults;

// The finished turns already recorded, kept in the defaults so that no turn
// is announced twice, also across launches: the 400 ledger keys seen last,
// the one seen longest ago first, under "agentTasksNotified".
class TaskNotificationLedger {
public:
    static constexpr qsizetype capacity = 400;

    explicit TaskNotificationLedger(Defaults& defaults) : m_defaults(defaults) {}

    // Records a finished, failed or cancelled turn not seen before and says
    // whether to announce it: yes, unless this is the very first look of a
    // program that has never recorded a turn. Other states are never
    // announced and leave the ledger as it is.
    bool shouldAnnounce(const AgentTask& task, bool firstLook) const;

    QStringList keys() const;

private:
    Defaults& m_defaults;
};

}  // namespace kelto
