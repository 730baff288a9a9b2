#include "app/AppModel.h"
#include "app/AppServices.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/NotchChat.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/NotchChatLine.h"
#include "support/FakeTool.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "support/ToolScript.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>

namespace {

// The process id noted in `path`; 0 while there is none.
pid_t notedPid(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
}

// Gone, or a zombie left for a parent other than this process to reap.
bool goneSoon(pid_t pid) {
    return QTest::qWaitFor(
        [pid] {
            QFile stat(QString("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            const QByteArray line = stat.readAll();
            return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
        },
        3000);
}

}  // namespace

using namespace kelto;
using namespace kelto::test;

// The program's chat store as the services make it: over the program's
// options, account check and turn runner.
class NotchChatWiringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTurnRunsThroughTheProgramsServices() {
        ServicesFixture fixture;
        AppServices& services = fixture.services();
        NotchChat& chat = services.notchChat();
        const NotchChatProvider claude{QStringLiteral("claude")};
        services.chatOptions().set(QStringLiteral("code"), ChatOptions::Field::Mode, claude);

        QSignalSpy busy(&chat, &NotchChat::busyChanged);
        chat.send(QStringLiteral("Hallo"));
        QVERIFY(chat.busy());
        QTRY_VERIFY(!chat.busy());
        QCOMPARE(chat.lines().size(), 2);
        QCOMPARE(chat.lines()[0], (NotchChatLine{chat.lines()[0].id, NotchChatLine::Role::User, "Hallo"}));
        QCOMPARE(chat.lines()[1].role, NotchChatLine::Role::Error);
        QCOMPARE(chat.lines()[1].text, QStringLiteral("Wähle zuerst einen vorhandenen Projektordner für Code."));
        QCOMPARE(busy.size(), 2);
    }

    // With the agents' tools on the path, a line to Claude Code and one to
    // Codex each get their reply, stored under the conversation of the
    // account they were sent from, with the session the next turn resumes.
    void repliesAreStoredUnderTheSendingAccount() {
        ServicesFixture fixture;
        FakeTool claudeTool(QStringLiteral("claude"));
        claudeTool.setStdout(R"({"result":"Hallo zurück","session_id":"c-1","is_error":false})");
        FakeTool codexTool(QStringLiteral("codex"));
        codexTool.setStdout("{\"type\":\"thread.started\",\"thread_id\":\"t-1\"}\n");
        codexTool.setFileForOption(QStringLiteral("-o"), "Antwort von Codex\n");
        Defaults& defaults = fixture.defaults();
        RawDefaults(defaults).set(QStringLiteral("notchAccountFingerprints"),
                                  QVariantMap{{QStringLiteral("claude"), "ab12cd34"}});
        AppServices& services = fixture.services();
        NotchChat& chat = services.notchChat();

        chat.send(QStringLiteral("Hallo"));
        QTRY_VERIFY_WITH_TIMEOUT(!chat.busy() && chat.lines().size() == 2, 20000);
        QCOMPARE(chat.lines()[1].text, QStringLiteral("Hallo zurück"));
        RawDefaults(defaults).set(QStringLiteral("notchChatProvider"), QStringLiteral("codex"));
        QTRY_COMPARE(chat.provider().rawValue, QStringLiteral("codex"));
        chat.send(QStringLiteral("Und du?"));
        QTRY_VERIFY_WITH_TIMEOUT(!chat.busy() && chat.lines().size() == 2, 20000);
        QCOMPARE(chat.lines()[1].text, QStringLiteral("Antwort von Codex"));

        const auto stored = [&defaults](const QString& key) {
            QStringList texts;
            for (const NotchChatLine& line :
                 NotchChatLine::decode(RawDefaults(defaults).data(key).value_or(QByteArray()))
                     .value_or(QList<NotchChatLine>()))
                texts.append(line.text);
            return texts;
        };
        QCOMPARE(stored(QStringLiteral("notchChatLines.claude.ab12cd34")), (QStringList{"Hallo", "Hallo zurück"}));
        QCOMPARE(stored(QStringLiteral("notchChatLines.codex")), (QStringList{"Und du?", "Antwort von Codex"}));
        QCOMPARE(RawDefaults(defaults).string(QStringLiteral("notchChatSession.claude.ab12cd34")),
                 QStringLiteral("c-1"));
        QCOMPARE(RawDefaults(defaults).string(QStringLiteral("notchChatSession.codex")), QStringLiteral("t-1"));
        // The account check runs the tool too; the turn is the last run.
        const QStringList turn = claudeTool.calls().last().arguments;
        QCOMPARE(turn.mid(turn.size() - 2), (QStringList{"--", "Hallo"}));
    }

    // A session read back from the settings reaches the tool only as a
    // plain token: one stored before ids were checked, or edited in, starts
    // a new conversation instead of handing the tool an option or a path.
    void aStoredSessionIsCheckedWhenItIsRead_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("plain token") << "c-0" << true;
        QTest::newRow("an option") << "--evil" << false;
        QTest::newRow("the parent folder") << ".." << false;
        QTest::newRow("the folder itself") << "." << false;
        QTest::newRow("a path") << "../x" << false;
    }

