/*
 * Tests the providers part of the accounts settings: the page's sections, the single rows, the add
 * menu, the files panel and the catalogue. Each test works on fakes that init() builds anew and
 * cleanup() takes down in a fixed order. An account's state reaches a row in two ways: setState()
 * applies it at once, while Answers only prepares what the next status check will find, so tests
 * using it wait with QTRY. Provider documents written by a test count only after the registry is
 * reloaded. Expected texts are the literal German interface strings, so a change of wording has to
 * be made here too.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderRegistry.h"
#include "platform/fake/FakePlatform.h"
#include "support/FakeTool.h"
#include "support/ProviderDocuments.h"
#include "support/StubProviderControl.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/accounts/AccountsSettingsPage.h"
#include "ui/settings/accounts/AddMenu.h"
#include "ui/settings/accounts/CatalogIcon.h"
#include "ui/settings/accounts/CatalogRow.h"
#include "ui/settings/accounts/ProviderFiles.h"
#include "ui/settings/accounts/ProviderRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <mutex>

using namespace kelto;
using State = AgentAccountState;

using OptionalState = std::optional<AgentAccountState>;

namespace {

// What the agents' status checks answer; unknown until told.
class Answers {
public:
    // Replaces the earlier answer for this kind. No row changes by this alone; the new answer
    // shows once AgentAccounts runs its next check. The lock lets a test change an answer while a
    // check is asking from another thread.
    void set(const ProviderKind& kind, const State& state, std::optional<QString> identity = std::nullopt) {
        std::lock_guard lock(m_mutex);
        m_answers.insert(kind, {state, std::move(identity)});
    }
    int calls() const { return m_calls; }
    // The returned function captures this object by pointer, so the Answers must outlive the
    // AgentAccounts that holds it; cleanup() resets m_accounts first for that reason. A kind
    // without an answer yields unknown and is not added to the hash.
    AgentAccounts::Checker checker() {
        return [this](const ProviderKind& kind) {
            std::lock_guard lock(m_mutex);
            ++m_calls;
            return m_answers.value(kind, AgentAccountChecked{State::unknown(), std::nullopt});
        };
    }

private:
    // Guards m_answers, which the test writes and the checker reads, possibly on different
    // threads.
    mutable std::mutex m_mutex;
    QHash<ProviderKind, AgentAccountChecked> m_answers;
    std::atomic<int> m_calls = 0;
};

// Turns kinds into plain strings in the same order, so that a failed QCOMPARE prints readable
// names and also catches a wrong order.
QStringList rawValues(const QList<ProviderKind>& kinds) {
    QStringList raw;
    for (const ProviderKind& kind : kinds)
        raw << kind.rawValue();
    return raw;
}

// The reverse of rawValues(); order and duplicates are kept.
QList<ProviderKind> kinds(const QStringList& raw) {
    QList<ProviderKind> list;
    for (const QString& value : raw)
        list << ProviderKind(value);
    return list;
}

// Every text a view shows or tells a screen reader, for looking a line up.
QStringList texts(const QWidget& view) {
    // findChildren() covers descendants at any depth but not the view itself, so the view's own
    // accessible name is not in the list. Widgets without an accessible name add empty strings,
    // which do no harm when looking up a text that isn't empty.
    QStringList found;
    for (const QLabel* label : view.findChildren<QLabel*>())
        found << label->text();
    for (const StatusLabel* status : view.findChildren<StatusLabel*>())
        found << status->text();
    for (const QWidget* widget : view.findChildren<QWidget*>())
        found << widget->accessibleName();
    return found;
}

// Asks isHidden() and not isVisible(), because most rows here are never put on screen and
// isVisible() would then be false for every button. The names come in child order, so an
// expectation such as {"inTerminal", "signIn"} fixes the order of the buttons as well.
QStringList visibleButtons(const QWidget& row) {
    QStringList names;
    for (const QPushButton* button : row.findChildren<QPushButton*>()) {
        if (!button->isHidden())
            names << button->objectName();
    }
    return names;
}

// Flattens a menu into strings that can be compared in one go: a plain separator becomes "—", a
// titled one its title in brackets, such as "[Anbieter]", and any other action its text.
QStringList actionTexts(const QMenu& menu) {
    QStringList names;
    for (const QAction* action : menu.actions())
        names << (action->isSeparator() ? (action->text().isEmpty() ? QStringLiteral("—") : "[" + action->text() + "]")
                                        : action->text());
    return names;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of the matching _data function where
// there is one. init() and cleanup() surround each of those runs, so no row of data sees the
// roster or account states of the one before.
class ProvidersPageTest : public QObject {
    Q_OBJECT

private:
    // The members stand in order of dependency: later ones are built from earlier ones. What
    // cleanup() leaves alive is destroyed in reverse order at the end, so that m_icons goes before
    // the m_platform it was made from.
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<Answers> m_answers;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<AgentAccounts> m_accounts;
    std::unique_ptr<test::StubProviderControl> m_providers;
    std::unique_ptr<ProviderIcons> m_icons;

    // Dereferences the fixture's members, so it can be called only between init() and cleanup().
    // Everything built from one of these contexts works on the same fakes, which is how a test
    // sees the effect of a click in m_providers or m_platform.
    AccountsSettingsContext context() const {
        return {.setup = {.providers = *m_providers, .secrets = m_platform->secretStore(), .pool = *m_pool},
                .accounts = *m_accounts,
                .icons = *m_icons,
                .applications = m_platform->appDirectory(),
                .workspace = m_platform->workspace()};
    }

    // Replaces the whole roster instead of adding to it. The first kind becomes the primary:
    // {"mein-agent", "codex"} makes that mein-agent. With an empty list the primary keeps its
    // default value.
    void setRoster(const QStringList& enabled) {
        ProviderRoster roster;
        roster.enabled = kinds(enabled);
        if (!enabled.isEmpty())
            roster.primary = roster.enabled.first();
        m_providers->setProviderRoster(roster);
    }

    // Goes past the checker and the pool: the state is applied within this call, so a row can be
    // compared right after it without waiting. A later check may still overwrite it with what
    // m_answers holds.
    void setState(const ProviderKind& kind, const State& state) {
        m_accounts->apply({state, std::nullopt}, kind);
    }

    // Looks the section up by object name. A section that isn't on the page gives an empty list,
    // which lets sections() compare "inUse" even while only the welcome is there. Callers that
    // take constFirst() need a section with at least one row.
    static QList<ProviderRow*> rows(const QWidget& page, const char* section) {
        const QWidget* found = page.findChild<QWidget*>(QString::fromLatin1(section));
        return found ? found->findChildren<ProviderRow*>() : QList<ProviderRow*>();
    }

    static QStringList rowKinds(const QWidget& page, const char* section) {
        QStringList raw;
        for (const ProviderRow* row : rows(page, section))
            raw << row->kind().rawValue();
        return raw;
    }

private Q_SLOTS:
    // The order matters: the defaults file lies in the test home, and AgentAccounts takes the
    // defaults, clock, checker, pool and platform, which therefore have to exist before it.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_clock = std::make_unique<ManualClock>();
        m_platform = std::make_unique<FakePlatform>();
        m_answers = std::make_unique<Answers>();
        m_pool = std::make_unique<WorkPool>(QStringLiteral("test"), 2);
        // A short watch, 50 checks at 10 ms or about half a second in intervals, keeps tests that
        // wait for a watched sign-in well within the five seconds that QTRY_COMPARE allows by
        // default.
        AgentAccounts::Timing timing;
        timing.watchIntervalMs = 10;
        timing.watchChecks = 50;
        m_accounts = std::make_unique<AgentAccounts>(
            *m_defaults, *m_clock, m_answers->checker(), *m_pool,
            AgentAccounts::Desktop{m_platform->accessibility(), m_platform->terminalLauncher(),
                                   m_platform->workspace()},
            timing);
        m_providers = std::make_unique<test::StubProviderControl>();
        m_icons = std::make_unique<ProviderIcons>(m_platform->appDirectory());
        // The registry is reached through static calls and so is shared by all tests; reloading
        // makes it start from the new home's documents.
        ProviderRegistry::reload();
    }

    // First the accounts go, so that nothing starts further checks, then the pool finishes what is
    // already running. Only after that may the pool, the providers and the home be destroyed.
    void cleanup() {
        m_accounts.reset();
        m_pool->drain();
        // Delivers events that the drained work may have queued for this thread while the test's
        // objects still exist.
        QCoreApplication::processEvents();
        m_pool.reset();
        m_providers.reset();
        m_home.reset();
        // With the home gone, reloading drops the custom providers a test has loaded, which would
        // otherwise stay registered in the process.
        ProviderRegistry::reload();
    }

    // The page's sections: a welcome while nothing is on, the enabled
    // providers in the roster's stored order, the others built-ins first.
    void sections_data() {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("othersHeader");

        // With nothing enabled the header is "Anbieter"; as soon as one provider is on, the
        // remaining ones are the "Weitere Anbieter".
        QTest::newRow("none") << QStringList() << QStringList()
                              << QStringList{"claude", "codex", "grok", "mein-agent"} << "Anbieter";
        QTest::newRow("stored order") << QStringList{"mein-agent", "codex"} << QStringList{"mein-agent", "codex"}
                                      << QStringList{"claude", "grok"} << "Weitere Anbieter";
        // With every provider on, the others section stays on the page with its header and no
        // rows.
        QTest::newRow("all") << QStringList{"claude", "codex", "grok", "mein-agent"}
                             << QStringList{"claude", "codex", "grok", "mein-agent"} << QStringList()
                             << "Weitere Anbieter";
    }

    void sections() {
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, inUse);
        QFETCH(QStringList, others);
        QFETCH(QString, othersHeader);
        // All rows of the data expect mein-agent among the known kinds, so its document is loaded
        // before the roster names it and before the page is built.
        test::writeProviderDocument("mein.json", R"({"id": "mein-agent", "name": "Mein Agent"})");
        ProviderRegistry::reload();
        setRoster(enabled);

        AccountsSettingsPage page(context());
        QCOMPARE(rawValues(AccountsSettingsPage::available(m_providers->providerRoster())), others);
        QCOMPARE(rowKinds(page, "inUse"), inUse);
        QCOMPARE(rowKinds(page, "others"), others);
        // An empty roster swaps three things at once: the welcome is there, while the "inUse"
        // section and the add menu are not created at all, rather than hidden.
        QCOMPARE(page.findChild<QWidget*>("welcome") != nullptr, enabled.isEmpty());
        QCOMPARE(page.findChild<QWidget*>("inUse") != nullptr, !enabled.isEmpty());
        QCOMPARE(page.findChild<AddMenu*>() != nullptr, !enabled.isEmpty());
        QVERIFY(texts(*page.findChild<QWidget*>("others")).contains(othersHeader));
        for (const ProviderRow* row : rows(page, "others"))
            QCOMPARE(visibleButtons(*row), QStringList{"add"});
    }

    // "Hinzufügen" moves the provider into "In kelto"; switching the last
    // one off brings the welcome back.
    void sectionsFollowTheRoster() {
        AccountsSettingsPage page(context());
        // Nothing is enabled yet and the built-ins come first, so the first of the other rows is
        // claude.
        rows(page, "others").constFirst()->findChild<QPushButton*>("add")->click();
        // The page may follow the roster in a later pass of the event loop, hence the wait. Once
        // one section has changed, the other is compared directly. The rows are looked up again
        // each time, as those from before the change may be gone.
        QTRY_COMPARE(rowKinds(page, "inUse"), QStringList{"claude"});
        QCOMPARE(rowKinds(page, "others"), (QStringList{"codex", "grok"}));
        m_providers->disconnectProvider(ProviderKind::claude());
        QTRY_VERIFY(page.findChild<QWidget*>("welcome"));
        QCOMPARE(rowKinds(page, "others"), (QStringList{"claude", "codex", "grok"}));
    }

    void rowFollowsTheAccount_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<OptionalState>("state");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QStringList>("buttons");

        // The tones travel as int, a type Qt Test can store in a column and print without
        // registration.
        const int ok = int(StatusLabel::Tone::Ok), attention = int(StatusLabel::Tone::Attention),
                  working = int(StatusLabel::Tone::Working);
        // An empty optional means that no state is ever applied. It has to look the same as a
        // state of unknown, which the next row applies.
        QTest::newRow("not checked") << "claude" << OptionalState() << "Wird geprüft …" << working
                                     << QStringList();
        QTest::newRow("unknown") << "codex" << std::optional(State::unknown()) << "Wird geprüft …" << working
                                 << QStringList();
        QTest::newRow("missing") << "claude" << std::optional(State::missing()) << "Werkzeug nicht installiert"
                                 << attention << QStringList{"install"};
        QTest::newRow("signed out") << "claude" << std::optional(State::signedOut()) << "Anmeldung nötig"
                                    << attention << QStringList{"inTerminal", "signIn"};
        // Signed out, grok offers no "inTerminal", unlike claude above; signed in, it has no
        // "signInAgain" either, as the last row shows.
        QTest::newRow("grok signed out") << "grok" << std::optional(State::signedOut()) << "Anmeldung nötig"
                                         << attention << QStringList{"signIn"};
        QTest::newRow("permission") << "grok" << std::optional(State::needsPermission())
                                    << "Freigabe „Bedienungshilfen“ nötig" << attention << QStringList{"grant"};
        QTest::newRow("signing in") << "codex" << std::optional(State::signingIn())
                                    << "Anmeldung im Browser abschließen …" << working << QStringList{"cancel"};
        // The identity inside the state is appended after " · "; the row below has none and ends
        // at "Eingerichtet".
        QTest::newRow("signed in") << "claude" << std::optional(State::signedIn("a@example.org"))
                                   << "Eingerichtet · a@example.org" << ok << QStringList{"signInAgain"};
        QTest::newRow("signed in, no identity") << "codex" << std::optional(State::signedIn()) << "Eingerichtet"
                                                << ok << QStringList{"signInAgain"};
        QTest::newRow("grok signed in") << "grok" << std::optional(State::signedIn()) << "Eingerichtet" << ok
                                        << QStringList();
    }

    void rowFollowsTheAccount() {
        QFETCH(QString, agent);
        QFETCH(OptionalState, state);
        QFETCH(QString, setup);
        QFETCH(int, tone);
        QFETCH(QStringList, buttons);
        const ProviderKind kind(agent);
        // The row is made before the state arrives, as on a page that is open.
        ProviderRow row(kind, true, context());
        if (state)
            setState(kind, *state);
        QCOMPARE(row.setup().text(), setup);
        QCOMPARE(int(ProviderRow::tone(row.setup())), tone);
        QCOMPARE(visibleButtons(row), buttons);
        // The menu is the same for every state in the data, since only the buttons depend on the
        // account.
        QCOMPARE(actionTexts(*row.moreMenu()), QStringList{"Nicht mehr in kelto zeigen"});
    }

    void customRow() {
        // The token stands in the document itself, and that is what makes the "moveToken" button
        // appear on the enabled row below.
        test::writeProviderDocument(
            "mein.json",
            R"({"id": "mein-agent", "name": "Mein Agent", "chat": {"http": {"url": "x", "token": "t"}}})");
        ProviderRegistry::reload();
        const ProviderKind kind(QStringLiteral("mein-agent"));
        ProviderRow on(kind, true, context());
        QCOMPARE(on.setup().text(), QStringLiteral("Hinzugefügt · Verbindung nicht prüfbar"));
        QCOMPARE(ProviderRow::tone(on.setup()), StatusLabel::Tone::Off);
        QCOMPARE(visibleButtons(on), QStringList{"moveToken"});
        QCOMPARE(actionTexts(*on.moreMenu()),
                 (QStringList{"Nicht mehr in kelto zeigen", "Datei im Finder zeigen", "—", "Entfernen …"}));

        // The same provider while switched off: the row offers only "add", and its menu loses the
        // entry for no longer showing it but keeps those for the file.
        ProviderRow off(kind, false, context());
        QCOMPARE(visibleButtons(off), QStringList{"add"});
        // The widget must not exist here at all; findChild() would also find a hidden one.
        QVERIFY(!off.findChild<QWidget*>("plainToken"));
        QCOMPARE(actionTexts(*off.moreMenu()), (QStringList{"Datei im Finder zeigen", "—", "Entfernen …"}));
    }

    void addMenu_data() {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("items");

        // The roster order codex, claude comes back in the section for another account, which
        // therefore lists "Codex …" before "Claude …". Grok is the only provider not enabled and
        // so stands alone under "[Anbieter]".
        QTest::newRow("claude and codex") << QStringList{"codex", "claude"}
                                          << QStringList{"[Anbieter]", "Grok", "—", "Eigener Anbieter …",
                                                         "[Anderes Konto anmelden]", "Codex …", "Claude …"};
        // Grok isn't offered for a further account, so the whole "[Anderes Konto anmelden]"
        // section is left out.
        QTest::newRow("only grok") << QStringList{"grok"}
                                   << QStringList{"[Anbieter]", "Claude", "Codex", "—", "Eigener Anbieter …"};
        // Nothing is left to add, so the "[Anbieter]" title falls away and the menu starts with
        // the plain separator.
        QTest::newRow("all on") << QStringList{"claude", "codex", "grok"}
                                << QStringList{"—", "Eigener Anbieter …", "[Anderes Konto anmelden]", "Claude …",
                                               "Codex …"};
    }

    void addMenu() {
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, items);
        setRoster(enabled);
        AddMenu menu(AccountsSettingsPage::available(m_providers->providerRoster()), context());
        QCOMPARE(actionTexts(*menu.menu()), items);
    }

    // "Im Terminal" hands the user's terminal a script that runs the agent's
    // own login command, each word quoted on its own; the row then follows
    // the checks until the agent is signed in.
    void signInInTerminal() {
        // Stands in for the agent's command line tool; its path is the one expected in the script
        // below.
        test::FakeTool claude(QStringLiteral("claude"));
        setRoster({"claude"});
        ProviderRow row(ProviderKind::claude(), true, context());
        // Both are needed: setState() makes the row show the button now, and the prepared answer
        // keeps the checks after the click reporting signed out until the test changes it.
        m_answers->set(ProviderKind::claude(), State::signedOut());
        setState(ProviderKind::claude(), State::signedOut());

        row.findChild<QPushButton*>("inTerminal")->click();
        const QStringList launched = m_platform->terminalLauncher().programs();
        QCOMPARE(launched.size(), 1);
        QFile script(launched.first());
        QVERIFY(script.open(QIODevice::ReadOnly));
        // The line breaks at both ends require the command to be a line of its own with nothing
        // before or after it. The path is encoded as the file system spells it, because the script
        // is read as bytes.
        QVERIFY2(script.readAll().contains(QByteArray("\n'" + QFile::encodeName(claude.path()) + "' 'auth' 'login'\n")),
                 qPrintable(launched.first()));
        QCOMPARE(row.setup().text(), QStringLiteral("Anmeldung nötig"));

        // Only the answer changes, and the test applies no state itself. The row can thus turn to
        // "Eingerichtet" only through a check that AgentAccounts makes on its own.
        m_answers->set(ProviderKind::claude(), State::signedIn("a@example.org"), QStringLiteral("a@example.org"));
        QTRY_COMPARE(row.setup().text(), QStringLiteral("Eingerichtet · a@example.org"));
        QCOMPARE(visibleButtons(row), QStringList{"signInAgain"});
    }

    // "Abbrechen" ends the background sign-in; the check that follows puts
    // the row back to what the agent reports.
    void cancelEndsTheSignIn() {
        test::FakeTool codex(QStringLiteral("codex"));
        // The tool would run for 30 seconds, far longer than the default five that QTRY_COMPARE
        // waits. When the count of runs falls to 0 at the end, the run was therefore stopped and
        // did not finish by itself.
        codex.setDelayMs(30000);
        m_answers->set(ProviderKind::codex(), State::signedOut());
        setRoster({"codex"});
        ProviderRow row(ProviderKind::codex(), true, context());
        m_accounts->signIn(ProviderKind::codex());
        QCOMPARE(row.setup().text(), QStringLiteral("Anmeldung im Browser abschließen …"));
        // Waits until the tool has really started, so that the click on "cancel" meets a running
        // process.
        QTRY_COMPARE(codex.runsUnderWay(), 1);

        row.findChild<QPushButton*>("cancel")->click();
        QTRY_COMPARE(row.setup().text(), QStringLiteral("Anmeldung nötig"));
        QCOMPARE(visibleButtons(row), (QStringList{"inTerminal", "signIn"}));
        QTRY_COMPARE(codex.runsUnderWay(), 0);
    }

    // Each time the page comes on screen the agents are checked anew.
    void pageChecksWhenShown() {
        // No setState() here: the row can only learn its state from the checks that showing the
        // page sets off.
        setRoster({"codex"});
        AccountsSettingsPage page(context());
        // The same row is read after both showings, so the page must keep its rows while the
        // roster stays unchanged.
        const ProviderRow* row = rows(page, "inUse").constFirst();
        m_answers->set(ProviderKind::codex(), State::signedOut());
        page.show();
        QTRY_COMPARE(row->setup().text(), QStringLiteral("Anmeldung nötig"));
        page.hide();
        m_answers->set(ProviderKind::codex(), State::signedIn());
        // The first round of checks has to be over before the page is shown again, or its results
        // could mix with those of the second.
        QTRY_VERIFY(!m_accounts->isChecking());
        page.show();
        QTRY_COMPARE(row->setup().text(), QStringLiteral("Eingerichtet"));
    }

    // Tab walks through every control of the page, each with a name a
    // screen reader can say.
    void everyControlTakesTab() {
        // A custom provider, an enabled agent that is signed out and the built-ins not in use
        // together put many kinds of buttons on the page.
        test::writeProviderDocument("mein.json", R"({"id": "mein-agent", "name": "Mein Agent"})");
        ProviderRegistry::reload();
        setRoster({"claude"});
        setState(ProviderKind::claude(), State::signedOut());
        AccountsSettingsPage page(context());
        page.show();
        // Focus and key events need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QList<QAbstractButton*> controls;
        for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&page) && button->isEnabled())
                controls << button;
        }
        // Guards against an empty or nearly empty list, for which the loops below would pass
        // without testing much.
        QVERIFY(controls.size() >= 10);
        QSet<QWidget*> reached;
        page.activateWindow();
        controls.first()->setFocus(Qt::TabFocusReason);
        // The limit ends the walk if focus gets caught among a few widgets: with 10 controls it
        // stops after 40 steps at the latest. The focused widget is noted before Tab is pressed,
        // so the starting control counts too.
        for (int step = 0; step < 4 * controls.size() && reached.size() < controls.size(); ++step) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QAbstractButton* control : controls) {
            QVERIFY2(reached.contains(control), qPrintable(control->objectName() + " " + control->text()));
            // A button showing only an icon has no text and must then carry an accessible name.
            QVERIFY2(!control->text().isEmpty() || !control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }

    // A broken document is named with its file and line, the others load;
    // mending it and reloading takes its problem away.
    void filesPanelShowsProblems() {
        test::writeProviderDocument("a-broken.json", "{\n  \"id\": \"a\",\n  \"name\": \"A\"\n  \"color\": \"#000000\"\n}");
        test::writeProviderDocument("b-misspelt.json", "{\n  \"id\": \"b\",\n  \"name\": \"B\",\n  \"usag\": {}\n}");
        test::writeProviderDocument("c-good.json", R"({"id": "c", "name": "C"})");
        ProviderRegistry::reload();
        AccountsSettingsPage page(context());
        const ProviderFiles* files = page.findChild<ProviderFiles*>();
        QCOMPARE(files->findChildren<QWidget*>("problem").size(), 2);
        const QStringList shown = texts(*files);
        // Compares only the beginning and the end of a text, which leaves the JSON parser's own
        // message in the middle open.
        const auto showsLine = [&shown](const QString& start, const QString& end) {
            return std::any_of(shown.begin(), shown.end(),
                               [&](const QString& text) { return text.startsWith(start) && text.endsWith(end); });
        };
        QVERIFY2(showsLine("a-broken.json: kein gültiges JSON (", ") — Zeile 4"), qPrintable(shown.join('\n')));
        QVERIFY(showsLine("b-misspelt.json: „usag“ ist kein bekanntes Feld", " — Zeile 4"));
        // An unknown field is reported but doesn't keep its document from loading: b is listed,
        // while a, which isn't valid JSON, is missing.
        QCOMPARE(rowKinds(page, "others"), (QStringList{"claude", "codex", "grok", "b", "c"}));

        test::writeProviderDocument("a-broken.json", R"({"id": "a", "name": "A"})");
        files->findChild<QPushButton*>("reload")->click();
        // The panel is up to date as soon as the click returns, with only the problem of b left.
        // The page's rows may follow later, hence the wait below.
        QCOMPARE(files->findChildren<QWidget*>("problem").size(), 1);
        QTRY_COMPARE(rowKinds(page, "others"), (QStringList{"claude", "codex", "grok", "a", "b", "c"}));
    }

    void folderAndExampleGoThroughTheWorkspace() {
        // With the folder removed, the click on "openFolder" has to create it before handing it to
        // the workspace.
        QDir(ProviderRegistry::folder()).removeRecursively();
        ProviderFiles files(context());
        files.findChild<QPushButton*>("openFolder")->click();
        QVERIFY(QFileInfo(ProviderRegistry::folder()).isDir());
        QCOMPARE(m_platform->workspace().openedFiles(), QStringList{ProviderRegistry::folder()});
        files.findChild<QPushButton*>("writeExample")->click();
        const QString example = ProviderRegistry::folder() + "/beispiel.json.txt";
        QVERIFY(QFileInfo::exists(example));
        // One inner list per call: exactly one reveal is expected, naming just the example file.
        QCOMPARE(m_platform->workspace().revealed(), QList<QStringList>{{example}});
    }

    // The add buttons ask for the setup sheet; a provider the sheet saved is
    // switched on, a cancelled sheet changes nothing.
    void setupSheet() {
        AccountsSettingsPage page(context());
        // The page opens no sheet itself; it emits this signal and expects the outcome through
        // setupSheetDone(). The test plays the part of the sheet.
        QSignalSpy wanted(&page, &AccountsSettingsPage::setupSheetWanted);
        page.findChild<QPushButton*>("addCustom")->click();
        QCOMPARE(wanted.size(), 1);
        page.setupSheetDone(std::nullopt);
        QVERIFY(m_providers->providerRoster().enabled.isEmpty());
        test::writeProviderDocument("mein.json", R"({"id": "mein-agent", "name": "Mein Agent"})");
        // The saved provider has to be known before setupSheetDone() names it. The roster then
        // changes within that call, while the page's section is waited for.
        m_providers->reloadCustomProviders();
        page.setupSheetDone(ProviderKind(QStringLiteral("mein-agent")));
        QCOMPARE(rawValues(m_providers->providerRoster().enabled), QStringList{"mein-agent"});
        QTRY_COMPARE(rowKinds(page, "inUse"), QStringList{"mein-agent"});
    }

    void catalogueMonogram_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("monogram");
        // The monogram is made of the first two letters of the last word in capitals: "Chat" gives
        // "CH". A word of one letter gives just that letter, blanks around the name are ignored,
        // and a name without words gives an empty string.
        QTest::newRow("last word") << "Meta AI" << "AI";
        QTest::newRow("three words") << "Mistral Le Chat" << "CH";
        QTest::newRow("one letter") << "Amazon Q" << "Q";
        QTest::newRow("blanks around") << "  Poe  " << "PO";
        QTest::newRow("no word") << " " << "";
    }

    void catalogueMonogram() {
        QFETCH(QString, name);
        QFETCH(QString, monogram);
        QCOMPARE(CatalogIcon::monogram(name), monogram);
    }

    // The catalogue's action follows the service's state: an agent whose
    // tool is missing is set up (its install page opens), one that is off
    // is added, a service of the browser opens its page.
    void catalogueActions() {
        setRoster({"claude"});
        setState(ProviderKind::claude(), State::missing());
        const QList<ProviderCatalog::Entry>& entries = ProviderCatalog::entries();
        // Returns a copy of the first entry that matches. The result is dereferenced directly, so
        // the catalogue must hold an entry for each of the three searches below.
        const auto entryOf = [&entries](auto match) {
            return *std::find_if(entries.begin(), entries.end(), match);
        };
        using Kind = ProviderCatalog::Integration::Kind;
        const ProviderCatalog::Entry claude = entryOf([](const ProviderCatalog::Entry& entry) {
            return entry.integration.provider == ProviderKind::claude();
        });
        const ProviderCatalog::Entry codex = entryOf([](const ProviderCatalog::Entry& entry) {
            return entry.integration.provider == ProviderKind::codex();
        });
        const ProviderCatalog::Entry web =
            entryOf([](const ProviderCatalog::Entry& entry) { return entry.integration.kind == Kind::Web; });

        CatalogRow missing(claude, context());
        missing.findChild<QPushButton*>("catalogAction")->click();
        // Comparing the full list also shows that the click opened one page and no other.
        QCOMPARE(m_platform->workspace().openedUrls(), QList<QUrl>{*AgentAccounts::installPage(ProviderKind::claude())});

        CatalogRow off(codex, context());
        QCOMPARE(off.findChild<QPushButton*>("catalogAction")->text(), QStringLiteral("Hinzufügen"));
        off.findChild<QPushButton*>("catalogAction")->click();
        QVERIFY(m_providers->providerRoster().enabled.contains(ProviderKind::codex()));
        // The row follows the roster within the click: once codex is on, there is nothing left to
        // offer and the button hides.
        QVERIFY(off.findChild<QPushButton*>("catalogAction")->isHidden());

        CatalogRow browser(web, context());
        browser.findChild<QPushButton*>("catalogAction")->click();
        // Takes the last address, because the list still holds the install page opened further up.
        QCOMPARE(m_platform->workspace().openedUrls().last(), web.url);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition it refers to.
KELTO_TEST(ProvidersPageTest)
#include "ProvidersPageTest.moc"
