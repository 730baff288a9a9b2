#pragma once

#include "core/ChildProcess.h"

#include <QByteArray>

#include <optional>

namespace kelto {

// A program of the file actions run to its end: its exit status and output (capped as ChildProcess caps it).
struct ChildRun {
    int status = -1;
    QByteArray output;

    // None when the program could not be started or did not end within `timeLimitMs`; its group is stopped then.
    static std::optional<ChildRun> finish(const ChildProcess::Launch& launch, int timeLimitMs);
};

}  // namespace kelto
