#pragma once

#include "platform/PlatformService.h"

#include <QString>

namespace kelto {

// Runs a program in a new window of the user's terminal emulator, where the
// user can watch and answer it.
class TerminalLauncher : public PlatformService {
    Q_OBJECT

public:
    // Starts a terminal that runs the executable file at `program` (an
    // absolute path), without a shell in between. False when no terminal
    // could be started.
    virtual bool run(const QString& program) = 0;
};

}  // namespace kelto
