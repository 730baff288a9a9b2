/*
 * Runs the script that FakeTool installs as a real child process and compares what it prints and
 * records with what was configured. A TestHome comes before the FakeTool in each test, because the
 * tool is installed inside that home and must be removed before the home goes. The answers are set
 * on the FakeTool object, a QProcess then starts tool.path(), and calls() afterwards gives the
 * record of the runs. The last test also looks at the process group, to see that a delayed run can
 * be stopped completely.
 */
#include "support/ChildProcesses.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>

using kelto::test::FakeTool;

class FakeToolTest : public QObject {
    Q_OBJECT

private:
    // The -1 marks a run that did not end normally: run() then returns a default Run, which
    // matches no expected exit code.
    struct Run {
        QByteArray out;
        QByteArray err;
        int exitCode = -1;
    };

    // Blocks until the tool has ended, for 10 s at the longest, so its record can be read right
    // after. An empty folder leaves the child in the working directory of the test.
    static Run run(const FakeTool& tool, const QStringList& arguments, const QString& folder = {}) {
        QProcess process;
        if (!folder.isEmpty())
            process.setWorkingDirectory(folder);
        process.start(tool.path(), arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
    }

private Q_SLOTS:
    void installsIntoTheTestHomeAndGoesAway() {
        kelto::test::TestHome home;
        QString path;
        {
            // The inner scope ends the tool's life while the home still exists, so the missing
            // file below is the work of FakeTool and not of TestHome.
            FakeTool tool("claude");
            path = tool.path();
            QCOMPARE(path, home.path(".local/bin/claude"));
            QVERIFY(QFileInfo(path).isExecutable());
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    void recordsArgumentsExactly_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList();
        QTest::newRow("plain") << QStringList{"--version"};
        QTest::newRow("spaces") << QStringList{"two words", "  padded  "};
        // An argument may itself contain a line break, so a record that separated arguments by
        // lines would split these.
        QTest::newRow("line breaks") << QStringList{"first\nsecond", "\n"};
        // Empty arguments count too: this call has three, and losing the first or last would shift
        // or shorten the list.
        QTest::newRow("empty ones") << QStringList{"", "middle", ""};
        QTest::newRow("shell syntax") << QStringList{"$HOME", "`id`", "'quoted'", "a;b|c", "*", "\\"};
        QTest::newRow("non-ASCII") << QStringList{"Grüße", "日本"};
    }

    void recordsArgumentsExactly() {
        QFETCH(QStringList, arguments);
        kelto::test::TestHome home;
        FakeTool tool("codex");
        QCOMPARE(run(tool, arguments).exitCode, 0);
        const QList<FakeTool::Call> calls = tool.calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments, arguments);
    }

    void recordsTheWorkingFolder() {
        kelto::test::TestHome home;
        FakeTool tool("git");
        const QString folder = home.path("a project/with space");
        QVERIFY(QDir().mkpath(folder));
        run(tool, {"status"}, folder);
        // A process sees its working directory with symbolic links resolved, so the expected path
        // has to be resolved as well. value(0) gives an empty call instead of reading out of range
        // if nothing was recorded.
        QCOMPARE(tool.calls().value(0).workingDirectory, QDir(folder).canonicalPath());
    }

    void answersAsConfigured_data() {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("success") << QByteArray("1.2.3\n") << QByteArray() << 0;
        QTest::newRow("failure with message") << QByteArray() << QByteArray("no such thing\n") << 3;
        // POSIX hands on eight bits of an exit status, so 255 is the largest code that arrives
        // unchanged.
        QTest::newRow("highest code") << QByteArray("partial") << QByteArray("fatal") << 255;
        // The length of 6 is needed because of the zero byte: without it QByteArray would stop
        // after the "a".
        QTest::newRow("binary, no final newline") << QByteArray("a\0b\n\nc", 6) << QByteArray() << 0;
    }

    void answersAsConfigured() {
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, exitCode);
        kelto::test::TestHome home;
        FakeTool tool("tool");
        tool.setStdout(out);
        tool.setStderr(err);
        tool.setExitCode(exitCode);
        const Run result = run(tool, {});
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
        QCOMPARE(result.exitCode, exitCode);
    }

