#pragma once

#include "platform/TerminalLauncher.h"

#include <QStringList>

namespace kelto {

// Runs programs in the desktop's terminal emulator: `x-terminal-emulator -e
// <program>` (the Debian alternative), and when that cannot be started, the
// terminal named by $TERMINAL the same way. The terminal is started directly,
// without a shell, and left to run on its own.
class LinuxTerminalLauncher : public TerminalLauncher {
public:
    bool run(const QString& program) override;

    // The terminal programs to try, in order.
    static QStringList candidates();
};

}  // namespace kelto
