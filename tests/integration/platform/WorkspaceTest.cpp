/*
 * Checks which URLs LinuxWorkspace hands to its opener, how file paths become URLs and what
 * revealing does without a session bus. With no bus there is no answer to wait for, so m_opened
 * can be compared right after a call, without polling.
 */
#include "platform/linux/LinuxWorkspace.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using Source = Workspace::UrlSource;
// QTest needs the enum as a meta type to store it in a column and fetch it again. The macro has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Source)

class WorkspaceTest : public QObject {
    Q_OBJECT

private:
    QList<QUrl> m_opened;

    // A workspace with no session bus whose desktop opener only records.
    LinuxWorkspace workspace() {
        // No connection was ever made under this name, so QDBusConnection yields one that is not
        // connected.
        return LinuxWorkspace(QDBusConnection(QStringLiteral("kelto-no-bus")), [this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }

private Q_SLOTS:
    void init() { m_opened.clear(); }

    // The rows fix two rule sets. A URL from the program opens only as http, https or mailto; one
    // typed by the user may have other schemes, file included, but still needs a scheme and must
    // be valid.
    void openUrl_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("opened");

        QTest::newRow("https") << "https://example.com/a?b=c" << Source::Program << true;
        QTest::newRow("http") << "http://example.com/" << Source::Program << true;
        QTest::newRow("mailto") << "mailto:someone@example.com" << Source::Program << true;
        // QUrl lowers the scheme while parsing, so this one compares as https.
        QTest::newRow("scheme in capitals") << "HTTPS://example.com/" << Source::Program << true;
        QTest::newRow("file") << "file:///etc/passwd" << Source::Program << false;
        QTest::newRow("script") << "javascript:alert(1)" << Source::Program << false;
        QTest::newRow("settings deep link") << "x-apple.systempreferences:com.apple.preference.security"
                                            << Source::Program << false;
        QTest::newRow("no scheme") << "example.com" << Source::Program << false;
        QTest::newRow("empty") << "" << Source::Program << false;
        QTest::newRow("typed: other scheme") << "ssh://host.example/" << Source::TypedByUser << true;
        QTest::newRow("typed: file") << "file:///home/me/notes.txt" << Source::TypedByUser << true;
        QTest::newRow("typed: no scheme") << "example.com" << Source::TypedByUser << false;
        QTest::newRow("typed: invalid") << "http://exa mple.com:99999999/" << Source::TypedByUser << false;
    }

    void openUrl() {
        QFETCH(QString, url);
        QFETCH(Source, source);
        QFETCH(bool, opened);
        auto space = workspace();
        // This has to come before the call. It also fails the test when the warning does not
        // appear, so every refusal must be logged, not just return false.
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused to open a URL with the scheme"));
        QCOMPARE(space.openUrl(QUrl(url), source), opened);
        QCOMPARE(m_opened, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }

    void openFileHandsOverAnAbsoluteFileUrl() {
        auto space = workspace();
        // Read as a URL instead of a path, this text would lose "#c?d.txt" to the fragment. The
        // path has to come back whole below.
        QVERIFY(space.openFile("/tmp/a b#c?d.txt"));
        QVERIFY(space.openFile("relative/x.txt"));
        QVERIFY(!space.openFile(""));
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[0].toLocalFile(), QString("/tmp/a b#c?d.txt"));
        QCOMPARE(m_opened[1].toLocalFile(), QDir::current().absoluteFilePath("relative/x.txt"));
    }

    // Without a session bus the folders open at once, each folder once.
    void revealWithoutBusOpensEachFolderOnce() {
        auto space = workspace();
        space.revealFiles({"/data/one/a.txt", "/data/two/b.txt", "/data/one/c.txt"});
        QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile("/data/one"), QUrl::fromLocalFile("/data/two")}));
        // An empty list opens nothing, so the count stays at two.
        space.revealFiles({});
        QCOMPARE(m_opened.size(), 2);
    }
};

KELTO_TEST(WorkspaceTest)
#include "WorkspaceTest.moc"
