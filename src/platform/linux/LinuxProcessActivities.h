#pragma once

#include "platform/ProcessActivities.h"

namespace kelto {

// Linux schedules an interactive program without being told: the tokens only
// keep the callers' bookkeeping honest.
class LinuxProcessActivities : public ProcessActivities {
public:
    quint64 begin(const QString&) override { return ++m_lastToken; }
    void end(quint64) override {}

private:
    quint64 m_lastToken = 0;
};

}  // namespace kelto
