/*
 * Checks the shell script that signs an agent in from a terminal. AgentSignInScript::text() builds
 * the content from tool, arguments, search folders and farewell; write() stores it under a name
 * made from the label and returns the path, or no value when it refuses. The tests compare the
 * text, run a stored script with a fake tool that records what reaches it, and inspect the stored
 * file.
 */
#include "core/AppPaths.h"
#include "model/providers/AgentSignInScript.h"
#include "model/providers/ProviderTools.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace kelto;

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY returns from this helper only: the failure is recorded, but the calling test
// goes on.
void writeExecutable(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // Closed before anyone runs it, since Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

}  // namespace

class AgentSignInScriptTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void text() {
        const QByteArray script = AgentSignInScript::text("/home/ada/.local/bin/claude", {"auth", "login"},
                                                          {"/home/ada/.local/bin", "/usr/bin"}, "Done.");
        // Every word stands in single quotes, where a shell expands nothing. Only the inherited
        // $PATH is in double quotes, because it has to be expanded; it comes last, so the given
        // folders are searched first.
        QCOMPARE(script, QByteArray("#!/bin/sh\n"
                                    "export PATH='/home/ada/.local/bin:/usr/bin':\"$PATH\"\n"
                                    "clear\n"
                                    "'/home/ada/.local/bin/claude' 'auth' 'login'\n"
                                    "echo\n"
                                    "echo 'Done.'"));
    }

    // Paths and texts that a shell would otherwise read as code reach the
    // tool and the screen exactly as they are.
    void hostileTextsStayText_data() {
        // Each text is a valid folder name and would break or run something if it were left
        // unquoted. Those with "touch pwned" would leave a file behind as evidence.
        QTest::addColumn<QString>("folder");
        QTest::newRow("quotes") << QString("it's \"quoted\"");
        QTest::newRow("substitutions") << QString("$(touch pwned) `touch pwned` ${HOME}");
        QTest::newRow("line break and semicolon") << QString("a\n; touch pwned #");
        QTest::newRow("glob and tilde") << QString("~ * ?[a]");
    }

    void hostileTextsStayText() {
        QFETCH(QString, folder);
        const QString base = m_home->path(folder);
        const QString record = m_home->path("record");
        const QString tool = base + "/bin/claude";
        // printf repeats its format for each argument, so PATH and the arguments are each ended by
        // a zero byte. A line break could not separate them, as one of the folders contains it.
        writeExecutable(tool, "#!/bin/sh\nprintf '%s\\0' \"$PATH\" \"$@\" > '" + record.toUtf8() + "'\n");
        const QString farewell = folder + " — fertig";
        const QStringList folders{base + "/bin", "/usr/bin"};
        const QByteArray text = AgentSignInScript::text(tool, {"auth", "login"}, folders, farewell);
        const std::optional<QString> script = AgentSignInScript::write("Claude", text);
        QVERIFY(script);

        QProcess run;
        // A command that slipped through would create "pwned" relative to this folder, which is
        // why the home is searched for it below.
        run.setWorkingDirectory(m_home->home());
        run.start(*script, {});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 0);
        // Only the end is compared, because clear may write control codes first. The leading line
        // break comes from the bare echo.
        QVERIFY(QString::fromUtf8(run.readAllStandardOutput()).endsWith("\n" + farewell + "\n"));
        const QStringList recorded = QString::fromUtf8(readAll(record)).split(QChar(0));
        QVERIFY(recorded.constFirst().startsWith(folders.join(':') + ':'));
        // The last value also ends with a zero byte, so splitting leaves an empty string at the
        // end: PATH, "auth", "login", "".
        QCOMPARE(recorded.mid(recorded.size() - 3), (QStringList{"auth", "login", ""}));
        QVERIFY(!QFileInfo::exists(m_home->path("pwned")));
        QVERIFY(!QFileInfo::exists(m_home->home() + "/pwned"));
    }

    // The script lives in the private runtime folder, executable by its owner
    // only, and each use replaces it without following what is in its place.
    void writtenPrivatelyAndReplaced() {
        const auto first = AgentSignInScript::write("Claude", "#!/bin/sh\necho first");
        QVERIFY(first);
        const auto folder = AppPaths::runtimeFolder();
        QVERIFY(folder);
        QCOMPARE(*first, *folder + "/kelto-Claude-Anmeldung.command");
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(*first).constData(), &info), 0);
        // The mask keeps the permission bits and the set-id and sticky bits, and drops the file
        // type.
        QCOMPARE(info.st_mode & 07777, mode_t(0700));

        const QString elsewhere = m_home->path("elsewhere");
        QVERIFY(QFile::remove(*first));
        // The script's place is now a link to a file that does not exist. Writing through it would
        // create "elsewhere", which the checks below rule out.
        QVERIFY(QFile::link(elsewhere, *first));
        const auto second = AgentSignInScript::write("Claude", "#!/bin/sh\necho second");
        QCOMPARE(second, first);
        QVERIFY(!QFileInfo(*second).isSymLink());
        QCOMPARE(readAll(*second), QByteArray("#!/bin/sh\necho second"));
        QVERIFY(!QFileInfo::exists(elsewhere));
        // System and Hidden also list broken links and dot files, so a leftover temporary file
        // would show up.
        QCOMPARE(QDir(*folder).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 QStringList{"kelto-Claude-Anmeldung.command"});
    }

    void labelThatWouldLeaveTheFolder() {
        // The label becomes part of a file name, so one with a slash is refused with no value
        // instead of being altered.
        QCOMPARE(AgentSignInScript::write("../x", "#!/bin/sh\n"), std::optional<QString>());
    }
};

KELTO_TEST(AgentSignInScriptTest)
#include "AgentSignInScriptTest.moc"
