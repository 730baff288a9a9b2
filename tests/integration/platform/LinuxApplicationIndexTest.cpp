/*
 * Tests how LinuxApplicationIndex leads from a program's file name to the desktop entry it belongs
 * to. init() writes entries into two folders, the first taking precedence, and the table then asks
 * for programs that should be found, skipped or hidden. index() builds a new index for each call,
 * which suits the table; the last test instead keeps one index across two lookups to see whether
 * it notices a new entry.
 */
#include "platform/linux/LinuxApplicationIndex.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kelto;

// Which installed application a program belongs to.
class LinuxApplicationIndexTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;

    // The body is added straight after the Type line, so it belongs to the main group. The link
    // and the entry with an action group are written out in full instead.
    void entry(const QString& folder, const QString& id, const QByteArray& body) {
        m_home->writeFile(folder + '/' + id, "[Desktop Entry]\nType=Application\n" + body);
    }

    LinuxApplicationIndex index() { return LinuxApplicationIndex({m_home->path("first"), m_home->path("second")}); }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        entry("first", "editor.desktop", "Name=Editor\nExec=/usr/share/editor/editor --new-window %F\n");
        entry("first", "quoted.desktop", "Name=Quoted\nExec=\"/opt/My Apps/quoted app\" %U\n");
        // Looking at the first word alone would file this under env. The index has to step over
        // env and its two assignments to reach wrapped-bin.
        entry("first", "wrapped.desktop", "Name=Wrapped\nExec=env GDK_BACKEND=x11 LANG=C wrapped-bin %U\n");
        entry("first", "monitor.desktop", "Name=Monitor\nExec=top\nTerminal=true\n");
        entry("first", "gone.desktop", "Name=Gone\nExec=gone\nHidden=true\n");
        // Shares shared-bin with the next entry. The visible one must win although this one is
        // written first and comes first by name.
        entry("first", "helper.desktop", "Name=Helper\nExec=shared-bin --url %u\nNoDisplay=true\n");
        entry("first", "shown.desktop", "Name=Shown App\nExec=shared-bin %F\n");
        // Exec and TryExec name different programs; the table asks for the one in TryExec, so that
        // key has to be indexed too.
        entry("first", "term.desktop", "Name=Term\nExec=term-launcher\nTryExec=term-bin\n");
        // Has the same id as the editor in the first folder, which hides this file completely: its
        // program older-editor must not be found.
        entry("second", "editor.desktop", "Name=Older Editor\nExec=older-editor\n");
        // The program in Exec is a shell, which runs many unrelated scripts, so a running sh must
        // not be attributed to this entry. The python3 entry below is the same case for an
        // interpreter.
        entry("second", "script.desktop", "Name=Script\nExec=sh -c \"exec script-bin\"\n");
        entry("second", "jar.desktop", "Name=Jar\nExec=/usr/bin/python3 tool.py\n");
        m_home->writeFile("second/link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nExec=linked\n");
        m_home->writeFile("second/actions.desktop",
                          "[Desktop Entry]\nType=Application\nName=Actions\nExec=main-bin\n"
                          "[Desktop Action New]\nName=Other\nExec=action-bin\n");
    }

    void cleanup() { m_home.reset(); }

    void findsTheApplicationOfAProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");  // empty: none
        QTest::addColumn<QString>("desktopId");

        // Lookups use the bare file name, so /usr/share/editor/editor is found as "editor", and
        // its argument --new-window plays no part.
        QTest::newRow("absolute Exec") << "editor" << "Editor" << "editor.desktop";
        QTest::newRow("quoted Exec with blanks") << "quoted app" << "Quoted" << "quoted.desktop";
        QTest::newRow("started through env") << "wrapped-bin" << "Wrapped" << "wrapped.desktop";
        QTest::newRow("env itself") << "env" << "" << "";
        QTest::newRow("runs in a terminal") << "top" << "" << "";
        QTest::newRow("hidden") << "gone" << "" << "";
        QTest::newRow("shown entry wins over helper") << "shared-bin" << "Shown App" << "shown.desktop";
        QTest::newRow("TryExec") << "term-bin" << "Term" << "term.desktop";
        QTest::newRow("id hidden by earlier folder") << "older-editor" << "" << "";
        QTest::newRow("not an application") << "linked" << "" << "";
        QTest::newRow("action of another group") << "action-bin" << "" << "";
        QTest::newRow("a shell says nothing") << "sh" << "" << "";
        QTest::newRow("an interpreter says nothing") << "python3" << "" << "";
        QTest::newRow("unknown") << "bash" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void findsTheApplicationOfAProgram() {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QString, desktopId);
        const auto found = index().find(program);
        // Checks for a result first, so that the rows expecting none never dereference an empty
        // optional.
        QCOMPARE(found.has_value(), !name.isEmpty());
        if (found)
            QCOMPARE(*found, (InstalledApplication{name, desktopId}));
    }

    // The index notices a folder whose date changed. Some file systems keep
    // folder dates in whole seconds only, so an installation within the same
    // second as the last look would leave the date as it was: here the date
    // is moved on as a later second's installation moves it.
    void seesApplicationsInstalledLater() {
        // The same object must serve both lookups; a fresh index would find the newcomer without
        // having noticed any change.
        LinuxApplicationIndex applications = index();
        QVERIFY(!applications.find("newcomer"));
        const QString folder = m_home->path("second");
        // Read before the new entry is written, since creating the file moves the folder's date
        // itself.
        const QDateTime lookedAt = QFileInfo(folder).lastModified();
        entry("second", "newcomer.desktop", "Name=Newcomer\nExec=newcomer\n");
        // UTIME_OMIT leaves the access time alone. The modification time becomes a whole second
        // later than the old one: a folder last changed at 10.7 s is set to 12.0 s, which differs
        // even when fractions are dropped.
        const timespec dates[2] = {{0, UTIME_OMIT}, {lookedAt.toSecsSinceEpoch() + 2, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), dates, 0), 0);
        QVERIFY(applications.find("newcomer"));
    }
};

KELTO_TEST(LinuxApplicationIndexTest)
#include "LinuxApplicationIndexTest.moc"