    void aStoredSessionIsCheckedWhenItIsRead() {
        QFETCH(QString, stored);
        QFETCH(bool, resumed);
        ServicesFixture fixture;
        FakeTool claudeTool(QStringLiteral("claude"));
        claudeTool.setStdout(R"({"result":"Hallo zurück","session_id":"c-1","is_error":false})");
        Defaults& defaults = fixture.defaults();
        RawDefaults(defaults).set(QStringLiteral("notchAccountFingerprints"),
                                  QVariantMap{{QStringLiteral("claude"), "ab12cd34"}});
        RawDefaults(defaults).set(QStringLiteral("notchChatSession.claude.ab12cd34"), stored);
        NotchChat& chat = fixture.services().notchChat();

        chat.send(QStringLiteral("Hallo"));
        QTRY_VERIFY_WITH_TIMEOUT(!chat.busy() && chat.lines().size() == 2, 20000);
        QCOMPARE(chat.lines()[1].text, QStringLiteral("Hallo zurück"));
        const QStringList turn = claudeTool.calls().last().arguments;
        QCOMPARE(turn.contains(QStringLiteral("--resume")), resumed);
        QCOMPARE(turn.contains(stored), resumed);
        QCOMPARE(RawDefaults(defaults).string(QStringLiteral("notchChatSession.claude.ab12cd34")),
                 QStringLiteral("c-1"));
    }

    // Quitting in the middle of a turn leaves nothing of it running: not the
    // agent's tool, nor what it started, also what ignores the request to
    // terminate or left the tool's session. The tool notes the ids.
    void quittingDuringATurnLeavesNothingRunning() {
        QTemporaryDir notes;
        auto fixture = std::make_unique<ServicesFixture>();
        const QByteArray folder = notes.path().toUtf8();
        test::writeToolScript(fixture->home().path(QStringLiteral(".local/bin/claude")),
                              "[ \"$1\" = -p ] || exit 1\n"
                              "echo $$ > " + folder + "/tool\n"
                              "(trap '' TERM; exec sleep 30) &\necho $! > " + folder + "/group\n"
                              "setsid sh -c 'trap \"\" TERM; echo $$ > " + folder + "/session; exec sleep 30' &\n"
                              "trap '' TERM\nexec sleep 30\n");
        NotchChat& chat = fixture->services().notchChat();
        chat.send(QStringLiteral("Hallo"));
        const QStringList names{"tool", "group", "session"};
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(names.begin(), names.end(),
                                             [&](const QString& name) { return notedPid(notes.filePath(name)) > 0; }),
                                 20000);

        fixture.reset();
        QStringList survivors;
        for (const QString& name : names) {
            const pid_t pid = notedPid(notes.filePath(name));
            if (!goneSoon(pid)) {
                ::kill(pid, SIGKILL);
                survivors << name;
            }
        }
        QCOMPARE(survivors, QStringList());
    }
};

KELTO_TEST(NotchChatWiringTest)
#include "NotchChatWiringTest.moc"
