/*
 * Pins down three rules with small cases and no event loop: chat lines survive encoding and
 * decoding while malformed stored data is refused as a whole, a project folder has one running
 * turn per agent, and certain paths are turned down as code folders. The two folder tests build
 * real directories and symbolic links in a temporary home, since both rules depend on what a path
 * leads to and not only on how it is written. The tests share no state.
 */
#include "model/chat/ChatFolders.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/chat/NotchChatLine.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kelto;
using namespace kelto::test;

// The small rules the chat and the session replies share: the stored line,
// the project claims and the code folder check.
class ChatFoundationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesRoundTripAndRefuseIncompleteOnes() {
        const QList<NotchChatLine> lines{NotchChatLine::user(QStringLiteral("Hallo")),
                                         NotchChatLine::agent(QStringLiteral("Grüße\n```\ncode\n```")),
                                         NotchChatLine::error(QStringLiteral("Keine Antwort"))};
        QCOMPARE(NotchChatLine::decode(NotchChatLine::encode(lines)), lines);

        // QUuid prints lower case digits, so the id is raised to upper case first: the stored form
        // must carry the upper case spelling.
        const QByteArray id = lines.first().id.toString(QUuid::WithoutBraces).toUpper().toLatin1();
        QVERIFY(NotchChatLine::encode(lines).contains(id));
        // Apart from the bare string, each entry strays from a valid list in one place, such as an
        // unknown role, a missing text or a number as text. That way a failure points at a single
        // rule.
        const QList<QByteArray> spoiled{
            "{\"id\":\"" + id + "\",\"role\":\"user\",\"text\":\"x\"}",  // not an array
            "[{\"id\":\"" + id + "\",\"role\":\"system\",\"text\":\"x\"}]",
            "[{\"id\":\"" + id + "\",\"role\":\"user\"}]",
            "[{\"id\":\"no uuid\",\"role\":\"user\",\"text\":\"x\"}]",
            "[{\"id\":\"" + id + "\",\"role\":\"user\",\"text\":1}]",
            "[\"x\"]",
            "[{\"id\":\"" + id + "\",\"role\":\"user\",\"text\":\"x\"}",  // cut
        };
        // A refusal is an empty optional, so one bad entry costs the whole list and not just its
        // own line.
        for (const QByteArray& data : spoiled)
            QVERIFY2(!NotchChatLine::decode(data), data.constData());
        // An empty array is valid and gives an empty list, which callers can tell apart from
        // refused data.
        QCOMPARE(NotchChatLine::decode("[]"), QList<NotchChatLine>());
    }

    void aProjectIsClaimedOncePerAgentWhateverItsSpelling() {
        TestHome home;
        QDir().mkpath(home.path(QStringLiteral("work/app")));
        // The link leads to the same folder under another name, so comparing the path texts alone
        // would miss the clash.
        QVERIFY(QFile::link(home.path(QStringLiteral("work/app")), home.path(QStringLiteral("link"))));
        const QString folder = home.path(QStringLiteral("work/app"));
        ChatProjectTurns turns;

        QVERIFY(turns.begin(QStringLiteral("claude"), folder));
        QVERIFY(!turns.begin(QStringLiteral("claude"), folder + QLatin1Char('/')));
        QVERIFY(!turns.begin(QStringLiteral("claude"), home.path(QStringLiteral("link"))));
        QVERIFY(turns.begin(QStringLiteral("codex"), folder));
        // The claim is released through the link, with a trailing slash, although it was taken
        // under the plain path. The claim of codex on the same folder has to survive this.
        turns.end(QStringLiteral("claude"), home.path(QStringLiteral("link/")));
        QVERIFY(!turns.isRunning(QStringLiteral("claude"), folder));
        QVERIFY(turns.isRunning(QStringLiteral("codex"), folder));
        // The claims belong to their owner: another program's turns (a
        // test's own) start with none.
        QVERIFY(ChatProjectTurns().begin(QStringLiteral("codex"), folder));
    }

    void codeFolders() {
        TestHome home;
        QDir().mkpath(home.path(QStringLiteral("src/app")));
        home.writeFile(QStringLiteral("notes.txt"), "x");
        // A link inside an allowed folder that leads back to the home must be refused like the
        // home itself.
        QVERIFY(QFile::link(home.home(), home.path(QStringLiteral("src/home-link"))));

        QVERIFY(ChatFolders::validCodeFolder(home.path(QStringLiteral("src/app"))));
        QVERIFY(ChatFolders::validCodeFolder(home.path(QStringLiteral("src/app/"))));
        // Covers the empty path, a relative one, the root, the home, a link to the home, a file
        // and a path that does not exist.
        for (const QString& refused : {QString(), QStringLiteral("src/app"), QStringLiteral("/"), home.home(),
                                       home.path(QStringLiteral("src/home-link")),
                                       home.path(QStringLiteral("notes.txt")),
                                       home.path(QStringLiteral("missing"))})
            QVERIFY2(!ChatFolders::validCodeFolder(refused), qPrintable(refused));
    }
};

KELTO_TEST(ChatFoundationTest)
#include "ChatFoundationTest.moc"
