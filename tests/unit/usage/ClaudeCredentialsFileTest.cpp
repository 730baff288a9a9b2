#include "model/usage/ClaudeCredentialsFile.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelto;

using Failure = ClaudeCredentialsFile::Failure;
Q_DECLARE_METATYPE(kelto::ClaudeCredentialsFile::Failure)

namespace {

const QByteArray login = R"({"claudeAiOauth":{"accessToken":"sk-ant-oat01-file"}})";

void writeLogin(const QString& path, const QByteArray& content, mode_t mode) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(content) == content.size());
    file.close();
    QCOMPARE(chmod(QFile::encodeName(path).constData(), mode), 0);
}

}  // namespace

// Claude Code's login file is read only when it is the user's own private
// regular file.
class ClaudeCredentialsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pathIsBelowHome() {
        test::TestHome home;
        QCOMPARE(ClaudeCredentialsFile::path(), home.path(".claude/.credentials.json"));
    }

    void permissions_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Failure>("expected");
        QTest::newRow("0600") << 0600 << Failure::None;
        QTest::newRow("0400") << 0400 << Failure::None;
        QTest::newRow("0700 (owner may run it)") << 0700 << Failure::None;
        QTest::newRow("0640 group reads") << 0640 << Failure::Exposed;
        QTest::newRow("0620 group writes") << 0620 << Failure::Exposed;
        QTest::newRow("0604 others read") << 0604 << Failure::Exposed;
        QTest::newRow("0602 others write") << 0602 << Failure::Exposed;
        QTest::newRow("0644 usual umask") << 0644 << Failure::Exposed;
    }

    void permissions() {
        QFETCH(int, mode);
        QFETCH(Failure, expected);
        test::TestHome home;
        writeLogin(ClaudeCredentialsFile::path(), login, mode_t(mode));
        const ClaudeCredentialsFile::Contents contents = ClaudeCredentialsFile::read();
        QCOMPARE(contents.failure, expected);
        QCOMPARE(contents.data, expected == Failure::None ? std::optional(login) : std::nullopt);
    }

    void missingFileAndFolder() {
        test::TestHome home;
        QCOMPARE(ClaudeCredentialsFile::read().failure, Failure::Missing);
        QDir().mkpath(home.path(".claude"));
        QCOMPARE(ClaudeCredentialsFile::read().failure, Failure::Missing);
    }

    void symbolicLinkIsNotFollowed() {
        test::TestHome home;
        const QString target = home.path("elsewhere.json");
        writeLogin(target, login, 0600);
        QDir().mkpath(home.path(".claude"));
        QVERIFY(QFile::link(target, ClaudeCredentialsFile::path()));
        const ClaudeCredentialsFile::Contents contents = ClaudeCredentialsFile::read();
        QCOMPARE(contents.failure, Failure::NotOwnFile);
        QVERIFY(!contents.data);
    }

    void notRegularFiles() {
        test::TestHome home;
        QVERIFY(QDir().mkpath(ClaudeCredentialsFile::path()));
        QCOMPARE(ClaudeCredentialsFile::read().failure, Failure::NotOwnFile);
        QVERIFY(QDir().rmdir(ClaudeCredentialsFile::path()));
        // A FIFO nobody writes to must neither block nor be read.
        QCOMPARE(mkfifo(QFile::encodeName(ClaudeCredentialsFile::path()).constData(), 0600), 0);
        QCOMPARE(ClaudeCredentialsFile::read().failure, Failure::NotOwnFile);
    }

    void anotherUsersFile() {
        test::TestHome home;
        writeLogin(ClaudeCredentialsFile::path(), login, 0600);
        const QByteArray path = QFile::encodeName(ClaudeCredentialsFile::path());
        if (chown(path.constData(), geteuid() == 65534 ? 65533 : 65534, getegid()) != 0)
            QSKIP("changing a file's owner needs root");
        QCOMPARE(ClaudeCredentialsFile::read().failure, Failure::NotOwnFile);
    }

    void sizeLimit() {
        test::TestHome home;
        const QByteArray padded = login + QByteArray(ClaudeCredentialsFile::sizeLimit - login.size(), ' ');
        writeLogin(ClaudeCredentialsFile::path(), padded, 0600);
        QCOMPARE(ClaudeCredentialsFile::read().data, std::optional(padded));
        writeLogin(ClaudeCredentialsFile::path(), padded + ' ', 0600);
        const ClaudeCredentialsFile::Contents contents = ClaudeCredentialsFile::read();
        QCOMPARE(contents.failure, Failure::Unreadable);
        QVERIFY(!contents.data);
    }
};

KELTO_TEST(ClaudeCredentialsFileTest)
#include "ClaudeCredentialsFileTest.moc"
