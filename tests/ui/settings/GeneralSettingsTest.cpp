/*
 * Exercises the general settings page on real files: the login switch writes, reads and removes an
 * autostart entry below the fixture's private config home. The other tests cover the two ways back
 * into the settings, the status item and the gear, and the note shown when the desktop has no
 * place for status items. init() makes the program, the login item and the binder in that order,
 * and makePage() joins them into the page's context. cleanup() takes them down in reverse.
 */
#include "app/AppServices.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShellSettings.h"
#include "platform/linux/LinuxLoginItem.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/general/GeneralSettingsPage.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace kelto;

namespace {
// The path only has to appear in the entry's Exec line; the tests never start the program.
const QString kProgram = QStringLiteral("/opt/kelto/bin/kelto");

// Creates or replaces a file together with its parent folders. A failed QVERIFY here returns from
// this helper alone: the failure is recorded, but the calling test goes on.
void writeFile(const QString& path, const QByteArray& content) {
    // Only the parent is created as a folder, so the path itself can be a file even where a folder
    // is expected; the "file where the folder goes" case relies on this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}
}  // namespace

// The general page over the real autostart entry in a private
// $XDG_CONFIG_HOME, and over the stored ways to the settings.
class GeneralSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::SettingsPagesFixture> m_fixture;
    std::unique_ptr<LinuxLoginItem> m_loginItem;
    std::unique_ptr<SettingsBinder> m_binder;

    Defaults& defaults() { return m_fixture->defaults(); }

    // Status items count as available unless a test passes its own answer, so most tests never see
    // the note about a missing place for them.
    std::unique_ptr<GeneralSettingsPage> makePage(std::function<bool()> statusItemHost = [] { return true; }) {
        const GeneralSettingsContext context{.defaults = defaults(),
                                             .updater = m_fixture->app().updater(),
                                             .loginItem = *m_loginItem,
                                             .statusItemHost = std::move(statusItemHost)};
        auto page = std::make_unique<GeneralSettingsPage>(context, *m_binder);
        page->show();
        return page;
    }

    // The name belongs to the row, and the check box is the one inside it. A missing row is not
    // caught here, as its null pointer is used directly.
    static QCheckBox* box(const GeneralSettingsPage& page, const char* name) {
        return page.findChild<QWidget*>(QString::fromLatin1(name))->findChild<QCheckBox*>();
    }

    QString configHome() const { return m_fixture->fixture().home().configHome(); }
    QString entryPath() const { return configHome() + "/autostart/kelto.desktop"; }

private Q_SLOTS:
    void init() {
        // The program is made first: what a test stores stays as stored.
        m_fixture = std::make_unique<test::SettingsPagesFixture>();
        // Called for its effect alone. Left until makePage(), the program would first be made
        // after a test has stored its values.
        m_fixture->app();
        m_loginItem = std::make_unique<LinuxLoginItem>(kProgram);
        m_binder = std::make_unique<SettingsBinder>(defaults());
    }

    void cleanup() {
        // The binder was made over the defaults that the fixture provides, so it has to go before
        // the fixture does.
        m_binder.reset();
        m_loginItem.reset();
        m_fixture.reset();
    }

    // Where the desktop shows no status item, the page says how to come
    // back once the gear is off too.
    void aDesktopWithoutStatusItemsIsNamed_data() {
        QTest::addColumn<bool>("host");
        QTest::newRow("status items shown") << true;
        QTest::newRow("no place for them") << false;
    }

    void aDesktopWithoutStatusItemsIsNamed() {
        QFETCH(bool, host);
        const auto page = makePage([host] { return host; });
        const auto* note = page->findChild<QLabel*>(QStringLiteral("noStatusItemHost"));
        // The note exists only where it is needed: with a place for status items there is no
        // hidden label either.
        QCOMPARE(note != nullptr, !host);
        if (note) {
            QVERIFY(note->isVisible());
            QVERIFY(note->text().contains(QStringLiteral("erneuter Start")));
        }
    }

