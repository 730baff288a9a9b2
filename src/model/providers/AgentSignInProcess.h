#pragma once

#include "model/providers/AgentSignInLinkFinder.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace kelto {

// One login process of an agent's tool, run in the background: its output
// (standard output and error together) is searched for the address of the
// login page as it arrives, and it is ended when it runs longer than its time
// limit. Its standard input is a pipe that is never written to, so a tool
// that waits for input waits quietly.
class AgentSignInProcess : public QObject {
    Q_OBJECT

public:
    // A process still running this long after its launch is terminated.
    explicit AgentSignInProcess(int timeLimitMs, QObject* parent = nullptr);
    // Kills a process that still runs and reaps it; `finished` is not emitted.
    ~AgentSignInProcess() override;

    // Launches `program` (an absolute path) with `arguments` in `folder`, with
    // the tools' environment. False when it could not be started.
    bool start(const QString& program, const QStringList& arguments, const QString& folder);

    bool isRunning() const;

    // Asks the process to terminate, and kills it when it has not ended
    // after a short grace.
    void terminate();

Q_SIGNALS:
    // The latest login page found in the output.
    void loginPageFound(const QUrl& page);
    // The process ended, whatever the reason.
    void finished();

private:
    void readOutput();
    void end();

    QProcess m_process;
    AgentSignInLinkFinder m_links;
    QTimer m_timeLimit;
    QTimer m_killAfterGrace;
    bool m_ended = false;
};

}  // namespace kelto
