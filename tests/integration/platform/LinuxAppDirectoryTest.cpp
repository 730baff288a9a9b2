/*
 * Tests how LinuxAppDirectory finds desktop entries, names them, works out its folders from the
 * environment and launches programs. writeFixture() lays out three folders whose files overlap on
 * purpose, and lookup() puts its table of ids to the three query methods, which must agree with
 * one another. The folder tests set the XDG variables and compare the resulting list. The launch
 * tests use a folder of their own with a single entry, one of which starts a real Python process
 * that records its arguments.
 */
#include "platform/linux/LinuxAppDirectory.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kelto;

namespace {
// A minimal valid entry. Extra lines land after Exec but still inside the Desktop Entry group, and
// launchRefuses_data() relies on the literal "Exec=true" to swap in other commands.
QByteArray application(const QByteArray& name, const QByteArray& more = {}) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n" + more;
}

}  // namespace

class LinuxAppDirectoryTest : public QObject {
    Q_OBJECT

private:
    // A user folder and two system folders, in that order of precedence.
    static QStringList writeFixture(const test::TestHome& home) {
        // Hidden=true in the user folder cancels the id as a whole, so the plain Clocks entry in
        // sys1 must not surface.
        home.writeFile("user/applications/org.gnome.clocks.desktop", application("Clocks", "Hidden=true\n"));
        home.writeFile("sys1/applications/org.gnome.clocks.desktop", application("Clocks"));
        home.writeFile("sys2/applications/org.kde.kclock.desktop", application("KClock"));

        // Spelt with a capital C, while the table asks for com.spotify.client: the match comes
        // from a further candidate id, not from the id as given.
        home.writeFile("sys1/applications/com.spotify.Client.desktop", application("Spotify (Flatpak)"));
        home.writeFile("sys1/applications/gnome-system-monitor.desktop", application("Monitor", "NoDisplay=true\n"));
        // The program named by TryExec does not exist. This entry still decides for its id, so the
        // usable one in sys2 is not consulted.
        home.writeFile("sys1/applications/org.gnome.Weather.desktop",
                       application("Weather", "TryExec=/nonexistent/gnome-weather\n"));
        home.writeFile("sys2/applications/org.gnome.Weather.desktop", application("Weather (lower)"));
        home.writeFile("sys1/applications/org.example.Tried.desktop", application("Tried", "TryExec=sh\n"));
        // The desktop entry rules turn a subfolder into a prefix joined by a dash, so this file's
        // id is vendor-tool.desktop.
        home.writeFile("sys1/applications/vendor/tool.desktop", application("Vendor Tool"));
        home.writeFile("sys1/applications/org.example.Dup.desktop", application("First"));
        home.writeFile("sys2/applications/org.example.Dup.desktop", application("Second"));
        home.writeFile("sys1/applications/org.example.Link.desktop",
                       "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.com/\n");
        // Packs several parsing traps into one file: a comment first, a Name in another group
        // before the main one, blanks around the equals sign, the escape \s for a blank, and a
        // repeated key. The right reading is "Right Name", not "Wrong" or "Twice".
        home.writeFile("sys1/applications/org.example.Grouped.desktop",
                       "# comment\n[Desktop Action new]\nName=Wrong\n[Desktop Entry]\nType=Application\n"
                       "Name = Right\\sName\nName=Twice\nName[de]=Rechts\nExec=true\n");
        return {home.path("user/applications"), home.path("sys1/applications"), home.path("sys2/applications")};
    }

private Q_SLOTS:
    void lookup_data() {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("name");  // empty: not installed
        QTest::addColumn<QString>("file");  // below the fixture home

        QTest::newRow("second candidate id") << "com.spotify.client" << "Spotify (Flatpak)"
                                             << "sys1/applications/com.spotify.Client.desktop";
        // The requested id leads to several Linux candidates. Clocks is masked by the user's
        // hidden entry, so the search goes on to KClock in sys2.
        QTest::newRow("hidden in the user folder masks the system file; next candidate")
            << "com.apple.clock" << "KClock" << "sys2/applications/org.kde.kclock.desktop";
        // NoDisplay merely keeps an entry out of menus, unlike Hidden, which counts as deleted.
        QTest::newRow("NoDisplay is still installed")
            << "com.apple.ActivityMonitor" << "Monitor" << "sys1/applications/gnome-system-monitor.desktop";
        QTest::newRow("missing TryExec program: not installed, lower file unused")
            << "com.apple.weather" << "" << "";
        QTest::newRow("TryExec found on PATH") << "org.example.Tried" << "Tried"
                                               << "sys1/applications/org.example.Tried.desktop";
        QTest::newRow("subfolder id") << "vendor-tool.desktop" << "Vendor Tool"
                                      << "sys1/applications/vendor/tool.desktop";
        QTest::newRow("first folder wins") << "org.example.Dup" << "First"
                                           << "sys1/applications/org.example.Dup.desktop";
        QTest::newRow("only the Desktop Entry group, first key, escapes")
            << "org.example.Grouped" << "Right Name" << "sys1/applications/org.example.Grouped.desktop";
        QTest::newRow("not an application") << "org.example.Link" << "" << "";
        QTest::newRow("absent") << "com.example.agent" << "" << "";
        QTest::newRow("known id without a Linux build") << "com.openai.chat" << "" << "";
        QTest::newRow("path outside the folder") << "../sys1/applications/org.example.Dup" << "" << "";
        // The file vendor/tool.desktop does exist, but its id is written with a dash; a slash must
        // not be taken as a path into the folder.
        QTest::newRow("id with a slash") << "vendor/tool" << "" << "";
    }

