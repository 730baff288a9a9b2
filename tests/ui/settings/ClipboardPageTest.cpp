/*
 * Drives the clipboard settings page as a user would and checks both directions: what the history
 * and the stored settings hold must show in the page's rows, and what is changed there must reach
 * them. A test first brings the clipboard or the defaults into a state, then makes a binder and
 * the page, and finds widgets by object name. The binder is made before the page, so the page is
 * destroyed first at the end of the scope. Checks follow the clicks directly, without waiting for
 * the event loop, so the page has to act within the click.
 */
#include "app/AppServices.h"
#include "core/Defaults.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakePlatform.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/clipboard/ClipboardSettingsPage.h"
#include "ui/settings/common/LabelledRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

// The clipboard page over the program's clipboard history in a private home.
class ClipboardPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

    NotchClipboard& clipboard() { return m_fixture->app().clipboard(); }

    std::unique_ptr<ClipboardSettingsPage> makePage(SettingsBinder& binder) {
        auto page = std::make_unique<ClipboardSettingsPage>(m_fixture->contexts().clipboard, binder);
        // isVisible() is true only while the ancestors are shown too, so without this the
        // visibility checks would read false for rows the page means to show.
        page->show();
        return page;
    }

private Q_SLOTS:
    // Qt Test runs this before each data row, so entries and stored settings never carry over from
    // one row to the next.
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The access row shows while the history is on; the kept row while it
    // is on or still holds entries, so they can be emptied.
    void rowsFollowTheHistory_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("accessShown");
        QTest::addColumn<bool>("keptShown");
        QTest::addColumn<QString>("kept");
        QTest::newRow("fresh") << false << 0 << false << false << "Noch nichts";
        QTest::newRow("on, empty") << true << 0 << true << true << "Noch nichts";
        // Reached by adding entries while the history is on and switching it off afterwards; the
        // access row then goes and the kept row stays.
        QTest::newRow("off, three kept") << false << 3 << false << true << "3 Einträge";
    }

    void rowsFollowTheHistory() {
        QFETCH(bool, on);
        QFETCH(int, entries);
        QFETCH(bool, accessShown);
        QFETCH(bool, keptShown);
        QFETCH(QString, kept);
        // The entries are added with the history on; the state the data row asks for is set only
        // afterwards, before the page is made.
        clipboard().setEnabled(true);
        for (int i = 0; i < entries; ++i)
            clipboard().add(QStringLiteral("text %1").arg(i), std::nullopt, std::nullopt);
        clipboard().setEnabled(on);
        SettingsBinder binder(m_fixture->defaults());
        const auto page = makePage(binder);
        // "enabled" names the whole row, so the check box is looked up inside it.
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("enabled"))->findChild<QCheckBox*>()->isChecked(), on);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("access"))->isVisible(), accessShown);
        auto* keptRow = page->findChild<LabelledRow*>(QStringLiteral("kept"));
        QCOMPARE(keptRow->isVisible(), keptShown);
        QCOMPARE(keptRow->subLine(), kept);
        // The button depends on the entries and not on the switch: in "on, empty" its row is
        // shown, but there is nothing to empty.
        QCOMPARE(page->findChild<QPushButton*>(QStringLiteral("empty"))->isEnabled(), entries > 0);
        // Without entries the button is disabled, and click() on a disabled button does nothing,
        // so no question would come up to be answered.
        if (entries == 0)
            return;
        // Emptying takes two clicks: this one brings up a question, found as a child of the page,
        // and its action button confirms.
        page->findChild<QPushButton*>(QStringLiteral("empty"))->click();
        page->findChild<ConfirmQuestion*>()->actionButton()->click();
        QVERIFY(clipboard().entries().isEmpty());
        // With the history off and the entries gone, the kept row has no reason left to show. The
        // row is read through the pointer found earlier, so the page must hide it and not delete
        // it.
        QCOMPARE(keptRow->isVisible(), on);
    }

    // The list is written whole from the first change: the built-in
    // entries then count as the user's, an emptied list stays empty, and
    // an application is listed once.
    void excludedAppsAreWrittenWhole() {
        Defaults& defaults = m_fixture->defaults();
        // Installed before the page is made, so that the directory can already give the name when
        // the rows are built.
        m_fixture->fakes().appDirectory().install(QStringLiteral("org.keepassxc.KeePassXC"),
                                                  {QStringLiteral("KeePassXC"), {}, {}});
        SettingsBinder binder(defaults);
        const auto page = makePage(binder);
        QWidget* rows = page->findChild<QWidget*>(QStringLiteral("excludedApps"));
        QCOMPARE(page->excludedApps(), ClipboardWatch::defaultExcludedApps());
        // Showing the built-in entries must not store them; the list counts as the user's only
        // from the first change.
        QVERIFY(!ClipboardSettings::excludedApps.isStored(defaults));
        // An installed application by its name, any other by its identifier.
        const auto texts = [rows](const QString& appId) {
            // Empty labels are skipped, and comparing with a list of one text also shows that the
            // row has no second text.
            QStringList found;
            for (const QLabel* label : rows->findChild<QWidget*>(appId)->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    found << label->text();
            return found;
        };
        QCOMPARE(texts(QStringLiteral("org.keepassxc.KeePassXC")), QStringList{QStringLiteral("KeePassXC")});
        QCOMPARE(texts(QStringLiteral("com.bitwarden.desktop")), QStringList{QStringLiteral("com.bitwarden.desktop")});

        // Of the four paths one adds an entry: the terminal is new, KeePassXC is already among the
        // built-in entries, the text file is no desktop entry, and the last path repeats the
        // first. The identifier is the file name without ".desktop".
        page->addApps({QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop"),
                       QStringLiteral("/usr/share/applications/org.keepassxc.KeePassXC.desktop"),
                       QStringLiteral("/tmp/notes.txt"),
                       QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop")});
        // A new entry goes behind the built-in ones, and the order counts in the comparison.
        QStringList expected = ClipboardWatch::defaultExcludedApps();
        expected << QStringLiteral("org.gnome.Terminal");
        QCOMPARE(ClipboardSettings::excludedApps.value(defaults), std::optional(expected));
        QVERIFY(rows->findChild<QWidget*>(QStringLiteral("org.gnome.Terminal")));

        // Runs over the test's own copy, so the page's list can shrink during the loop.
        for (const QString& app : expected)
            page->removeApp(app);
        // A stored empty list is not the same as nothing stored: with nothing stored the built-in
        // entries would come back.
        QCOMPARE(ClipboardSettings::excludedApps.value(defaults), std::optional(QStringList()));
        QVERIFY(page->excludedApps().isEmpty());
    }

    // A list stored earlier may hold other systems' identifiers; each shows
    // as the applications it stands for here, and the list stays as stored.
    void anEarlierListShowsWhatItStandsForHere() {
        Defaults& defaults = m_fixture->defaults();
        FakeAppDirectory& apps = m_fixture->fakes().appDirectory();
        // The three stored identifiers cover three cases: this one stands for two applications,
        // the next is mapped to none, and the terminal has no mapping set at all.
        apps.mapDesktopIds(QStringLiteral("com.apple.Passwords"),
                           {QStringLiteral("org.gnome.seahorse.Application.desktop"),
                            QStringLiteral("org.kde.kwalletmanager5.desktop")});
        apps.mapDesktopIds(QStringLiteral("com.dashlane.dashlanephonefinal"), {});
        const QStringList stored{QStringLiteral("com.apple.Passwords"),
                                 QStringLiteral("com.dashlane.dashlanephonefinal"), QStringLiteral("org.gnome.Terminal")};
        ClipboardSettings::excludedApps.set(defaults, stored);
        SettingsBinder binder(defaults);
        const auto page = makePage(binder);
        QWidget* rows = page->findChild<QWidget*>(QStringLiteral("excludedApps"));
        // Rows are found by the stored identifier, even where the label shows something else.
        const auto text = [rows](const QString& appId) {
            return rows->findChild<QWidget*>(appId)->findChild<QLabel*>()->text();
        };
        // Both desktop identifiers appear in one row, without ".desktop" and joined by a comma.
        QCOMPARE(text(QStringLiteral("com.apple.Passwords")),
                 QStringLiteral("org.gnome.seahorse.Application, org.kde.kwalletmanager5"));
        // An identifier that stands for nothing here is shown as it is, so the row is never blank
        // and can be told apart.
        QCOMPARE(text(QStringLiteral("com.dashlane.dashlanephonefinal")),
                 QStringLiteral("com.dashlane.dashlanephonefinal"));
        QCOMPARE(text(QStringLiteral("org.gnome.Terminal")), QStringLiteral("org.gnome.Terminal"));
        QCOMPARE(ClipboardSettings::excludedApps.value(defaults), std::optional(stored));
    }

    // Lowering the limit drops the oldest unpinned entries at once.
    void theLimitTrimsAtOnce() {
        Defaults& defaults = m_fixture->defaults();
        // Well above the 30 entries added below, so that the later drop to 20 comes from the page
        // and not from adding.
        ClipboardSettings::limit.set(defaults, 200);
        clipboard().setEnabled(true);
        for (int i = 0; i < 30; ++i)
            clipboard().add(QStringLiteral("text %1").arg(i), std::nullopt, std::nullopt);
        SettingsBinder binder(defaults);
        const auto page = makePage(binder);
        auto* limit = page->findChild<QComboBox*>(QStringLiteral("limit"));
        // The choice is found by its data and not by its text; findData() gives -1 when there is
        // no such choice.
        const int twenty = limit->findData(qint64(20));
        limit->setCurrentIndex(twenty);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it to stand for that choice.
        Q_EMIT limit->activated(twenty);
        QCOMPARE(ClipboardSettings::limit.value(defaults), 20);
        // None of the 30 entries was pinned, so 10 of them go as soon as the limit is 20, without
        // another entry being added.
        QCOMPARE(clipboard().entries().size(), 20);
        QCOMPARE(page->findChild<LabelledRow*>(QStringLiteral("kept"))->subLine(), QStringLiteral("20 Einträge"));
    }
};

KELTO_TEST(ClipboardPageTest)
#include "ClipboardPageTest.moc"
