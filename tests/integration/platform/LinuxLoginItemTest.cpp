/*
 * Switches a login item on and off inside a test home and checks the desktop entry this leaves
 * under autostart. The enabled state is asked of the login item itself, while the command is read
 * back through the desktop entry loader and Exec parser, so writer and reader have to agree on
 * quoting.
 */
#include "platform/linux/LinuxDesktopEntry.h"
#include "platform/linux/LinuxDesktopExec.h"
#include "platform/linux/LinuxLoginItem.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

using namespace kelto;

class LinuxLoginItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entryStartsExactlyTheProgram_data() {
        QTest::addColumn<QString>("executable");
        QTest::newRow("plain") << "/usr/bin/kelto";
        QTest::newRow("blanks") << "/home/a b/My Apps/kelto";
        // The path after C++ unescaping is /opt/k"$HOME`x`\%u;&/kelto. Exec quoting must escape
        // the quote, dollar, backtick and backslash, and a bare %u would be taken as a field code.
        QTest::newRow("shell and desktop characters") << "/opt/k\"$HOME`x`\\%u;&/kelto";
    }

    void entryStartsExactlyTheProgram() {
        QFETCH(QString, executable);
        test::TestHome home;
        LinuxLoginItem item(executable);
        QVERIFY(!item.isEnabled());
        QVERIFY(item.setEnabled(true));
        QVERIFY(item.isEnabled());
        QCOMPARE(LinuxLoginItem::entryPath(), home.configHome() + "/autostart/kelto.desktop");

        const auto entry = LinuxDesktopEntry::load(LinuxLoginItem::entryPath());
        QVERIFY(entry);
        const auto commands = LinuxDesktopExec::commands(*entry, {});
        QVERIFY(commands);
        // Exactly one command with one argument: a path split at its blanks or with $HOME expanded
        // would differ here.
        QCOMPARE(*commands, QList<QStringList>{QStringList{executable}});
    }

    void switchedOffEntriesCountAsOff_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("hidden") << QByteArray("Hidden=true");
        QTest::newRow("autostart disabled") << QByteArray("X-GNOME-Autostart-enabled=false");
    }

    void switchedOffEntriesCountAsOff() {
        QFETCH(QByteArray, line);
        test::TestHome home;
        // The entry is otherwise complete, so only the added line can make it count as off.
        home.writeFile(".config/autostart/kelto.desktop", "[Desktop Entry]\nType=Application\nExec=kelto\n" + line + "\n");
        QVERIFY(!LinuxLoginItem("/usr/bin/kelto").isEnabled());
    }

    void disablingRemovesTheEntry() {
        test::TestHome home;
        LinuxLoginItem item("/usr/bin/kelto");
        QVERIFY(item.setEnabled(true));
        QVERIFY(item.setEnabled(false));
        QVERIFY(!QFile::exists(LinuxLoginItem::entryPath()));
        QVERIFY(item.setEnabled(false));  // nothing to remove is no failure
        QVERIFY(!item.isEnabled());
    }
};

KELTO_TEST(LinuxLoginItemTest)
#include "LinuxLoginItemTest.moc"