    void lookup() {
        QFETCH(QString, appId);
        QFETCH(QString, name);
        QFETCH(QString, file);
        test::TestHome home;
        const LinuxAppDirectory apps(writeFixture(home));
        // An id that is not installed has to look that way through all three methods: false, an
        // empty name and an empty path.
        QCOMPARE(apps.isInstalled(appId), !name.isEmpty());
        QCOMPARE(apps.displayName(appId), name);
        QCOMPARE(apps.desktopFile(appId), file.isEmpty() ? QString() : home.path(file));
    }

    void nameInTheInterfaceLanguage() {
        test::TestHome home;
        const LinuxAppDirectory apps(writeFixture(home));
        const QLocale previous;
        // Austrian German on purpose: the entry has Name[de] but no Name[de_AT], so the lookup has
        // to fall back from the country to the language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
        const QString name = apps.displayName("org.example.Grouped");
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German locale to later tests.
        QLocale::setDefault(previous);
        QCOMPARE(name, QString("Rechts"));
    }

    void foldersFromEnvironment_data() {
        QTest::addColumn<QByteArray>("dataHome");  // "-": unset
        QTest::addColumn<QByteArray>("dataDirs");
        QTest::addColumn<QStringList>("expected");  // "~" stands for $HOME

        QTest::newRow("both unset") << QByteArray("-") << QByteArray("-")
                                    << QStringList{"~/.local/share/applications", "/usr/local/share/applications",
                                                   "/usr/share/applications"};
        // Traced through "/a::rel:/b/:/a": /a is kept, the empty part and the relative "rel" are
        // skipped, /b/ loses its trailing slash, and the second /a is dropped as a duplicate. The
        // relative data home gives way to the default below $HOME.
        QTest::newRow("empty and relative fall back or are skipped")
            << QByteArray("relative/share") << QByteArray("/a::rel:/b/:/a")
            << QStringList{"~/.local/share/applications", "/a/applications", "/b/applications"};
        QTest::newRow("set") << QByteArray("/data/home") << QByteArray("")
                             << QStringList{"/data/home/applications", "/usr/local/share/applications",
                                            "/usr/share/applications"};
    }

