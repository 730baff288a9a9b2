/*
 * Checks where the program puts its folders, who may enter them and which names and paths it
 * accepts. Each test that depends on the environment makes a temporary home first and then
 * overrides single variables with a guard, which puts the old value back before the home goes.
 * Paths are compared as text, while permissions are read back from the file system. The runtime
 * folder gets the closest look: it is kept between calls, replaced once it is no longer private,
 * and is the parent of the fresh folders.
 */
#include "core/AppPaths.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace kelto;

namespace {

// Sets or unsets one environment variable for the life of the guard.
class EnvironmentGuard {
public:
    // Whether the variable was set is recorded apart from its value, because qgetenv gives an
    // empty array both for an unset variable and for one set to nothing.
    EnvironmentGuard(const char* name, const std::optional<QString>& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
        // No value and an empty value are different cases: std::nullopt removes the variable, an
        // empty string leaves it set but empty.
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    ~EnvironmentGuard() {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the guard. A literal does, and
    // so does a QByteArray declared before the guard.
    const char* m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

// lstat looks at the path itself and does not follow a link, so a link put in a folder's place
// cannot pass with its target's mode. A failure gives -1, which equals no real mode.
int linkModeOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask keeps the permission bits with set-id and sticky, and drops the file type. A
    // private folder thus compares as plain 0700.
    return int(info.st_mode & 07777);
}

}  // namespace

class AppPathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foldersFollowTheEnvironment_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("value");     // "<unset>" unsets it; "~" stands for $HOME
        QTest::addColumn<QString>("expected");  // "~" stands for $HOME
        QTest::newRow("data from variable") << "application" << QByteArray("XDG_DATA_HOME") << "~/data"
                                            << "~/data/kelto";
        QTest::newRow("data default") << "application" << QByteArray("XDG_DATA_HOME") << "<unset>"
                                      << "~/.local/share/kelto";
        // An empty variable counts as unset, and so does a relative path such as "data" in the
        // next row: both give the default below the home.
        QTest::newRow("data empty") << "application" << QByteArray("XDG_DATA_HOME") << ""
                                    << "~/.local/share/kelto";
        QTest::newRow("data relative") << "application" << QByteArray("XDG_DATA_HOME") << "data"
                                       << "~/.local/share/kelto";
        // The trailing slash must not be doubled in the result.
        QTest::newRow("caches from variable") << "caches" << QByteArray("XDG_CACHE_HOME") << "~/c/"
                                              << "~/c/app.kelto.mac";
        QTest::newRow("caches default") << "caches" << QByteArray("XDG_CACHE_HOME") << "<unset>"
                                        << "~/.cache/app.kelto.mac";
        QTest::newRow("config from variable") << "config" << QByteArray("XDG_CONFIG_HOME") << "~/conf"
                                              << "~/conf/kelto";
        QTest::newRow("config relative") << "config" << QByteArray("XDG_CONFIG_HOME") << "./conf"
                                         << "~/.config/kelto";
    }
    void foldersFollowTheEnvironment() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, variable);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        test::TestHome home;
        // Only a leading "~" is replaced, so "./conf" and "<unset>" pass unchanged. The text is
        // taken by value because replace() alters it in place.
        const auto expand = [&](QString text) { return text.startsWith(u'~') ? text.replace(0, 1, home.home()) : text; };
        // Made after the home so that its value wins over the environment the home has set up, and
        // destroyed before it.
        EnvironmentGuard guard(variable.constData(),
                               value == "<unset>" ? std::nullopt : std::optional<QString>(expand(value)));
        const QString actual = folder == "application" ? AppPaths::applicationFolder()
                               : folder == "caches"    ? AppPaths::cachesFolder()
                                                       : AppPaths::configFolder();
        QCOMPARE(actual, expand(expected));
    }

    void foldersAreReadAtEachCall() {
        QString first;
        {
            // The inner scope ends the first home before the second begins. A path remembered from
            // the first call would fail the comparison with the second home.
            test::TestHome home;
            first = AppPaths::configFolder();
            QCOMPARE(first, home.configHome() + "/kelto");
        }
        test::TestHome other;
        QCOMPARE(AppPaths::configFolder(), other.configHome() + "/kelto");
        QVERIFY(AppPaths::configFolder() != first);
    }

    void runtimeFolderIsPrivateAndKept() {
        test::TestHome home;
        const std::optional<QString> folder = AppPaths::runtimeFolder();
        QVERIFY(folder);
        // The folder lies directly in the runtime directory, with a name that starts with
        // "kelto-".
        QCOMPARE(QFileInfo(*folder).path(), home.runtimeDir());
        QCOMPARE(linkModeOf(*folder), 0700);
        QVERIFY(QFileInfo(*folder).fileName().startsWith("kelto-"));
        // A second call returns the same folder, so callers within a process share it.
        QCOMPARE(AppPaths::runtimeFolder(), folder);
    }

    // Each run gets a folder nobody could have prepared: new, private and
    // inside the program's runtime folder.
    void freshRuntimeFoldersAreNewAndPrivate() {
        test::TestHome home;
        // The same label is used twice on purpose: what follows it in the name has to differ, so
        // two runs cannot meet in one folder.
        const std::optional<QString> first = AppPaths::freshRuntimeFolder("claude-renewal");
        const std::optional<QString> second = AppPaths::freshRuntimeFolder("claude-renewal");
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        for (const QString& folder : {*first, *second}) {
            QCOMPARE(QFileInfo(folder).path(), AppPaths::runtimeFolder().value_or(QString()));
            QVERIFY(QFileInfo(folder).fileName().startsWith("claude-renewal-"));
            QCOMPARE(linkModeOf(folder), 0700);
            QVERIFY(QDir(folder).isEmpty());
            QVERIFY(AppPaths::isInRuntimeFolders(folder));
        }
        // A label that would climb out of the runtime folder is refused with no value, and is not
        // trimmed into something usable.
        QCOMPARE(AppPaths::freshRuntimeFolder("../escape"), std::nullopt);
    }

    void runtimeFoldersOfEveryProcessAreRecognised_data() {
        QTest::addColumn<QString>("relative");  // to $XDG_RUNTIME_DIR
        QTest::addColumn<bool>("inside");
        // What counts is lying below a direct child of the runtime directory whose name starts
        // with "kelto-". The child itself is not inside, a deeper "kelto-" folder does not count,
        // and "keltoX" lacks the hyphen.
        QTest::newRow("an earlier process's folder") << "kelto-Ab12Cd/claude-renewal-x" << true;
        QTest::newRow("the folder itself") << "kelto-Ab12Cd" << false;
        QTest::newRow("another program's folder") << "other/kelto-Ab12Cd/x" << false;
        QTest::newRow("a name only beginning alike") << "keltoX/x" << false;
    }
    void runtimeFoldersOfEveryProcessAreRecognised() {
        QFETCH(QString, relative);
        QFETCH(bool, inside);
        test::TestHome home;
        // None of these folders is created, so the answer has to come from the path alone.
        QCOMPARE(AppPaths::isInRuntimeFolders(home.runtimeDir() + u'/' + relative), inside);
    }

    // A folder that vanished or was opened up to others is not used again.
    void runtimeFolderIsMadeAnewWhenNoLongerPrivate_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("removed") << "remove";
        QTest::newRow("opened to others") << "chmod";
        QTest::newRow("replaced by a link") << "symlink";
    }
    void runtimeFolderIsMadeAnewWhenNoLongerPrivate() {
        QFETCH(QString, damage);
        test::TestHome home;
        const QString first = AppPaths::runtimeFolder().value_or(QString());
        QVERIFY(!first.isEmpty());
        if (damage == "remove") {
            QVERIFY(QDir(first).removeRecursively());
        } else if (damage == "chmod") {
            QVERIFY(::chmod(QFile::encodeName(first).constData(), 0755) == 0);
        } else {
            const QString elsewhere = home.path("elsewhere");
            QVERIFY(QDir().mkpath(elsewhere));
            // The link's target is itself private. A check that followed the link would see 0700
            // and keep using the folder, so this row passes only if the link is noticed.
            QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
            // The folder has to go first, since QFile::link does not replace an existing entry.
            QVERIFY(QDir(first).removeRecursively());
            QVERIFY(QFile::link(elsewhere, first));
        }
        const std::optional<QString> second = AppPaths::runtimeFolder();
        QVERIFY(second);
        // The name has to be new as well, even in the "removed" row, where the old one is free
        // again.
        QVERIFY(*second != first);
        QCOMPARE(QFileInfo(*second).path(), home.runtimeDir());
        QCOMPARE(linkModeOf(*second), 0700);
    }

    // The kept folder belongs to one runtime directory. When the variable points elsewhere, the
    // next call must make a folder there and not return the remembered one.
    void runtimeFolderFollowsTheRuntimeDirectory() {
        std::optional<QString> first;
        {
            test::TestHome home;
            first = AppPaths::runtimeFolder();
            QVERIFY(first);
        }
        test::TestHome other;
        const std::optional<QString> second = AppPaths::runtimeFolder();
        QVERIFY(second);
        QCOMPARE(QFileInfo(*second).path(), other.runtimeDir());
    }

    void runtimeFolderFallsBackToTheTemporaryFolder_data() {
        QTest::addColumn<QString>("runtime");  // "<unset>" unsets it
        QTest::newRow("unset") << "<unset>";
        QTest::newRow("relative") << "run";
        QTest::newRow("missing") << "/nonexistent/kelto-runtime";
    }
    void runtimeFolderFallsBackToTheTemporaryFolder() {
        QFETCH(QString, runtime);
        test::TestHome home;
        const QString temporary = home.path("tmp");
        QVERIFY(QDir().mkpath(temporary));
        // TMPDIR points into the test home, so the fallback can be told by its parent and leaves
        // nothing in the system's temporary folder. The folder is made beforehand because it has
        // to exist to be used.
        EnvironmentGuard tmpdir("TMPDIR", temporary);
        EnvironmentGuard guard("XDG_RUNTIME_DIR", runtime == "<unset>" ? std::nullopt : std::optional<QString>(runtime));
        const std::optional<QString> folder = AppPaths::runtimeFolder();
        QVERIFY(folder);
        QCOMPARE(QFileInfo(*folder).path(), temporary);
        QCOMPARE(linkModeOf(*folder), 0700);
    }

    void ensureFolderMakesPrivateFoldersOnly() {
        test::TestHome home;
        const QString existing = home.path("shared");
        QVERIFY(QDir().mkpath(existing));
        // Set explicitly because the mode mkpath gives depends on the umask. 0755 has to be a
        // known start for the check that existing folders keep their mode.
        QVERIFY(::chmod(QFile::encodeName(existing).constData(), 0755) == 0);
        QVERIFY(AppPaths::ensureFolder(existing + "/a/b"));
        QCOMPARE(linkModeOf(existing), 0755);
        // Every level that had to be made is private, not just the last one.
        QCOMPARE(linkModeOf(existing + "/a"), 0700);
        QCOMPARE(linkModeOf(existing + "/a/b"), 0700);
        // Asking for a folder that already exists counts as success.
        QVERIFY(AppPaths::ensureFolder(existing + "/a/b"));
    }

    void ensureFolderFailsWhereAFileIsInTheWay() {
        test::TestHome home;
        home.writeFile("plain", "x");
        // Three ways to fail: the path is a file, a file stands where a parent is needed, and
        // there is no path at all.
        QVERIFY(!AppPaths::ensureFolder(home.path("plain")));
        QVERIFY(!AppPaths::ensureFolder(home.path("plain/below")));
        QVERIFY(!AppPaths::ensureFolder(QString()));
    }

    void childPathStaysInItsFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "report.json" << true;
        // Only "." and ".." have a special meaning as path parts. Three dots, like a leading dot,
        // make an ordinary file name.
        QTest::newRow("three dots") << "..." << true;
        QTest::newRow("leading dot") << ".hidden" << true;
        QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße ✓.txt") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("sub-path") << "a/b" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("climbing") << "../x" << false;
        QTest::newRow("trailing slash") << "a/" << false;
        // Joined from pieces because a literal would end at the NUL. System calls would stop there
        // too and open "a" in place of the full name.
        QTest::newRow("NUL") << QString("a") + QChar(0) + QString("b") << false;
    }
    void childPathStaysInItsFolder() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const std::optional<QString> path = AppPaths::childPath("/data/kelto", name);
        QCOMPARE(path.has_value(), accepted);
        if (accepted)
            QCOMPARE(*path, "/data/kelto/" + name);
    }
};

KELTO_TEST(AppPathsTest)
#include "AppPathsTest.moc"
