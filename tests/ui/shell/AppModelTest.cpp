#include "app/AppModel.h"
#include "model/chat/NotchModel.h"
#include "core/Defaults.h"
#include "platform/Platform.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/providers/ProviderRoster.h"
#include "platform/fake/FakeCursorControl.h"
#include "platform/fake/FakeGlobalHotKey.h"
#include "platform/fake/FakeGlobalInput.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/linux/LinuxLoginItem.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// A usage round that finds nothing, at once: these tests are not about usage.
AppModel::UsageRound quietRound() {
    return [](qint64, std::function<void(const QList<ProviderStatus>&)> done) { done({}); };
}

// A usage round whose answers the test gives, in any order.
struct ScriptedRounds {
    QList<qint64> budgets;
    QList<std::function<void(const QList<ProviderStatus>&)>> pending;

    AppModel::UsageRound round() {
        return [this](qint64 budget, std::function<void(const QList<ProviderStatus>&)> done) {
            budgets.append(budget);
            pending.append(std::move(done));
        };
    }
};

ProviderStatus card(const QString& id, const QString& headline) {
    ProviderStatus status;
    status.id = id;
    status.headline = headline;
    return status;
}

}  // namespace

class AppModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::shared_ptr<FakeGlobalHotKey> m_hotKey;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), QStringList{"kelto"});
        m_hotKey = std::make_shared<FakeGlobalHotKey>();
        Platform::install<GlobalHotKey>(m_hotKey);
        Platform::install<GlobalInput>(std::make_shared<FakeGlobalInput>());
        Platform::install<CursorControl>(std::make_shared<FakeCursorControl>());
        Platform::install<ProcessActivities>(std::make_shared<FakeProcessActivities>());
    }

    void cleanup() {
        Platform::clear();
        m_hotKey.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void initialSettingsPage_data() {
        QTest::addColumn<QString>("stored");       // empty: nothing stored
        QTest::addColumn<QString>("environment");  // "-": not set
        QTest::addColumn<SettingsPage>("expected");
        QTest::newRow("nothing") << "" << "-" << SettingsPage::Accounts;
        QTest::newRow("stored page") << "shelf" << "-" << SettingsPage::Shelf;
        QTest::newRow("stored unknown") << "nonsense" << "-" << SettingsPage::Accounts;
        QTest::newRow("environment wins") << "shelf" << "about" << SettingsPage::About;
        QTest::newRow("unknown environment ignored") << "shelf" << "nope" << SettingsPage::Shelf;
    }

    void initialSettingsPage() {
        QFETCH(QString, stored);
        QFETCH(QString, environment);
        QFETCH(SettingsPage, expected);
        if (!stored.isEmpty())
            m_defaults->set("settingsLastPage", stored);
        const AppModel model(*m_defaults, environment == "-" ? std::nullopt : std::optional<QString>(environment));
        QCOMPARE(model.settingsPage(), std::optional<SettingsPage>(expected));
    }

    void panelSettingsFromTheStore_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<NotchPlacement>("placement");
        QTest::addColumn<std::optional<quint32>>("screen");
        QTest::addColumn<NotchTrigger>("trigger");

        QTest::newRow("nothing stored") << QVariantMap{} << NotchPlacement::Center << std::optional<quint32>()
                                        << NotchTrigger{1.0, 1.0};
        QTest::newRow("stored values")
            << QVariantMap{{"notchPlacement", "bottomLeft"}, {"notchScreenID", 42}, {"notchTriggerSpan", 0.5},
                           {"notchTriggerDepth", 0.75}}
            << NotchPlacement::BottomLeft << std::optional<quint32>(42) << NotchTrigger{0.5, 0.75};
        QTest::newRow("fractions clamped") << QVariantMap{{"notchTriggerSpan", 0.1}, {"notchTriggerDepth", 1.7}}
                                           << NotchPlacement::Center << std::optional<quint32>()
                                           << NotchTrigger{0.3, 1.0};
        QTest::newRow("unusable values")
            << QVariantMap{{"notchPlacement", "Center"}, {"notchScreenID", 0}, {"notchTriggerSpan", "0.5"}}
            << NotchPlacement::Center << std::optional<quint32>() << NotchTrigger{1.0, 1.0};
        QTest::newRow("id beyond 32 bits") << QVariantMap{{"notchScreenID", qint64(1) << 33}}
                                           << NotchPlacement::Center << std::optional<quint32>()
                                           << NotchTrigger{1.0, 1.0};
    }

    void panelSettingsFromTheStore() {
        QFETCH(QVariantMap, stored);
        QFETCH(NotchPlacement, placement);
        QFETCH(std::optional<quint32>, screen);
        QFETCH(NotchTrigger, trigger);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            m_defaults->set(it.key(), it.value());
        const AppModel model(*m_defaults, std::nullopt);
        QCOMPARE(model.notchPlacement(), placement);
        QCOMPARE(model.notchScreenId(), screen);
        QCOMPARE(model.notchTrigger(), trigger);
    }

    void panelSettingsWriteBackAsSet() {
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.setNotchPlacement(NotchPlacement::SideRight);
        model.setNotchPresentation(NotchPresentation::Island);
        model.setNotchScreenId(std::nullopt);
        model.setNotchTriggerSpan(0.1);
        QCOMPARE(m_defaults->string("notchPlacement"), std::optional<QString>("sideRight"));
        QCOMPARE(m_defaults->string("notchPresentation"), std::optional<QString>("island"));
        QCOMPARE(m_defaults->storedValue("notchScreenID"), QVariant(qint64(0)));
        QCOMPARE(m_defaults->storedValue("notchTriggerSpan"), QVariant(0.1));  // kept unclamped
        QCOMPARE(model.notchTrigger().span, 0.3);
    }

    void thePanelFollowsThePlacementAndTheHotKeyPinsIt() {
        HotKeyCombo::save(*m_defaults, HotKeyCombo{40, 0x100000, "K"});
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.start();
        NotchPanelController& panel = model.notchPanel();
        QVERIFY(panel.panel());
        QTRY_VERIFY(!panel.warmingUp());
        m_hotKey->press();
        QTRY_VERIFY(panel.chrome().pinned());
        m_hotKey->press();
        QTRY_VERIFY(!panel.chrome().pinned());
        model.setNotchPlacement(NotchPlacement::BottomLeft);
        QCOMPARE(panel.placement(), NotchPlacement::BottomLeft);
        model.setNotchTriggerDepth(0.5);
        QCOMPARE(panel.trigger().depth, 0.5);
    }

    void resettingPutsThePanelSettingsBack() {
        HotKeyCombo::save(*m_defaults, HotKeyCombo{40, 0x100000, "K"});
        m_defaults->set("notchOpenDelay", 2.0);
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.setNotchPlacement(NotchPlacement::SideLeft);
        model.setNotchScreenId(42);
        model.setNotchTriggerSpan(0.5);
        model.resetPreferences();
        QCOMPARE(model.notchPlacement(), NotchPlacement::Center);
        QCOMPARE(model.notchScreenId(), std::nullopt);
        QCOMPARE(model.notchTrigger(), NotchTrigger{});
        QVERIFY(!model.hotKey());
        QVERIFY(!m_defaults->contains("notchHotKey"));
        QCOMPARE(m_defaults->storedValue("notchOpenDelay"), QVariant());
        QCOMPARE(model.notchPanel().placement(), NotchPlacement::Center);
    }

    void theRosterIsStoredAndComposedIntoTheBoard() {
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.start();
        QVERIFY(model.providers().isEmpty());
        QSignalSpy stored(m_defaults.get(), &Defaults::changed);
        ProviderRoster roster;
        roster.set(ProviderKind::codex(), true);
        roster.set(ProviderKind::claude(), true);
        model.setProviderRoster(roster);
        QCOMPARE(ProviderRoster::load(*m_defaults), roster);
        QCOMPARE(model.providers().size(), 2);
        QCOMPARE(model.providers().first().id, roster.primary.rawValue());
        stored.clear();
        model.setProviderRoster(roster);
        QCOMPARE(stored.size(), 0);  // the same roster is neither stored nor recomposed

        model.disconnectProvider(roster.primary);
        QCOMPARE(model.providerRoster().enabled.size(), 1);
        QCOMPARE(model.providerRoster().primary, model.providerRoster().enabled.first());
        QCOMPARE(model.providers().size(), 1);
        const ProviderKind last = model.providerRoster().primary;
        model.disconnectProvider(last);
        QVERIFY(model.providerRoster().enabled.isEmpty());
        QCOMPARE(model.providerRoster().primary, last);  // the old primary stays
    }

    void readingsAskedForDuringARoundFollowIt() {
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        roster.save(*m_defaults);
        AppModel model(*m_defaults, std::nullopt);
        ScriptedRounds rounds;
        model.setUsageRound(rounds.round());
        model.refreshProviders(false);
        model.setClaudeTokenBudget(1000);  // asked for while the first round runs
        model.refreshProviders(false);
        QCOMPARE(rounds.pending.size(), 1);
        rounds.pending[0]({card("claude", "90 %")});
        QCOMPARE(model.providers().first().headline, QStringLiteral("90 %"));
        QCOMPARE(rounds.budgets, QList<qint64>({0, 1000}));  // one more round, with the new budget
        rounds.pending[1]({card("claude", "20 %")});
        QCOMPARE(model.providers().first().headline, QStringLiteral("20 %"));
        QCOMPARE(rounds.pending.size(), 2);
        QVERIFY(model.providerReadAt().isValid());

        model.refreshProviders(true);  // readings exist: only a recomposition
        QCOMPARE(rounds.pending.size(), 2);
    }

    void theTokenBudgetReadsAnewOnlyWhenItChanges() {
        AppModel model(*m_defaults, std::nullopt);
        ScriptedRounds rounds;
        model.setUsageRound(rounds.round());
        QCOMPARE(model.claudeTokenBudget(), 0);
        model.setClaudeTokenBudget(0);
        QVERIFY(rounds.budgets.isEmpty());
        model.setClaudeTokenBudget(500000);
        QCOMPARE(rounds.budgets, QList<qint64>{500000});
        QCOMPARE(m_defaults->integer("claudeTokenBudget"), 500000);
        model.setClaudeTokenBudget(500000);
        QCOMPARE(rounds.budgets.size(), 1);
        QCOMPARE(AppModel(*m_defaults, std::nullopt).claudeTokenBudget(), 500000);
    }

    void theUpdateLoopFollowsItsInterval() {
        AppModel model(*m_defaults, std::nullopt);
        ScriptedRounds rounds;
        model.setUsageRound(rounds.round());
        model.beginProviderUpdates(0.05);  // never read: the first round at once
        QTRY_COMPARE_WITH_TIMEOUT(rounds.pending.size(), 1, 1000);
        model.beginProviderUpdates(0.05);  // the same interval keeps the loop
        QTest::qWait(200);
        QCOMPARE(rounds.pending.size(), 1);  // the loop waits for its round
        rounds.pending[0]({});
        QTRY_COMPARE_WITH_TIMEOUT(rounds.pending.size(), 2, 1000);
        rounds.pending[1]({});

        // Just read: a new loop waits at least 0.6 s before its first round.
        model.beginProviderUpdates(0.1);
        QTest::qWait(400);
        QCOMPARE(rounds.pending.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(rounds.pending.size(), 3, 2000);

        model.stopProviderUpdates();
        QCOMPARE(model.providerInterval(), 0.0);
        rounds.pending[2]({});  // a round finishing after the stop starts no other
        QTest::qWait(300);
        QCOMPARE(rounds.pending.size(), 3);
    }

    void theChatProviderStaysOneThatIsSwitchedOn_data() {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<QString>("expected");  // empty: nothing stored afterwards
        QTest::newRow("stored one switched off") << QStringList{"codex"} << "claude" << "codex";
        QTest::newRow("stored one switched on") << QStringList{"claude", "codex"} << "codex" << "codex";
        QTest::newRow("nothing stored") << QStringList{"codex", "claude"} << "" << "claude";
        QTest::newRow("unknown id") << QStringList{"claude"} << "gone" << "claude";
        QTest::newRow("no chat provider on") << QStringList{"grok"} << "codex" << "codex";
        QTest::newRow("nothing on") << QStringList{} << "" << "";
    }

    void theChatProviderStaysOneThatIsSwitchedOn() {
        QFETCH(QStringList, enabled);
        QFETCH(QString, stored);
        ProviderRoster roster;
        for (const QString& id : enabled)
            roster.set(*ProviderKind::fromRaw(id), true);
        roster.save(*m_defaults);
        if (!stored.isEmpty())
            m_defaults->set("notchChatProvider", stored);
        AppModel model(*m_defaults, std::nullopt);
        model.syncChatProvider();
        QFETCH(QString, expected);
        QCOMPARE(m_defaults->string("notchChatProvider").value_or(QString()), expected);
    }

    void disconnectingTheChatProviderMovesTheChat() {
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        roster.set(ProviderKind::codex(), true);
        roster.save(*m_defaults);
        m_defaults->set("notchChatProvider", QStringLiteral("codex"));
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.disconnectProvider(ProviderKind::codex());
        QCOMPARE(m_defaults->string("notchChatProvider"), std::optional<QString>("claude"));
    }

    void showSettingsKeepsOrStoresThePage() {
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.showSettings(SettingsPage::Chat);
        SettingsWindow* window = model.settingsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("kelto – Einstellungen"));
        QCOMPARE(window->page(), SettingsPage::Chat);
        QCOMPARE(m_defaults->string("settingsLastPage"), std::optional<QString>("chat"));

        window->close();
        model.showSettings(std::nullopt);
        QCOMPARE(model.settingsWindow(), window);  // the same window, kept
        QVERIFY(window->isVisible());
        QCOMPARE(window->page(), SettingsPage::Chat);

        Q_EMIT window->pageChosen(SettingsPage::Keyboard);
        QCOMPARE(m_defaults->string("settingsLastPage"), std::optional<QString>("keyboard"));
    }

    void startRunsOnceAndRegistersTheHotKey() {
        const HotKeyCombo combo{40, 0x100000 | 0x20000, "K"};
        HotKeyCombo::save(*m_defaults, combo);
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.start();
        model.start();
        QCOMPARE(m_hotKey->requests(), QList<HotKeyCombo>{combo});
        model.setHotKey(std::nullopt);
        QVERIFY(!m_hotKey->registered());
        QVERIFY(!m_defaults->contains("notchHotKey"));
    }

    void theStatusObjectFollowsTheModelAfterAQuietSpell() {
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.start();
        model.start();
        QCOMPARE(model.notchModel().edge(), NotchEdge::Top);
        QSignalSpy edge(&model.notchModel(), &NotchModel::edgeChanged);
        QSignalSpy trigger(&model.notchModel(), &NotchModel::triggerChanged);

        model.setNotchPlacement(NotchPlacement::Bottom);
        model.setNotchPlacement(NotchPlacement::SideRight);
        model.setNotchTriggerSpan(0.5);
        QCOMPARE(edge.count(), 0);
        QTRY_COMPARE(edge.count(), 1);
        QCOMPARE(model.notchModel().edge(), NotchEdge::Trailing);
        QCOMPARE(trigger.count(), 1);
        QCOMPARE(model.notchModel().trigger().span, 0.5);
    }

    void onboardingEndings_data() {
        QTest::addColumn<QString>("ending");  // button name, or "close"
        QTest::addColumn<bool>("doneStored");
        QTest::newRow("finish") << "finish" << true;
        QTest::newRow("later") << "later" << true;
        QTest::newRow("close button") << "close" << false;
    }

    void onboardingEndings() {
        QFETCH(QString, ending);
        QFETCH(bool, doneStored);
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.showOnboarding();
        OnboardingWindow* window = model.onboardingWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(!model.started());
        if (ending == "close")
            window->close();
        else
            window->findChild<QPushButton*>(ending)->click();
        QVERIFY(model.started());
        QVERIFY(!window->isVisible());
        QCOMPARE(m_defaults->boolean("keltoOnboardingDone"), doneStored);

        model.showOnboarding();
        QCOMPARE(model.onboardingWindow(), window);
    }

    void launchAtLoginFollowsTheAutostartEntry() {
        Platform::install<LoginItem>(std::make_shared<LinuxLoginItem>("/usr/bin/kelto"));
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        QSignalSpy changed(&model, &AppModel::launchesAtLoginChanged);
        QVERIFY(!model.launchesAtLogin());
        model.setLaunchesAtLogin(true);
        QVERIFY(model.launchesAtLogin());
        QVERIFY(QFile::exists(m_home->configHome() + "/autostart/kelto.desktop"));
        model.setLaunchesAtLogin(false);
        QVERIFY(!model.launchesAtLogin());
        QCOMPARE(changed.count(), 2);
    }

    void reopenPrefersAVisibleOnboarding() {
        AppModel model(*m_defaults, std::nullopt);
        model.setUsageRound(quietRound());
        model.showOnboarding();
        model.reopen();
        QVERIFY(!model.settingsWindow());
        model.onboardingWindow()->close();
        model.reopen();
        QVERIFY(model.settingsWindow() && model.settingsWindow()->isVisible());
    }
};

KELTO_TEST(AppModelTest)
#include "AppModelTest.moc"
