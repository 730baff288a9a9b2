/*
 * Checks that running applications are found by the name of their program. startAs() puts copies
 * of one real program under chosen names into a fresh home, and the test compares the ids from
 * processIds() with those of the processes it started. The table given to the constructor maps an
 * application id to its program names; an id that is not in it yields an empty list.
 */
#include "platform/linux/LinuxRunningApplications.h"
#include "support/ChildProcesses.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace kelto;

// Real processes, started under the name the application is known by.
class LinuxRunningApplicationsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

    // A copy of sleep(1) under `name`, running.
    std::unique_ptr<QProcess> startAs(const QString& name) {
        const QString program = m_home->path(name);
        // QFile::copy() refuses to overwrite, so a second start under the same name reuses the
        // copy already there.
        if (!QFile::exists(program) && !QFile::copy("/bin/sleep", program))
            return nullptr;
        auto process = std::make_unique<QProcess>();
        test::bindToTestProcess(*process);
        process->start(program, {"30"});
        return process->waitForStarted() ? std::move(process) : nullptr;
    }

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void findsTheApplicationsProcesses() {
        LinuxRunningApplications running({{"org.example.bot", {"example-bot"}}});
        QCOMPARE(running.processIds("org.example.bot"), QList<qint64>());

        auto first = startAs("example-bot");
        auto second = startAs("example-bot");
        // This name begins with the listed one: a match on the prefix alone would report a third
        // process.
        auto other = startAs("example-bot-helper");
        QVERIFY(first && second && other);
        QList<qint64> expected{first->processId(), second->processId()};
        // QCOMPARE on lists minds the order, so processIds() has to report ascending ids,
        // whichever process was started first.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(running.processIds("org.example.bot"), expected);
        QCOMPARE(running.processIds("org.example.unknown"), QList<qint64>());

        test::stopProcessGroups({first.get()});
        QCOMPARE(running.processIds("org.example.bot"), QList<qint64>{second->processId()});
        test::stopProcessGroups({second.get(), other.get()});
    }
};

KELTO_TEST(LinuxRunningApplicationsTest)
#include "LinuxRunningApplicationsTest.moc"
