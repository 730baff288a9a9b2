/*
 * Runs a login tool as a child process and turns its output into login page signals. Output goes
 * to the link finder as it arrives, while a timer bounds the run. The time limit and an outside
 * request both end in terminate, which starts a second timer that kills a tool that does not
 * react. An object serves one launch, because `finished` is emitted at most once.
 */
#include "model/providers/AgentSignInProcess.h"

#include "model/providers/AgentAccountRunner.h"

#include <unistd.h>

namespace kelto {

namespace {
constexpr int terminateGraceMs = 5000;
}

AgentSignInProcess::AgentSignInProcess(int timeLimitMs, QObject* parent) : QObject(parent) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own keeps signals meant for the program (a Ctrl-C in the
    // terminal it was started from) away from the tool. Only the tool itself
    // is ever signalled: its group may hold the browser it opened.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setInterval(timeLimitMs);
    m_killAfterGrace.setSingleShot(true);
    m_killAfterGrace.setInterval(terminateGraceMs);
    connect(&m_timeLimit, &QTimer::timeout, this, &AgentSignInProcess::terminate);
    connect(&m_killAfterGrace, &QTimer::timeout, &m_process, &QProcess::kill);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &AgentSignInProcess::readOutput);
    connect(&m_process, &QProcess::finished, this, &AgentSignInProcess::end);
}

AgentSignInProcess::~AgentSignInProcess() {
    // Comes first, so that the kill and the wait below cannot call end and emit `finished` from an
    // object being destroyed.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

bool AgentSignInProcess::start(const QString& program, const QStringList& arguments, const QString& folder) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(AgentAccountRunner::toolEnvironment());
    m_process.setWorkingDirectory(folder);
    m_process.start();
    // Blocks until the launch has succeeded or failed. After a failure the time limit is not
    // started.
    if (!m_process.waitForStarted(-1))
        return false;
    m_timeLimit.start();
    return true;
}

bool AgentSignInProcess::isRunning() const {
    return m_process.state() != QProcess::NotRunning;
}

void AgentSignInProcess::terminate() {
    if (!isRunning())
        return;
    m_process.terminate();
    // A tool that ignores the request is killed after 5 s; if it ends sooner, end stops this
    // timer.
    m_killAfterGrace.start();
}

void AgentSignInProcess::readOutput() {
    if (const auto page = m_links.feed(m_process.readAllStandardOutput()))
        Q_EMIT loginPageFound(*page);
}

void AgentSignInProcess::end() {
    if (m_ended)
        return;
    m_ended = true;
    m_timeLimit.stop();
    m_killAfterGrace.stop();
    Q_EMIT finished();
}

}  // namespace kelto
