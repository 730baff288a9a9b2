#pragma once

#include <QByteArray>

#include <optional>

namespace kelto::SupervisorProgram {

// The program every tool runs under (kelto-supervisor): in the build
// folder while the running program is one of the build's, else in the
// libexec folder of the installation the program belongs to. None, with a
// warning logged once, when it is not there or cannot be run.
const std::optional<QByteArray>& path();

}  // namespace kelto::SupervisorProgram