    void loginSwitchWritesAndRemovesTheAutostartEntry() {
        auto page = makePage();
        QCheckBox* login = box(*page, "launchAtLogin");
        QVERIFY(!login->isChecked());

        login->click();
        QVERIFY(login->isChecked());
        QFile entry(entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // The program's path is quoted in the entry, as in Exec="/opt/kelto/bin/kelto", so a path
        // with spaces would stay one argument.
        QVERIFY(entry.readAll().contains(QByteArray("Exec=\"" + kProgram.toUtf8() + "\"")));
        // isHidden() asks about the label's own state, so this holds only if the page hid the
        // label itself.
        QVERIFY(page->findChild<QWidget*>("loginFailure")->isHidden());

        login->click();
        QVERIFY(!login->isChecked());
        QVERIFY(!QFile::exists(entryPath()));
    }

    // The switch shows the entry as it is when the page is shown, also one
    // the user hid in the desktop's own settings.
    void loginSwitchShowsTheEntryAsFound() {
        // An autostart entry with Hidden=true counts as absent for the desktop, so the switch must
        // be off although the file exists.
        writeFile(entryPath(), LinuxLoginItem::entryText(kProgram) + "Hidden=true\n");
        auto page = makePage();
        QVERIFY(!box(*page, "launchAtLogin")->isChecked());

        QVERIFY(QFile::remove(entryPath()));
        writeFile(entryPath(), LinuxLoginItem::entryText(kProgram));
        // The file was changed behind the page's back; hiding and showing the page again is what
        // makes it read the entry anew.
        page->hide();
        page->show();
        QVERIFY(box(*page, "launchAtLogin")->isChecked());
    }

    void loginSwitchThatCannotWriteSaysSo_data() {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("a file where the folder goes") << true;
    }

    void loginSwitchThatCannotWriteSaysSo() {
        QFETCH(bool, fileInTheWay);
        const QString folder = configHome() + "/autostart";
        if (fileInTheWay) {
            // The folder's own name is taken by a file, so the folder cannot be created. In the
            // other case it exists but takes no new files.
            writeFile(folder, "not a folder");
        } else {
            // Permission bits do not hold back the superuser, so the write would succeed and there
            // would be no failure to show.
            if (::geteuid() == 0)
                QSKIP("the superuser writes into read-only folders");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        auto page = makePage();
        QCheckBox* login = box(*page, "launchAtLogin");
        login->click();

        // The click turned the switch on, and the failed write must turn it back, since the switch
        // shows the entry as it is on disk.
        QVERIFY(!login->isChecked());
        QVERIFY(!QFile::exists(entryPath()));
        const auto* failure = page->findChild<StatusLabel*>("loginFailure");
        QVERIFY(failure->isVisible());
        QVERIFY(!failure->text().isEmpty());
        // Gives the write permission back so that the private home can be cleared away afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // One of the two ways back into the settings always stays on.
    void oneWayStaysOn_data() {
        QTest::addColumn<bool>("statusItem");
        QTest::addColumn<bool>("gear");
        QTest::addColumn<bool>("statusItemEnabled");
        QTest::addColumn<bool>("gearEnabled");
        // A switch is locked exactly when it is the only one on. With both on either may go, and
        // with both off neither is locked, so the user can turn one on again.
        QTest::newRow("both on") << true << true << true << true;
        QTest::newRow("status item alone") << true << false << false << true;
        QTest::newRow("gear alone") << false << true << true << false;
        QTest::newRow("both off") << false << false << true << true;
    }

    void oneWayStaysOn() {
        QFETCH(bool, statusItem);
        QFETCH(bool, gear);
        QFETCH(bool, statusItemEnabled);
        QFETCH(bool, gearEnabled);
        // Stored before the page is made, because the test is about the locks the page starts
        // with.
        ShellSettings::showStatusItem.set(defaults(), statusItem);
        NotchSettings::showGear.set(defaults(), gear);
        auto page = makePage();
        QCOMPARE(box(*page, "statusItem")->isEnabled(), statusItemEnabled);
        QCOMPARE(box(*page, "gear")->isEnabled(), gearEnabled);
    }

    void turningOneWayOffLocksTheOther() {
        auto page = makePage();
        // Relies on both switches being on by default, so this click leaves the gear as the only
        // way.
        box(*page, "statusItem")->click();
        QCOMPARE(ShellSettings::showStatusItem.value(defaults()), false);
        QVERIFY(!box(*page, "gear")->isEnabled());
        // The switch that is off must stay usable, or the other one could never be unlocked again.
        QVERIFY(box(*page, "statusItem")->isEnabled());

        box(*page, "statusItem")->click();
        QVERIFY(box(*page, "gear")->isEnabled());
    }
};

KELTO_TEST(GeneralSettingsTest)
#include "GeneralSettingsTest.moc"