    void foldersFromEnvironment() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, dataDirs);
        QFETCH(QStringList, expected);
        test::TestHome home;
        // A dash in the table becomes nullopt, meaning unset, which keeps it distinct from a
        // variable that is set but empty. Both guards are named locals so that they last until the
        // comparison.
        test::VariableGuard homeVariable("XDG_DATA_HOME", dataHome != "-" ? std::optional(dataHome) : std::nullopt);
        test::VariableGuard dirsVariable("XDG_DATA_DIRS", dataDirs != "-" ? std::optional(dataDirs) : std::nullopt);
        // The temporary home differs from run to run, so the tilde is replaced here, once the home
        // exists.
        expected.replaceInStrings(QRegularExpression("^~"), home.home());
        QCOMPARE(LinuxAppDirectory::applicationFoldersFromEnvironment(), expected);
    }

    // The program gets each input as exactly one argument, whatever it holds.
    void launchPassesInputsUntouched() {
        test::TestHome home;
        const QString record = home.path("argv.json");
        // The script takes the record path as its first argument and writes the remaining ones out
        // as JSON. It writes to a .part file and renames it, so the polling test sees either no
        // file or a complete one.
        home.writeFile("apps/org.example.Recorder.desktop",
                       "[Desktop Entry]\nType=Application\nName=Recorder\n"
                       "Exec=/usr/bin/python3 -c \"import json, os, sys; "
                       "open(sys.argv[1] + '.part', 'w').write(json.dumps(sys.argv[2:])); "
                       "os.rename(sys.argv[1] + '.part', sys.argv[1])\" \""
                           + record.toUtf8() + "\" %F\n");
        LinuxAppDirectory apps({home.path("apps")});
        // Would be split or altered by a shell, by careless quoting, or by a second pass over
        // field codes because of the trailing %u. It has to arrive as one unchanged argument.
        const QString nasty = home.path("a b; touch pwned $(touch pwned2) `touch pwned3` \"q\" 'q' %u");
        const QString plain = home.path("plain.txt");
        // %F stands for local files, so the web address in the middle is left out and two of the
        // three inputs are expected in the record.
        QVERIFY(apps.launch("org.example.Recorder",
                            {QUrl::fromLocalFile(nasty), QUrl("https://example.com/;x"), QUrl::fromLocalFile(plain)}));
        // Returns an empty list until the record appears, which lets the comparison below simply
        // try again while the process is starting.
        auto recorded = [&] {
            QFile file(record);
            return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array().toVariantList()
                                                  : QVariantList();
        };
        QTRY_COMPARE_WITH_TIMEOUT(recorded(), (QVariantList{nasty, plain}), 10000);
        QVERIFY(!QFile::exists(home.path("pwned")));
    }

    void launchRefuses_data() {
        QTest::addColumn<QByteArray>("entry");
        // The quotation mark is never closed, so the command line cannot be split into arguments.
        QTest::newRow("malformed Exec") << application("App").replace("Exec=true", "Exec=app \"open");
        QTest::newRow("program not found") << application("App").replace("Exec=true", "Exec=/nonexistent/app %U");
        // Has no slash, so it is looked for on PATH, unlike the absolute path in the row before.
        QTest::newRow("program not on PATH") << application("App").replace("Exec=true", "Exec=kelto-no-such-program");
        // The command itself could run; Hidden=true is the sole reason to refuse.
        QTest::newRow("hidden") << application("App", "Hidden=true\n");
    }

    void launchRefuses() {
        QFETCH(QByteArray, entry);
        test::TestHome home;
        home.writeFile("apps/org.example.App.desktop", entry);
        LinuxAppDirectory apps({home.path("apps")});
        QVERIFY(!apps.launch("org.example.App", {QUrl("https://example.com/")}));
    }
};

KELTO_TEST(LinuxAppDirectoryTest)
#include "LinuxAppDirectoryTest.moc"
