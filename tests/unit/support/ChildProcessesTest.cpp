#include "support/ChildProcesses.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class ChildProcessesTest : public QObject {
    Q_OBJECT

private:
    // Gone, or a zombie waiting for whoever inherited it.
    static bool isGone(pid_t pid) {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
    }

private Q_SLOTS:
    void stopReachesTheWholeGroup_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("obeys SIGTERM") << "sleep 60 & echo $!; wait";
        QTest::newRow("ignores SIGTERM") << "trap '' TERM; sleep 60 & echo $!; wait";
    }

    void stopReachesTheWholeGroup() {
        QFETCH(QString, script);
        QProcess shell;
        kelto::test::bindToTestProcess(shell);
        shell.start("/bin/sh", {"-c", script});
        QVERIFY(shell.waitForReadyRead(10000));
        const pid_t grandchild = shell.readLine().trimmed().toInt();
        QVERIFY(grandchild > 0);
        QCOMPARE(::getpgid(grandchild), pid_t(shell.processId()));

        kelto::test::stopProcessGroups({&shell}, 300);
        QCOMPARE(shell.state(), QProcess::NotRunning);
        QVERIFY(QTest::qWaitFor([&] { return isGone(grandchild); }, 5000));
    }

    // A child must not outlive the test process even when that is killed
    // without running any destructor: here an intermediate process plays the
    // test process and exits at once.
    void childDiesWithItsParent() {
        int pipeFds[2];
        QVERIFY(::pipe(pipeFds) == 0);
        const char* const argv[] = {"/bin/sleep", "60", nullptr};
        const pid_t intermediate = ::fork();
        if (intermediate == 0) {
            // Only async-signal-safe calls in here. The exec pipe closes when
            // the child has bound itself and exec'd.
            int execPipe[2];
            if (::pipe2(execPipe, O_CLOEXEC) != 0)
                ::_exit(1);
            const pid_t parent = ::getpid();
            const pid_t child = ::fork();
            if (child == 0) {
                kelto::test::bindForkedChildToParent(parent);
                ::execv(argv[0], const_cast<char* const*>(argv));
                ::_exit(127);
            }
            ::close(execPipe[1]);
            char ignored;
            while (::read(execPipe[0], &ignored, 1) > 0) {
            }
            const ssize_t written = ::write(pipeFds[1], &child, sizeof child);
            ::_exit(written == sizeof child ? 0 : 1);
        }
        ::close(pipeFds[1]);
        pid_t child = 0;
        const ssize_t got = ::read(pipeFds[0], &child, sizeof child);
        ::close(pipeFds[0]);
        ::waitpid(intermediate, nullptr, 0);
        QCOMPARE(got, ssize_t(sizeof child));
        QVERIFY(QTest::qWaitFor([&] { return isGone(child); }, 5000));
    }
};

KELTO_TEST(ChildProcessesTest)
#include "ChildProcessesTest.moc"
