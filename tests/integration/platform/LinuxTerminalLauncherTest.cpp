/*
 * Checks which terminal the launcher picks and what it hands over. x-terminal-emulator wins over
 * the TERMINAL variable, TERMINAL is used when that program is absent, and with neither of them
 * run() returns false. The tests set both PATH and TERMINAL, so the outcome does not hang on the
 * machine's own terminals, and the fakes' recorded calls show the arguments that arrived.
 */
#include "platform/linux/LinuxTerminalLauncher.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;
using kelto::test::VariableGuard;

// Stand-in terminals on a PATH that holds nothing else.
class LinuxTerminalLauncherTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<VariableGuard> m_path;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_path = std::make_unique<VariableGuard>("PATH", QFile::encodeName(m_home->path(".local/bin")));
    }

    void cleanup() {
        // Reverse order of init(): the guard's value points into the home, so the guard goes
        // first.
        m_path.reset();
        m_home.reset();
    }

    void debianAlternativeFirst() {
        test::FakeTool alternative("x-terminal-emulator");
        test::FakeTool chosen("my-terminal");
        VariableGuard terminal("TERMINAL", QByteArray("my-terminal"));
        // The space and the apostrophe would split or break a command line put together as text;
        // the path has to arrive as one argument after -e.
        QVERIFY(LinuxTerminalLauncher().run("/run/user/1000/kelto-x/it's a script"));
        // The terminal is a process of its own and may record its call after run() has returned,
        // hence the polling.
        QTRY_COMPARE(int(alternative.calls().size()), 1);
        QCOMPARE(alternative.calls().constFirst().arguments,
                 (QStringList{"-e", "/run/user/1000/kelto-x/it's a script"}));
        // run() has started what it starts before it returns: a second
        // terminal would be running now or have recorded its call.
        QCOMPARE(chosen.runsUnderWay(), 0);
        QVERIFY(chosen.calls().isEmpty());
    }

    void terminalVariableWithoutTheAlternative() {
        test::FakeTool chosen("my-terminal");
        // A full path this time, where the test above gives a bare name.
        VariableGuard terminal("TERMINAL", chosen.path().toLocal8Bit());
        QVERIFY(LinuxTerminalLauncher().run("/tmp/script"));
        QTRY_COMPARE(int(chosen.calls().size()), 1);
        QCOMPARE(chosen.calls().constFirst().arguments, (QStringList{"-e", "/tmp/script"}));
    }

    void noTerminal() {
        VariableGuard terminal("TERMINAL", std::nullopt);
        QVERIFY(!LinuxTerminalLauncher().run("/tmp/script"));
    }
};

KELTO_TEST(LinuxTerminalLauncherTest)
#include "LinuxTerminalLauncherTest.moc"