    void recordsEnvironmentAndInputAndWritesTheOptionFile() {
        kelto::test::TestHome home;
        FakeTool tool("writer");
        tool.setFileForOption("-o", "the reply\n");
        const QString reply = home.path("reply.txt");
        const QString beyond = home.path("beyond.txt");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KELTO_FAKE_MARK", "two words");
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        // The second -o comes after "--" and is therefore an operand, not an option. The reply
        // file gets the text and the file named beyond must not appear.
        process.start(tool.path(), {"-o", reply, "--", "-o", beyond});
        QVERIFY(process.waitForFinished(10000));

        const FakeTool::Call call = tool.calls().value(0);
        QVERIFY(call.environment.contains("KELTO_FAKE_MARK=two words"));
        QCOMPARE(call.standardInput, QString("/dev/null"));
        QFile written(reply);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("the reply\n"));
        QVERIFY(!QFileInfo::exists(beyond));
    }

    void answersChangeBetweenRunsAndCallsStayInOrder() {
        kelto::test::TestHome home;
        FakeTool tool("tool");
        tool.setStdout("one");
        QCOMPARE(run(tool, {"first"}).out, QByteArray("one"));
        // The same installed tool is configured again between two runs, so its answers must be
        // looked up at each run and not fixed when it is installed.
        tool.setStdout("two");
        tool.setExitCode(1);
        const Run second = run(tool, {"second"});
        QCOMPARE(second.out, QByteArray("two"));
        QCOMPARE(second.exitCode, 1);
        const QList<FakeTool::Call> calls = tool.calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].arguments, QStringList{"first"});
        QCOMPARE(calls[1].arguments, QStringList{"second"});
    }

    void parallelRunsKeepSeparateRecords() {
        kelto::test::TestHome home;
        FakeTool tool("tool");
        std::vector<std::unique_ptr<QProcess>> processes;
        // All eight are started before the first wait, so their runs can overlap and write their
        // records at the same time.
        for (int i = 0; i < 8; ++i) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(tool.path(), {QString::number(i)});
        }
        for (const auto& process : processes)
            QVERIFY(process->waitForFinished(10000));
        QStringList seen;
        for (const FakeTool::Call& call : tool.calls())
            seen << call.arguments;
        // The order in which parallel runs record themselves is open, so the arguments are sorted
        // before they are compared.
        seen.sort();
        QCOMPARE(seen, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    }

    // The wait must not be a child process: stopping the tool alone has to
    // leave its process group empty.
    void stoppingADelayedRunLeavesNothingBehind() {
        kelto::test::TestHome home;
        FakeTool tool("slow");
        // A minute is far longer than the waits below, so the run can end in time only by being
        // stopped.
        tool.setDelayMs(60000);
        tool.setStdout("never printed");
        QProcess process;
        kelto::test::bindToTestProcess(process);
        process.start(tool.path(), {"wait"});
        QVERIFY(process.waitForStarted());
        // The process leads its own group after bindToTestProcess, so its process id is also the
        // group id. It is kept here because processId() gives 0 once the process has ended.
        const pid_t group = pid_t(process.processId());
        // The call is recorded before the delay, so its record shows that the script has started
        // and can be stopped.
        QVERIFY(QTest::qWaitFor([&] { return tool.calls().size() == 1; }, 10000));
        QVERIFY(!process.waitForFinished(200));
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        // Signal 0 sends nothing and just checks for a receiver, and the negative id addresses the
        // whole group. ESRCH means that no process is left in it, so a separate sleep process
        // would be noticed here.
        QCOMPARE(::kill(-group, 0), -1);
        QCOMPARE(errno, ESRCH);
    }
};

KELTO_TEST(FakeToolTest)
#include "FakeToolTest.moc"
