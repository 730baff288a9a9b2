#include "app/AppServices.h"
#include "core/Defaults.h"
#include "model/providers/ProviderControl.h"
#include "support/StubProviderControl.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/window/SettingsPages.h"
#include "ui/settings/SettingsPane.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/window/SettingsWindow.h"
#include "ui/settings/SidebarLabel.h"

#include <QPointer>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The roster as the settings see it, without the application behind it.
using RosterOnly = test::StubProviderControl;

}  // namespace

// The settings window's frame: the sidebar, the page beside it, closing,
// and what it remembers.
class SettingsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;
    std::unique_ptr<RosterOnly> m_roster;

    // The window's badge follows the stand-in roster.
    std::unique_ptr<SettingsWindow> makeWindow() {
        const SettingsWindowContext window{
            .defaults = m_fixture->defaults(), .providers = *m_roster, .accounts = m_fixture->app().accounts()};
        return std::make_unique<SettingsWindow>(window, m_fixture->contexts());
    }

    static QList<SettingsPage> pagesInRows(const SettingsSidebar& sidebar) {
        QList<SettingsPage> pages;
        for (int row = 0; row < sidebar.count(); ++row) {
            if (auto* label = qobject_cast<SidebarLabel*>(sidebar.itemWidget(sidebar.item(row))))
                pages << label->page();
        }
        return pages;
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::SettingsPagesFixture>();
        m_roster = std::make_unique<RosterOnly>();
    }

    void cleanup() {
        m_roster.reset();
        m_fixture.reset();
    }

    // Four group titles, then every page once; the arrow keys step from
    // the last page of a group to the first of the next, over the title.
    void sidebarRowsInGroups() {
        const auto window = makeWindow();
        SettingsSidebar& sidebar = *window->sidebar();
        QCOMPARE(sidebar.count(), 4 + 16);
        QCOMPARE(pagesInRows(sidebar), allCases<SettingsPage>());

        window->showPage(SettingsPage::Appearance);
        QTest::keyClick(&sidebar, Qt::Key_Down);
        QCOMPARE(window->page(), SettingsPage::Notch);
        QCOMPARE(window->pane()->page(), SettingsPage::Notch);
    }

    // The arrow keys walk the sidebar through every page in order; each
    // shows its own header over its content.
    void sidebarWalksThroughEveryPage() {
        const auto window = makeWindow();
        const QList<SettingsPage> pages = allCases<SettingsPage>();
        window->showPage(pages.first());
        window->show();
        for (const SettingsPage page : pages) {
            QCOMPARE(window->page(), page);
            QCOMPARE(window->pane()->page(), page);
            QVERIFY(window->pane()->content());
            QTest::keyClick(window->sidebar(), Qt::Key_Down);
        }
        QCOMPARE(window->page(), pages.last());
    }

    // The registry names every page once, in sidebar order, with its
    // title, its symbol and a way to make it.
    void everyPageIsRegistered() {
        QList<SettingsPage> registered;
        for (const SettingsPageEntry& entry : settingsPageEntries()) {
            registered << entry.page;
            QCOMPARE(entry.label, label(entry.page));
            QVERIFY(!entry.symbol.isEmpty());
            QVERIFY(entry.make);
        }
        QCOMPARE(registered, allCases<SettingsPage>());
    }

    // Coming back to a page builds it anew; showing the page already shown
    // keeps it as it is.
    void aPageIsBuiltAnewOnEachVisit() {
        const auto window = makeWindow();
        window->showPage(SettingsPage::General);
        QPointer<SettingsPane> first = window->pane();
        window->showPage(SettingsPage::General);
        QCOMPARE(window->pane(), first.data());

        window->sidebar()->setCurrentRow(window->sidebar()->rowOf(SettingsPage::Keyboard));
        QCOMPARE(window->page(), SettingsPage::Keyboard);
        window->showPage(SettingsPage::General);
        QVERIFY(window->pane() != first);
        QCOMPARE(window->pane()->page(), SettingsPage::General);
        QTRY_VERIFY(first.isNull());
    }

    void closingKeysHideTheWindow_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("ctrl+w") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }

    void closingKeysHideTheWindow() {
        QFETCH(QKeyCombination, keys);
        const auto window = makeWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->sidebar(), keys.key(), keys.keyboardModifiers());
        QVERIFY(!window->isVisible());
    }

    // The providers row says what is left to set up, and follows the roster.
    void providersBadgeFollowsTheRoster() {
        const auto window = makeWindow();
        SidebarLabel* providers = window->sidebar()->label(SettingsPage::Accounts);
        QCOMPARE(providers->badge(), std::optional<QString>(QStringLiteral("Noch kein Anbieter eingerichtet")));
        for (const SettingsPage page : allCases<SettingsPage>()) {
            if (page != SettingsPage::Accounts)
                QCOMPARE(window->sidebar()->label(page)->badge(), std::nullopt);
        }

        ProviderRoster roster = ProviderRoster::defaultRoster();
        roster.enabled << ProviderKind::claude();  // no account state yet: nothing to ask
        m_roster->setProviderRoster(roster);
        QCOMPARE(providers->badge(), std::nullopt);
    }

    // The window opens where and as large as the user left it.
    void theFrameIsRemembered() {
        const QSize size(900, 700);
        {
            const auto window = makeWindow();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->resize(size);
        }
        const auto again = makeWindow();
        QCOMPARE(again->size(), size);
    }
};

KELTO_TEST(SettingsWindowTest)
#include "SettingsWindowTest.moc"
