/*
 * Runs small shell scripts and a fake tool through AgentAccountRunner and checks the status and
 * output it reports for a normal end, a tool that is not found, a signal and a time-out. The
 * scripts go into the test home's tool folder, where the runner finds them by bare name, so init
 * has to make the home first.
 */
#include "model/providers/AgentAccountRunner.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>
#include <memory>

using namespace kelto;

namespace {
// An executable shell script in the test home's tool folder.
void writeTool(const test::TestHome& home, const QString& name, const QByteArray& body) {
    // The file gets its content first and the right to be executed after that; without the second
    // step the runner could not start it.
    home.writeFile(".local/bin/" + name, "#!/bin/sh\n" + body);
    QFile::setPermissions(home.path(".local/bin/" + name),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Whether the process is gone (or only a zombie waiting for its reaper).
bool isGone(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter follows the name in brackets. The name may itself contain brackets or
    // blanks, so the last ")" counts: in "4711 (sh) Z 1" it is at 8, and position 10 holds "Z".
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}
}  // namespace

class AgentAccountRunnerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    // Some tools report their login on the error stream.
    void readsErrorStreamWithOutput() {
        test::FakeTool codex("codex");
        codex.setStdout("out\n");
        codex.setStderr("Logged in using ChatGPT\n");
        codex.setExitCode(3);
        // A failing exit code reaches the caller unchanged and does not discard the output.
        const RunResult result = AgentAccountRunner::run({"codex", "login", "status"}, 5);
        QCOMPARE(result.status, 3);
        QCOMPARE(result.output, QByteArray("out\nLogged in using ChatGPT\n"));
        QCOMPARE(int(codex.calls().size()), 1);
        QCOMPARE(codex.calls().constFirst().arguments, (QStringList{"login", "status"}));
        QCOMPARE(codex.calls().constFirst().workingDirectory, m_home->home());
    }

    void runsWithTheToolsEnvironment() {
        writeTool(*m_home, "env-tool", "printf '%s' \"$PATH\"\n");
        const RunResult result = AgentAccountRunner::run({"env-tool"}, 5);
        QCOMPARE(result.status, 0);
        // Seven is the length of searchFolders(), which must lead the PATH in the same order. The
        // number has to change together with that list.
        QCOMPARE(QString::fromLocal8Bit(result.output).split(':').mid(0, 7), ProviderRegistry::searchFolders());
    }

    void toolNotFound() {
        const RunResult result = AgentAccountRunner::run({"no-such-tool-kelto"}, 5);
        QCOMPARE(result.status, -1);
        QVERIFY(result.output.isEmpty());
    }

    void signalEndsTheTool() {
        writeTool(*m_home, "killed", "echo partial\nkill -TERM $$\n");
        // A tool ended by a signal reports the signal's number as its status, in the same field as
        // an exit code.
        QCOMPARE(AgentAccountRunner::run({"killed"}, 5).status, SIGTERM);
    }

    // On the time-out the tool's whole group goes, also what it started.
    void timeOutStopsTheToolAndWhatItStarted() {
        const QString pidFile = m_home->path("grandchild.pid");
        // The shell starts a sleep in the background and stores its process id from $!. The final
        // wait keeps the shell itself running, so the time-out meets both processes.
        writeTool(*m_home, "hangs",
                  "sleep 30 &\necho $! > '" + pidFile.toUtf8() + "'\necho started\nwait\n");
        QElapsedTimer elapsed;
        elapsed.start();
        const RunResult result = AgentAccountRunner::run({"hangs"}, 0.5);
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
        // A time-out has its own status, and the "started" printed before it is dropped.
        QCOMPARE(result.status, -2);
        QVERIFY(result.output.isEmpty());
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 grandchild = file.readAll().trimmed().toLongLong();
        QVERIFY(grandchild > 0);
        // Polled, because a killed process can remain visible for a moment.
        QTRY_VERIFY(isGone(grandchild));
    }
};

KELTO_TEST(AgentAccountRunnerTest)
#include "AgentAccountRunnerTest.moc"
