#pragma once

#include <optional>
#include <sys/types.h>

namespace kelto {

// Runs one tool for the program and sees that nothing the tool started
// outlives its run. It is a child subreaper for this run alone: whatever
// the tool leaves behind, also a process that left the tool's process group
// or session, is adopted here rather than by the system. The run ends when
// the tool exits, when the supervisor is asked to terminate (SIGTERM,
// SIGINT, SIGHUP) or when the program that started it goes, killed or not
// (its end of the lifeline closes). Then every process still below the
// supervisor is asked to terminate and, after a short grace, killed.
//
// The lifeline is a local socket whose other end the program holds. The
// supervisor writes one int on it: 0 once the tool started, else the
// error of the start; afterwards it only watches it.
//
// The tool stays in the supervisor's process group and shares its standard
// input, output and error, which the supervisor itself lets go of.
class RunSupervisor {
public:
    // How long the processes left at the end of a run have to terminate
    // before they are killed, and how long killing them may take before the
    // supervisor leaves whatever cannot be killed to the system.
    static constexpr int terminateGraceMs = 500;
    static constexpr int killGraceMs = 1000;

    explicit RunSupervisor(int lifeline);
    RunSupervisor(const RunSupervisor&) = delete;
    RunSupervisor& operator=(const RunSupervisor&) = delete;

    // Starts `command` (an absolute path and its arguments, null-terminated)
    // and supervises it. Returns 127 when it could not be started; once it
    // started, never returns: the supervisor ends as the tool did, with its
    // exit code or by the signal that ended it.
    int run(char* const* command);

private:
    bool prepare();
    int startTool(char* const* command);
    void report(int error) const;
    void watchUntilTheRunEnds();
    void endRun();
    bool takeSignals() const;
    bool reapExited();
    void waitForSignals(int timeoutMs) const;
    [[noreturn]] void exitLikeTheTool() const;

    int m_lifeline;
    int m_signals = -1;
    pid_t m_tool = -1;
    std::optional<int> m_toolStatus;  // as waitpid() gave it
};

}  // namespace kelto
