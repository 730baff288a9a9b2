#include "app/AppModel.h"
#include "core/Defaults.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/NotchModel.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacementSettings.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderRoster.h"
#include "model/shelf/NotchShelf.h"
#include "model/usage/UsageRefresh.h"
#include "platform/linux/LinuxLoginItem.h"
#include "support/PanelFixture.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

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

// The application model over fake platform services on a manual clock; the
// panel's window is a made-up one.
class AppModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ServicesFixture> m_fixture;

    Defaults& defaults() { return m_fixture->defaults(); }
    FakeGlobalHotKey& hotKey() { return m_fixture->fakes().globalHotKey(); }

    AppModel& model(const AppModel::UsageRound& round = test::ServicesFixture::quietUsageRound()) {
        AppModel& model = m_fixture->services().model();
        model.setUsageRound(round);
        model.setPanelWindowFactory([this](NotchPanelController&) {
            return std::make_unique<test::FakePanelWindow>(m_fixture->fakes().applicationWindows(), 0x5a1);
        });
        return model;
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::ServicesFixture>(); }

    void cleanup() { m_fixture.reset(); }

    void thePanelFollowsThePlacementAndTheHotKeyPinsIt() {
        HotKeyCombo::save(defaults(), HotKeyCombo{40, 0x100000, "K"});
        AppModel& model = this->model();
        model.start();
        NotchPanelController& panel = model.notchPanel();
        QVERIFY(panel.panel());
        QTRY_VERIFY(!panel.hover().warmingUp());
        hotKey().press();
        QTRY_VERIFY(panel.chrome().card().pinned());
        hotKey().press();
        QTRY_VERIFY(!panel.chrome().card().pinned());
        model.placement().setPlacement(NotchPlacement::BottomLeft);
        QCOMPARE(panel.placement().place(), NotchPlacement::BottomLeft);
        model.placement().setTriggerDepth(0.5);
        QCOMPARE(panel.placement().trigger().depth, 0.5);
    }

    void resettingPutsThePanelSettingsBack() {
        HotKeyCombo::save(defaults(), HotKeyCombo{40, 0x100000, "K"});
        RawDefaults(defaults()).set("notchOpenDelay", 2.0);
        AppModel& model = this->model();
        model.placement().setPlacement(NotchPlacement::SideLeft);
        model.placement().setScreenId(42);
        model.placement().setTriggerSpan(0.5);
        model.resetPreferences();
        QCOMPARE(model.placement().placement(), NotchPlacement::Center);
        QCOMPARE(model.placement().screenId(), std::nullopt);
        QCOMPARE(model.placement().trigger(), NotchTrigger{});
        QVERIFY(!model.hotKey());
        QVERIFY(!RawDefaults(defaults()).contains("notchHotKey"));
        QCOMPARE(RawDefaults(defaults()).storedValue("notchOpenDelay"), QVariant());
        QCOMPARE(model.notchPanel().placement().place(), NotchPlacement::Center);
    }

    void theRosterIsStoredAndComposedIntoTheBoard() {
        AppModel& model = this->model();
        model.start();
        QVERIFY(model.providers().isEmpty());
        QSignalSpy stored(&defaults(), &Defaults::changed);
        ProviderRoster roster;
        roster.set(ProviderKind::codex(), true);
        roster.set(ProviderKind::claude(), true);
        model.setProviderRoster(roster);
        QCOMPARE(ProviderRoster::load(defaults()), roster);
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

    void aStoredUserDefinedProviderOutlivesTheLaunch() {
        const QString folder = QDir(m_fixture->home().home()).relativeFilePath(ProviderRegistry::folder());
        m_fixture->home().writeFile(folder + "/acme.json", R"({"id": "acme", "name": "Acme Agent"})");
        ProviderSettings::enabled.set(defaults(), {"codex", "acme"});
        ProviderSettings::primary.set(defaults(), "acme");

        AppModel& model = this->model();
        model.start();
        QCOMPARE(model.providerRoster().primary.rawValue(), QStringLiteral("acme"));
        QTRY_COMPARE(model.providers().size(), 2);
        QCOMPARE(model.providers().first().id, QStringLiteral("acme"));
        ProviderRoster roster = model.providerRoster();
        roster.set(ProviderKind::claude(), true);
        model.setProviderRoster(roster);
        QStringList stored = ProviderSettings::enabled.value(defaults()).value_or(QStringList());
        stored.sort();
        QCOMPARE(stored, QStringList({"acme", "claude", "codex"}));
    }

    // A password manager that was in front only between two looks at the
    // clipboard still keeps its copy out of the history and off the shelf.
    void aCopyFromAPasswordManagerBrieflyInFrontIsLeftAlone() {
        FakePlatform& fakes = m_fixture->fakes();
        FakeProcessTable::Process keeper;
        keeper.executable = "/usr/bin/keepassxc";
        fakes.processTable().add(77, keeper);
        fakes.appDirectory().setProgram("keepassxc", {"KeePassXC", "org.keepassxc.KeePassXC.desktop"});
        AppModel& model = this->model();
        model.start();
        m_fixture->services().clipboard().setEnabled(true);
        bool shelfAsked = false;
        m_fixture->services().shelf().setShelfShown([&shelfAsked] {
            shelfAsked = true;
            return true;
        });

        fakes.windowFocus().setActiveProcessId(77);
        fakes.windowFocus().setActiveWindow(0x77);
        fakes.windowFocus().setActiveProcessId(0);
        fakes.windowFocus().setActiveWindow(0);
        fakes.pasteboard().copyText("secret");
        m_fixture->services().clipboard().watch().poll();
        m_fixture->services().shelf().checkClipboardNow();
        QVERIFY(m_fixture->services().clipboard().entries().isEmpty());
        QVERIFY(!shelfAsked);

        fakes.pasteboard().copyText("plain");
        m_fixture->services().clipboard().watch().poll();
        m_fixture->services().shelf().checkClipboardNow();
        QTRY_COMPARE(m_fixture->services().clipboard().entries().size(), 1);
        QVERIFY(shelfAsked);
    }

    void readingsAskedForDuringARoundFollowIt() {
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        roster.save(defaults());
        ScriptedRounds rounds;
        AppModel& model = this->model(rounds.round());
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
        QVERIFY(model.usage().readAt().isValid());

        model.refreshProviders(true);  // readings exist: only a recomposition
        QCOMPARE(rounds.pending.size(), 2);
    }

    void theTokenBudgetReadsAnewOnlyWhenItChanges() {
        ScriptedRounds rounds;
        AppModel& model = this->model(rounds.round());
        QCOMPARE(model.claudeTokenBudget(), 0);
        model.setClaudeTokenBudget(0);
        QVERIFY(rounds.budgets.isEmpty());
        model.setClaudeTokenBudget(500000);
        QCOMPARE(rounds.budgets, QList<qint64>{500000});
        QCOMPARE(RawDefaults(defaults()).integer("claudeTokenBudget"), 500000);
        model.setClaudeTokenBudget(500000);
        QCOMPARE(rounds.budgets.size(), 1);

        QCOMPARE(AppModel(m_fixture->services()).claudeTokenBudget(), 500000);
    }

    // The loop runs on the services' clock: here virtual time.
    void theUpdateLoopFollowsItsInterval() {
        ScriptedRounds rounds;
        AppModel& model = this->model(rounds.round());
        ManualClock& clock = m_fixture->clock();
        UsageRefresh& usage = model.usage();
        usage.begin(0.05);  // never read: the first round at once
        clock.advance(0);
        QCOMPARE(rounds.pending.size(), 1);
        usage.begin(0.05);  // the same interval keeps the loop
        clock.advance(0.2);
        QCOMPARE(rounds.pending.size(), 1);  // the loop waits for its round
        rounds.pending[0]({});
        clock.advance(0.1);
        QCOMPARE(rounds.pending.size(), 2);
        rounds.pending[1]({});

        // Just read: a new loop waits at least 0.6 s before its first round.
        usage.begin(0.1);
        clock.advance(0.4);
        QCOMPARE(rounds.pending.size(), 2);
        clock.advance(0.3);
        QCOMPARE(rounds.pending.size(), 3);

        usage.stop();
        QCOMPARE(usage.interval(), 0.0);
        rounds.pending[2]({});  // a round finishing after the stop starts no other
        clock.advance(0.3);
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
        roster.save(defaults());
        if (!stored.isEmpty())
            RawDefaults(defaults()).set("notchChatProvider", stored);
        AppModel& model = this->model();
        model.syncChatProvider();
        QFETCH(QString, expected);
        QCOMPARE(RawDefaults(defaults()).string("notchChatProvider").value_or(QString()), expected);
    }

    void disconnectingTheChatProviderMovesTheChat() {
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        roster.set(ProviderKind::codex(), true);
        roster.save(defaults());
        RawDefaults(defaults()).set("notchChatProvider", QStringLiteral("codex"));
        AppModel& model = this->model();
        model.disconnectProvider(ProviderKind::codex());
        QCOMPARE(RawDefaults(defaults()).string("notchChatProvider"), std::optional<QString>("claude"));
    }

    void startRunsOnceAndRegistersTheHotKey() {
        const HotKeyCombo combo{40, 0x100000 | 0x20000, "K"};
        HotKeyCombo::save(defaults(), combo);
        AppModel& model = this->model();
        model.start();
        model.start();
        // The panel's window comes first; what it does not draw follows on
        // the event loop's next turn.
        QVERIFY(model.notchPanel().panel());
        QVERIFY(hotKey().requests().isEmpty());
        QTRY_COMPARE(hotKey().requests(), QList<HotKeyCombo>{combo});
        model.setHotKey(std::nullopt);
        QVERIFY(!hotKey().registered());
        QVERIFY(!RawDefaults(defaults()).contains("notchHotKey"));
    }

    void theStatusObjectFollowsTheModelAfterAQuietSpell() {
        AppModel& model = this->model();
        model.start();
        model.start();
        QCOMPARE(m_fixture->services().notchModel().edge(), NotchEdge::Top);
        QSignalSpy edge(&m_fixture->services().notchModel(), &NotchModel::edgeChanged);
        QSignalSpy trigger(&m_fixture->services().notchModel(), &NotchModel::triggerChanged);

        model.placement().setPlacement(NotchPlacement::Bottom);
        model.placement().setPlacement(NotchPlacement::SideRight);
        model.placement().setTriggerSpan(0.5);
        QCOMPARE(edge.count(), 0);
        QTRY_COMPARE(edge.count(), 1);
        QCOMPARE(m_fixture->services().notchModel().edge(), NotchEdge::Trailing);
        QCOMPARE(trigger.count(), 1);
        QCOMPARE(m_fixture->services().notchModel().trigger().span, 0.5);
    }

    // The agents widget offers the sizes for one provider exactly while the
    // status model shows one; the page store and its editor follow at once.
    void theWidgetOffersFollowTheProvidersShown() {
        AppServices& services = m_fixture->services();
        const QList<WidgetSize> everySize = allCases<WidgetSize>();
        const QList<WidgetSize> oneProvider{WidgetSize::Icon, WidgetSize::HalfSmall, WidgetSize::TallHalf};
        QCOMPARE(services.pageEditing().offers().sizes(NotchWidget::Agents), everySize);

        ProviderStatus claude;
        claude.id = QStringLiteral("claude");
        ProviderStatus codex;
        codex.id = QStringLiteral("codex");
        NotchModelSource source;
        source.providers = {claude};
        services.notchModel().sync(source);
        QCOMPARE(services.pageEditing().offers().sizes(NotchWidget::Agents), oneProvider);
        QCOMPARE(services.pages().offers().defaultSize(NotchWidget::Agents), WidgetSize::HalfSmall);

        source.providers = {claude, codex};
        services.notchModel().sync(source);
        QCOMPARE(services.pageEditing().offers().sizes(NotchWidget::Agents), everySize);
        QCOMPARE(services.pages().offers().defaultSize(NotchWidget::Agents), WidgetSize::Large);
    }

    void launchAtLoginFollowsTheAutostartEntry() {
        m_fixture->fakes().services().loginItem = std::make_unique<LinuxLoginItem>("/usr/bin/kelto");
        AppModel& model = this->model();
        QSignalSpy changed(&model, &AppModel::launchesAtLoginChanged);
        QVERIFY(!model.launchesAtLogin());
        model.setLaunchesAtLogin(true);
        QVERIFY(model.launchesAtLogin());
        QVERIFY(QFile::exists(m_fixture->home().configHome() + "/autostart/kelto.desktop"));
        model.setLaunchesAtLogin(false);
        QVERIFY(!model.launchesAtLogin());
        QCOMPARE(changed.count(), 2);
    }
};

KELTO_TEST(AppModelTest)
#include "AppModelTest.moc"
