#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDeadlineTimer>

#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace kelto {

// A program started without a shell, in a process group of its own, with
// standard input and error on the null device (or error merged into the
// output, when asked) and standard output on a pipe
// that its owner drains. Destroying it stops and reaps whatever is left, so no
// child outlives its owner.
//
// The program runs under kelto-supervisor (see SupervisorProgram), which
// ends everything the program started when its run ends, also what left
// its process group, and also when this process is killed. The child this
// class starts, waits for and signals is then the supervisor, which ends
// as the program did; without the supervisor (not installed) it is the
// program itself.
class ChildProcess {
public:
    struct Launch {
        QByteArray program;         // an absolute path
        QByteArrayList arguments;   // without the program itself
        QByteArrayList environment; // "NAME=value" entries
        QByteArray folder;          // working folder
        bool mergeErrors = false;   // standard error onto the output pipe too
    };

    // Output beyond this many bytes is read and dropped, so a runaway tool
    // cannot exhaust memory; every caller's tool writes far less.
    static constexpr qsizetype outputLimit = qsizetype(64) * 1024 * 1024;

    // Null when the program could not be started, the folder not entered or a
    // descriptor not made; nothing is left running then.
    static std::unique_ptr<ChildProcess> start(const Launch& launch);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads standard output until its end, or until the program itself has
    // exited (then what its output holds at that moment): a process it left
    // behind may keep the output open. False when the deadline came first;
    // the output then stays incomplete.
    bool readUntilEnd(const QDeadlineTimer& deadline);
    const QByteArray& output() const { return m_output; }
    QByteArray takeOutput();

    // Waits for the child to exit; its exit code, or the number of the
    // signal that ended it. Null when the deadline came first: a child may
    // close its output long before it exits.
    std::optional<int> waitForExit(const QDeadlineTimer& deadline);

    // Asks the whole group to terminate, kills it after a short grace and
    // reaps the child.
    void stop();

    // The program is ending: every running child's group is asked to
    // terminate and, after a short grace, killed, so no work waits long on
    // one; no child starts until allowStarts().
    static void stopAll();
    // Children may start again: the work that was winding down has ended.
    static void allowStarts();

private:
    ChildProcess(pid_t pid, int outputFd, int exitFd, int lifeline);

    // The supervisor's word that the program started.
    bool programStarted();
    bool hasExited() const;
    void readWhatIsThere(std::vector<char>& buffer);
    void keep(const char* bytes, qsizetype count);
    int reap();
    void closeOutput();

    pid_t m_pid;
    int m_outputFd;
    int m_exitFd;  // readable once the program has exited; -1 when unavailable
    int m_lifeline;  // the supervisor's socket; -1 when the program runs without one
    bool m_reaped = false;
    QByteArray m_output;
};

}  // namespace kelto
