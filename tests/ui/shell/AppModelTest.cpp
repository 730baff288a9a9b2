/*
 * Runs the application's services against fake platform parts and checks how a change in one place
 * reaches the others: placement and hot key to the panel, the provider roster to the board and the
 * chat, readings to the cards, the clipboard to history and shelf. Settings a test needs from the
 * start are stored first, then the services are fetched and, where the test calls for it, the
 * start sequence is run. Some effects are immediate and compared directly; others arrive through
 * the event loop and are waited for. Usage rounds can be scripted, so that a test decides when
 * each one is answered. Each test gets a fresh fixture, so stored settings do not carry over.
 */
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
    // The token budget each round was started with, in starting order.
    QList<qint64> budgets;
    // One answer function for each round started. Entries stay after they are called, so the index
    // is the number of the round and the size tells how many rounds have ever begun.
    QList<std::function<void(const QList<ProviderStatus>&)>> pending;

    // The function returned holds a pointer to this object, which therefore has to stay alive and
    // in place for as long as rounds can be started.
    ProviderBoardModel::UsageRound round() {
        return [this](qint64 budget, std::function<void(const QList<ProviderStatus>&)> done) {
            budgets.append(budget);
            pending.append(std::move(done));
        };
    }
};

// Fills in just what the board tests compare and leaves the other fields at their defaults.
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

    // The services with `round` as the usage round and a made-up panel window.
    AppServices& app(const ProviderBoardModel::UsageRound& round = test::ServicesFixture::quietUsageRound()) {
        AppServices& services = m_fixture->services();
        services.providerBoard().setUsageRound(round);
        services.startSequence().setPanelWindowFactory([this](NotchPanelController&) {
            return std::make_unique<test::FakePanelWindow>(m_fixture->fakes().applicationWindows(), 0x5a1);
        });
        return services;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so each row starts with a
    // new fixture and its own settings.
    void init() { m_fixture = std::make_unique<test::ServicesFixture>(); }

    void cleanup() { m_fixture.reset(); }

    void thePanelFollowsThePlacementAndTheHotKeyPinsIt() {
        // Stored before the start, because the start sequence takes the combination to register
        // from the settings.
        HotKeyCombo::save(defaults(), HotKeyCombo{40, 0x100000, "K"});
        // The method is named through this because the new variable has the same name and already
        // hides it in its own initialiser.
        AppServices& app = this->app();
        app.startSequence().start();
        NotchPanelController& panel = app.notchPanel();
        QVERIFY(panel.panel());
        // The first press waits until the hover has warmed up, so that the pin is asked of a panel
        // that is ready.
        QTRY_VERIFY(!panel.hover().warmingUp());
        hotKey().press();
        QTRY_VERIFY(panel.chrome().card().pinned());
        // The same key works both ways: the first press pins the card and the second lets it go.
        hotKey().press();
        QTRY_VERIFY(!panel.chrome().card().pinned());
        app.placement().setPlacement(NotchPlacement::BottomLeft);
        // Unlike the pin, placement and trigger reach the panel within the call, so they are
        // compared without waiting.
        QCOMPARE(panel.placement().place(), NotchPlacement::BottomLeft);
        app.placement().setTriggerDepth(0.5);
        QCOMPARE(panel.placement().trigger().depth, 0.5);
    }

    void resettingPutsThePanelSettingsBack() {
        HotKeyCombo::save(defaults(), HotKeyCombo{40, 0x100000, "K"});
        // Written past the typed settings, so the reset is also tested on a value that none of the
        // objects used here has set itself.
        RawDefaults(defaults()).set("notchOpenDelay", 2.0);
        AppServices& app = this->app();
        app.placement().setPlacement(NotchPlacement::SideLeft);
        app.placement().setScreenId(42);
        app.placement().setTriggerSpan(0.5);
        // The start sequence was not run in this test, so the reset and the panel's placement have
        // to work without a shown panel.
        app.model().resetPreferences();
        QCOMPARE(app.placement().placement(), NotchPlacement::Center);
        QCOMPARE(app.placement().screenId(), std::nullopt);
        QCOMPARE(app.placement().trigger(), NotchTrigger{});
        QVERIFY(!app.model().hotKey());
        QVERIFY(!RawDefaults(defaults()).contains("notchHotKey"));
        // The stored value itself is gone, not overwritten with the default, so a default changed
        // later would still take effect.
        QCOMPARE(RawDefaults(defaults()).storedValue("notchOpenDelay"), QVariant());
        QCOMPARE(app.notchPanel().placement().place(), NotchPlacement::Center);
    }

    void theRosterIsStoredAndComposedIntoTheBoard() {
        AppServices& app = this->app();
        app.startSequence().start();
        QVERIFY(app.providerBoard().providers().isEmpty());
        // Watches the settings store, so a second write of the same roster would show up as a
        // signal.
        QSignalSpy stored(&defaults(), &Defaults::changed);
        ProviderRoster roster;
        roster.set(ProviderKind::codex(), true);
        roster.set(ProviderKind::claude(), true);
        app.providerBoard().setProviderRoster(roster);
        QCOMPARE(ProviderRoster::load(defaults()), roster);
        QCOMPARE(app.providerBoard().providers().size(), 2);
        // The primary provider's card comes first. The test asks the roster which one that is
        // instead of relying on the order in which the two were switched on.
        QCOMPARE(app.providerBoard().providers().first().id, roster.primary.rawValue());
        // Forgets the signals of the first store, so that the count below belongs to the repeated
        // call alone.
        stored.clear();
        app.providerBoard().setProviderRoster(roster);
        QCOMPARE(stored.size(), 0);  // the same roster is neither stored nor recomposed

        app.providerBoard().disconnectProvider(roster.primary);
        QCOMPARE(app.providerBoard().providerRoster().enabled.size(), 1);
        // Disconnecting the primary hands its place to a provider that is still switched on, here
        // the only one left.
        QCOMPARE(app.providerBoard().providerRoster().primary, app.providerBoard().providerRoster().enabled.first());
        QCOMPARE(app.providerBoard().providers().size(), 1);
        const ProviderKind last = app.providerBoard().providerRoster().primary;
        app.providerBoard().disconnectProvider(last);
        QVERIFY(app.providerBoard().providerRoster().enabled.isEmpty());
        // The primary can thus name a provider that is switched off, so code that reads it has to
        // look at the enabled list as well.
        QCOMPARE(app.providerBoard().providerRoster().primary, last);  // the old primary stays
    }

    void aStoredUserDefinedProviderOutlivesTheLaunch() {
        // The registry gives an absolute folder, while the test home writes files by a path
        // relative to itself.
        const QString folder = QDir(m_fixture->home().home()).relativeFilePath(ProviderRegistry::folder());
        m_fixture->home().writeFile(folder + "/acme.json", R"({"id": "acme", "name": "Acme Agent"})");
        // The ids are stored as plain text before the services are fetched, as an earlier run
        // would have left them.
        ProviderSettings::enabled.set(defaults(), {"codex", "acme"});
        ProviderSettings::primary.set(defaults(), "acme");

        AppServices& app = this->app();
        app.startSequence().start();
        QCOMPARE(app.providerBoard().providerRoster().primary.rawValue(), QStringLiteral("acme"));
        // Waited for, because the cards need not be complete when the start returns; the primary
        // in the roster is right at once.
        QTRY_COMPARE(app.providerBoard().providers().size(), 2);
        QCOMPARE(app.providerBoard().providers().first().id, QStringLiteral("acme"));
        // Starts from the loaded roster and adds one provider. If loading had dropped the id that
        // is not built in, saving here would wipe it from the settings for good.
        ProviderRoster roster = app.providerBoard().providerRoster();
        roster.set(ProviderKind::claude(), true);
        app.providerBoard().setProviderRoster(roster);
        QStringList stored = ProviderSettings::enabled.value(defaults()).value_or(QStringList());
        // Sorted because only the set of ids matters here, not the order in which they are stored.
        stored.sort();
        QCOMPARE(stored, QStringList({"acme", "claude", "codex"}));
    }

    // A password manager that was in front only between two looks at the
    // clipboard still keeps its copy out of the history and off the shelf.
    void aCopyFromAPasswordManagerBrieflyInFrontIsLeftAlone() {
        FakePlatform& fakes = m_fixture->fakes();
        FakeProcessTable::Process keeper;
        keeper.executable = "/usr/bin/keepassxc";
        // The process id ties the parts together: the focus reports 77, the process table turns
        // that into the executable, and the directory knows the program by its name.
        fakes.processTable().add(77, keeper);
        fakes.appDirectory().setProgram("keepassxc", {"KeePassXC", "org.keepassxc.KeePassXC.desktop"});
        AppServices& app = this->app();
        app.startSequence().start();
        m_fixture->services().clipboard().setEnabled(true);
        // Turns true as soon as the shelf asks whether it is shown, which tells a shelf that left
        // the copy alone early from one that went on to consider it.
        bool shelfAsked = false;
        m_fixture->services().shelf().setShelfShown([&shelfAsked] {
            shelfAsked = true;
            return true;
        });

        // The manager comes to the front and leaves again before anything looks at the clipboard.
        // When the poll runs no window is active, so a check of the current window alone would let
        // the copy through.
        fakes.windowFocus().setActiveProcessId(77);
        fakes.windowFocus().setActiveWindow(0x77);
        fakes.windowFocus().setActiveProcessId(0);
        fakes.windowFocus().setActiveWindow(0);
        fakes.pasteboard().copyText("secret");
        m_fixture->services().clipboard().watch().poll();
        m_fixture->services().shelf().checkClipboardNow();
        QVERIFY(m_fixture->services().clipboard().entries().isEmpty());
        // The shelf does not even get as far as asking whether it is shown, so the copy is turned
        // away before that question.
        QVERIFY(!shelfAsked);

        // The next copy, with no manager in front since the last look, goes through. The visit to
        // the front therefore bars one copy and not the ones that follow.
        fakes.pasteboard().copyText("plain");
        m_fixture->services().clipboard().watch().poll();
        m_fixture->services().shelf().checkClipboardNow();
        QTRY_COMPARE(m_fixture->services().clipboard().entries().size(), 1);
        QVERIFY(shelfAsked);
    }

    void readingsAskedForDuringARoundFollowIt() {
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        // Saved before the services are fetched, so the board starts with the one provider whose
        // cards the rounds deliver.
        roster.save(defaults());
        ScriptedRounds rounds;
        AppServices& app = this->app(rounds.round());
        // Starts the first round, with the budget still at 0; it stays open until its answer is
        // called.
        app.providerBoard().refreshProviders(false);
        app.providerBoard().setClaudeTokenBudget(1000);  // asked for while the first round runs
        app.providerBoard().refreshProviders(false);
        // The new budget and the second request both fall into the open round. Neither starts a
        // round of its own, and both are served by a single one afterwards.
        QCOMPARE(rounds.pending.size(), 1);
        // The answer does two things in one call: it puts the card on the board and starts the
        // round that was asked for meanwhile.
        rounds.pending[0]({card("claude", "90 %")});
        QCOMPARE(app.providerBoard().providers().first().headline, QStringLiteral("90 %"));
        QCOMPARE(rounds.budgets, QList<qint64>({0, 1000}));  // one more round, with the new budget
        rounds.pending[1]({card("claude", "20 %")});
        QCOMPARE(app.providerBoard().providers().first().headline, QStringLiteral("20 %"));
        // Nothing was asked for during the second round, so its end starts no third one.
        QCOMPARE(rounds.pending.size(), 2);
        QVERIFY(app.providerBoard().usage().readAt().isValid());

        app.providerBoard().refreshProviders(true);  // readings exist: only a recomposition
        QCOMPARE(rounds.pending.size(), 2);
    }

    void theTokenBudgetReadsAnewOnlyWhenItChanges() {
        ScriptedRounds rounds;
        AppServices& app = this->app(rounds.round());
        QCOMPARE(app.providerBoard().claudeTokenBudget(), 0);
        app.providerBoard().setClaudeTokenBudget(0);
        // Zero is already the value in force, so setting it is no change and costs no reading.
        QVERIFY(rounds.budgets.isEmpty());
        app.providerBoard().setClaudeTokenBudget(500000);
        // A real change stores the value and starts a round with it at once, without a separate
        // request to refresh.
        QCOMPARE(rounds.budgets, QList<qint64>{500000});
        QCOMPARE(RawDefaults(defaults()).integer("claudeTokenBudget"), 500000);
        app.providerBoard().setClaudeTokenBudget(500000);
        QCOMPARE(rounds.budgets.size(), 1);

        // A second board on the same settings stands for the next launch: it has to find the
        // budget in the store, as it shares no state with the first.
        const ProviderBoardModel fresh({app.defaults(), app.clock(), app.claudeUsage(), app.usageSources(),
                                        app.usagePool(), app.accounts(), app.providerIcons()});
        QCOMPARE(fresh.claudeTokenBudget(), 500000);
    }

    // The loop runs on the services' clock: here virtual time.
    void theUpdateLoopFollowsItsInterval() {
        ScriptedRounds rounds;
        AppServices& app = this->app(rounds.round());
        ManualClock& clock = m_fixture->clock();
        UsageRefresh& usage = app.providerBoard().usage();
        // The interval is in seconds of the manual clock, so no real time passes in this test.
        usage.begin(0.05);  // never read: the first round at once
        // Advancing by nothing runs what is due now, which is enough for the first round of a loop
        // that has never read.
        clock.advance(0);
        QCOMPARE(rounds.pending.size(), 1);
        usage.begin(0.05);  // the same interval keeps the loop
        // Four intervals of 0.05 s go by while the first round is open. Still only one round has
        // begun, so a slow answer does not make rounds pile up.
        clock.advance(0.2);
        QCOMPARE(rounds.pending.size(), 1);  // the loop waits for its round
        // An empty answer ends the round just as well, and the wait for the next one can begin.
        rounds.pending[0]({});
        clock.advance(0.1);
        QCOMPARE(rounds.pending.size(), 2);
        rounds.pending[1]({});

        // Just read: a new loop waits at least 0.6 s before its first round.
        usage.begin(0.1);
        clock.advance(0.4);
        // After 0.4 s the 0.6 s have not passed; with the next 0.3 s the total is 0.7 s and the
        // third round starts.
        QCOMPARE(rounds.pending.size(), 2);
        clock.advance(0.3);
        QCOMPARE(rounds.pending.size(), 3);

        // The stop comes while the third round is still open, so its answer arrives at a loop that
        // is no longer there.
        usage.stop();
        QCOMPARE(usage.interval(), 0.0);
        rounds.pending[2]({});  // a round finishing after the stop starts no other
        clock.advance(0.3);
        // Three intervals of the stopped loop have gone by and the count is still 3.
        QCOMPARE(rounds.pending.size(), 3);
    }

    void theChatProviderStaysOneThatIsSwitchedOn_data() {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<QString>("expected");  // empty: nothing stored afterwards
        QTest::newRow("stored one switched off") << QStringList{"codex"} << "claude" << "codex";
        QTest::newRow("stored one switched on") << QStringList{"claude", "codex"} << "codex" << "codex";
        // The choice does not follow the order in the row: codex is switched on first, yet claude
        // is taken.
        QTest::newRow("nothing stored") << QStringList{"codex", "claude"} << "" << "claude";
        QTest::newRow("unknown id") << QStringList{"claude"} << "gone" << "claude";
        // With no provider on that can chat, the stored choice is left as it was, although that
        // provider is switched off itself.
        QTest::newRow("no chat provider on") << QStringList{"grok"} << "codex" << "codex";
        QTest::newRow("nothing on") << QStringList{} << "" << "";
    }

    void theChatProviderStaysOneThatIsSwitchedOn() {
        QFETCH(QStringList, enabled);
        QFETCH(QString, stored);
        ProviderRoster roster;
        // The ids switched on have to be known ones, as the result of the lookup is used
        // unchecked; an unknown id belongs in the stored column only.
        for (const QString& id : enabled)
            roster.set(*ProviderKind::fromRaw(id), true);
        roster.save(defaults());
        if (!stored.isEmpty())
            RawDefaults(defaults()).set("notchChatProvider", stored);
        AppServices& app = this->app();
        app.providerBoard().syncChatProvider();
        QFETCH(QString, expected);
        QCOMPARE(RawDefaults(defaults()).string("notchChatProvider").value_or(QString()), expected);
    }

    void disconnectingTheChatProviderMovesTheChat() {
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        roster.set(ProviderKind::codex(), true);
        roster.save(defaults());
        RawDefaults(defaults()).set("notchChatProvider", QStringLiteral("codex"));
        AppServices& app = this->app();
        app.providerBoard().disconnectProvider(ProviderKind::codex());
        // Disconnecting is enough: the stored chat provider moves to the one still on without a
        // separate call to bring it in line.
        QCOMPARE(RawDefaults(defaults()).string("notchChatProvider"), std::optional<QString>("claude"));
    }

    void startRunsOnceAndRegistersTheHotKey() {
        const HotKeyCombo combo{40, 0x100000 | 0x20000, "K"};
        HotKeyCombo::save(defaults(), combo);
        AppServices& app = this->app();
        app.startSequence().start();
        // The second start has to do nothing. A repeated registration would appear as a second
        // entry in the list of requests below.
        app.startSequence().start();
        // The panel's window comes first; what it does not draw follows on
        // the event loop's next turn.
        QVERIFY(app.notchPanel().panel());
        // Checked before the event loop has had a turn, so this pins the order: first the window,
        // then the key.
        QVERIFY(hotKey().requests().isEmpty());
        QTRY_COMPARE(hotKey().requests(), QList<HotKeyCombo>{combo});
        app.model().setHotKey(std::nullopt);
        // Clearing the combination releases the key at the platform and removes it from the
        // settings, so it does not come back with the next start.
        QVERIFY(!hotKey().registered());
        QVERIFY(!RawDefaults(defaults()).contains("notchHotKey"));
    }

    void theStatusObjectFollowsTheModelAfterAQuietSpell() {
        AppServices& app = this->app();
        app.startSequence().start();
        app.startSequence().start();
        QCOMPARE(m_fixture->services().notchModel().edge(), NotchEdge::Top);
        // The spies are attached only after the start, so changes made while starting are not
        // counted.
        QSignalSpy edge(&m_fixture->services().notchModel(), &NotchModel::edgeChanged);
        QSignalSpy trigger(&m_fixture->services().notchModel(), &NotchModel::triggerChanged);

        app.placement().setPlacement(NotchPlacement::Bottom);
        app.placement().setPlacement(NotchPlacement::SideRight);
        app.placement().setTriggerSpan(0.5);
        // Three changes in a row have sent nothing yet, because the status object waits for the
        // calls to stop before it takes over the values.
        QCOMPARE(edge.count(), 0);
        QTRY_COMPARE(edge.count(), 1);
        // Only the last placement counts: Bottom was passed over without a signal, and SideRight
        // gives the trailing edge.
        QCOMPARE(m_fixture->services().notchModel().edge(), NotchEdge::Trailing);
        // Compared without waiting, as edge and trigger are taken over in the same update.
        QCOMPARE(trigger.count(), 1);
        QCOMPARE(m_fixture->services().notchModel().trigger().span, 0.5);
    }

    // The agents widget offers the sizes for one provider exactly while the
    // status model shows one; the page store and its editor follow at once.
    void theWidgetOffersFollowTheProvidersShown() {
        AppServices& services = m_fixture->services();
        const QList<WidgetSize> everySize = allCases<WidgetSize>();
        // The order counts as well as the content, since the lists are compared as lists.
        const QList<WidgetSize> oneProvider{WidgetSize::Icon, WidgetSize::HalfSmall, WidgetSize::TallHalf};
        // With no provider shown at all every size is on offer; the short list belongs to exactly
        // one.
        QCOMPARE(services.pageEditing().offers().sizes(NotchWidget::Agents), everySize);

        ProviderStatus claude;
        claude.id = QStringLiteral("claude");
        ProviderStatus codex;
        codex.id = QStringLiteral("codex");
        NotchModelSource source;
        source.providers = {claude};
        services.notchModel().sync(source);
        QCOMPARE(services.pageEditing().offers().sizes(NotchWidget::Agents), oneProvider);
        // The default has to be among the sizes on offer, so with one provider it moves to
        // HalfSmall, and with two it is Large again.
        QCOMPARE(services.pages().offers().defaultSize(NotchWidget::Agents), WidgetSize::HalfSmall);

        source.providers = {claude, codex};
        services.notchModel().sync(source);
        QCOMPARE(services.pageEditing().offers().sizes(NotchWidget::Agents), everySize);
        QCOMPARE(services.pages().offers().defaultSize(NotchWidget::Agents), WidgetSize::Large);
    }

    void launchAtLoginFollowsTheAutostartEntry() {
        // The real Linux login item takes the place of the fake before the services are fetched,
        // so the switch below writes an actual desktop entry, in the config folder of the test
        // home.
        m_fixture->fakes().services().loginItem = std::make_unique<LinuxLoginItem>("/usr/bin/kelto");
        AppServices& app = this->app();
        QSignalSpy changed(&app.model(), &AppModel::launchesAtLoginChanged);
        QVERIFY(!app.model().launchesAtLogin());
        app.model().setLaunchesAtLogin(true);
        QVERIFY(app.model().launchesAtLogin());
        QVERIFY(QFile::exists(m_fixture->home().configHome() + "/autostart/kelto.desktop"));
        app.model().setLaunchesAtLogin(false);
        // Read back after each switch, so the answer has to follow the entry both when it appears
        // and when it goes.
        QVERIFY(!app.model().launchesAtLogin());
        // One signal for each of the two switches; reading the state in between sends none.
        QCOMPARE(changed.count(), 2);
    }
};

KELTO_TEST(AppModelTest)
#include "AppModelTest.moc"
