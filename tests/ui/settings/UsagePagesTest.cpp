/*
 * Drives the usage and chat settings pages over a stub provider roster and a private defaults
 * file. Each test puts its roster and stored values in place first and then builds a page, which
 * reads them as it is constructed. The pages get their surroundings through context structs whose
 * callbacks only record what was asked: which settings page to show, how many refreshes ran and
 * the callback that ends one. Choices are made on the real widgets, and the results are read back
 * from the roster stub or the defaults.
 */
#include "core/Defaults.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ProviderSettings.h"
#include "model/providers/ProviderIcons.h"
#include "model/shell/Prefs.h"
#include "platform/fake/FakeAppDirectory.h"
#include "support/StubProviderControl.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/agents/AgentsSettingsPage.h"
#include "ui/settings/chat/ChatSettingsPage.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Builds a roster with exactly these providers, in this order, the first being primary. For
// {"grok", "claude", "codex"} the primary is grok; for an empty list it keeps the value a new
// ProviderRoster has.
ProviderRoster rosterOf(const QStringList& enabled) {
    ProviderRoster roster;
    // Whatever a new roster enables by itself must go, or it would be counted with the providers
    // the test names.
    roster.enabled.clear();
    for (const QString& id : enabled)
        roster.enabled << ProviderKind(id);
    if (!roster.enabled.isEmpty())
        roster.primary = roster.enabled.first();
    return roster;
}

// The entries in display order, so a comparison covers both what is offered and in which order.
QStringList itemTexts(const QComboBox& box) {
    QStringList texts;
    for (int index = 0; index < box.count(); ++index)
        texts << box.itemText(index);
    return texts;
}

}  // namespace

// The usage display and chat pages over a roster of their own: what they
// offer for the providers switched on, and what a choice stores.
class UsagePagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Opened on a path inside m_home, so it is created after the home and released before it.
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<test::StubProviderControl> m_roster;
    std::unique_ptr<SettingsBinder> m_binder;
    // The page's callback for the end of a reading, kept here so that a test decides when the
    // reading finishes.
    std::function<void()> m_refreshDone;
    int m_refreshes = 0;
    // Empty until a page asks for another settings page to be shown.
    std::optional<SettingsPage> m_shown;

    FakeAppDirectory m_apps;
    // Built from m_apps, which must therefore stay declared above it. Both live as long as the
    // test object and are not renewed by init().
    ProviderIcons m_icons{m_apps};

    // The callbacks capture this and write to the members, so a page built from the context must
    // not outlive the test object.
    AgentsSettingsContext agents() {
        return {.providers = *m_roster,
                .icons = m_icons,
                .refreshUsage =
                    [this](std::function<void()> done) {
                        // Only notes the request and does not call done, which leaves the page in
                        // its waiting state until the test calls m_refreshDone.
                        ++m_refreshes;
                        m_refreshDone = std::move(done);
                    },
                .showSettings = [this](SettingsPage page) { m_shown = page; }};
    }

    ChatSettingsContext chat() {
        return {.providers = *m_roster, .showSettings = [this](SettingsPage page) { m_shown = page; }};
    }

    template <class Page>
    static QComboBox* box(const Page& page, const char* name) {
        // The template keyword is required because the type of page depends on Page. The result is
        // null when no combo box has that object name.
        return page.template findChild<QComboBox*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        Prefs::registerDefaults(*m_defaults);
        m_roster = std::make_unique<test::StubProviderControl>();
        m_binder = std::make_unique<SettingsBinder>(*m_defaults);
        // One test object serves all test functions, so these plain members would otherwise keep
        // values from the test before.
        m_refreshDone = {};
        m_refreshes = 0;
        m_shown.reset();
    }

    void cleanup() {
        // Released in the reverse order of creation, so the binder goes before the defaults it was
        // built on, and the defaults before their home directory.
        m_binder.reset();
        m_roster.reset();
        m_defaults.reset();
        m_home.reset();
    }

    // The setup row only while nothing is switched on; the primary picker
    // lists the roster in its order and takes a choice only between two.
    void primaryPickerFollowsTheRoster_data() {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<bool>("setupRow");
        QTest::addColumn<bool>("pickable");
        QTest::newRow("none") << QStringList() << true << false;
        QTest::newRow("one") << QStringList{"codex"} << false << false;
        QTest::newRow("three") << QStringList{"grok", "claude", "codex"} << false << true;
    }
    void primaryPickerFollowsTheRoster() {
        QFETCH(QStringList, enabled);
        QFETCH(bool, setupRow);
        QFETCH(bool, pickable);
        // The roster is set before the page exists, so the test covers how the page reads it at
        // construction.
        m_roster->setProviderRoster(rosterOf(enabled));
        AgentsSettingsPage page(agents(), *m_binder);
        // A child widget counts as visible only while its window is shown, so the isVisible check
        // below needs this.
        page.show();
        QComboBox* primary = box(page, "primaryProvider");
        QCOMPARE(primary->count(), enabled.size());
        QCOMPARE(primary->isEnabled(), pickable);
        QPushButton* setup = page.findChild<QPushButton*>(QStringLiteral("openProviders"));
        QCOMPARE(setup->isVisible(), setupRow);
        if (setupRow) {
            setup->click();
            QVERIFY(m_shown == SettingsPage::Accounts);
        }
        // The rest picks index 2, which only the row with three providers has.
        if (!pickable)
            return;
        QCOMPARE(primary->currentText(), ProviderKind(enabled.first()).label());
        // Index 2 of grok, claude, codex is codex. The signal is emitted separately because
        // setCurrentIndex does not send activated. Afterwards only the primary may have changed,
        // and the enabled list keeps its order.
        primary->setCurrentIndex(2);
        Q_EMIT primary->activated(2);
        QCOMPARE(m_roster->providerRoster().primary, ProviderKind(QStringLiteral("codex")));
        QCOMPARE(m_roster->providerRoster().enabled, rosterOf(enabled).enabled);
    }

    // Nothing stored shows the standard choices; a value no choice carries
    // shows none and stays until one is picked.
    void numberPickersShowOnlyTheirChoices() {
        {
            // This page is gone at the end of the block, before the values change, so the one
            // built below starts from the new values.
            AgentsSettingsPage page(agents(), *m_binder);
            QCOMPARE(box(page, "agentWindow")->currentText(), QStringLiteral("5 Stunden + Woche (gekoppelt)"));
            QCOMPARE(box(page, "openInterval")->currentText(), QStringLiteral("45 Sekunden"));
            QCOMPARE(box(page, "restingInterval")->currentText(), QStringLiteral("5 Minuten"));
            QCOMPARE(box(page, "tokenBudget")->currentText(), QStringLiteral("Keine Schätzung"));
        }
        // Neither 20.0 nor 123 belongs to an offered choice, so both boxes must show index -1, and
        // the interval must still read 20.0 afterwards.
        NotchSettings::openInterval.set(*m_defaults, 20.0);
        ProviderSettings::claudeTokenBudget.set(*m_defaults, 123);
        AgentsSettingsPage page(agents(), *m_binder);
        QCOMPARE(box(page, "openInterval")->currentIndex(), -1);
        QCOMPARE(box(page, "tokenBudget")->currentIndex(), -1);
        QCOMPARE(NotchSettings::openInterval.value(*m_defaults), 20.0);

        QComboBox* budget = box(page, "tokenBudget");
        // The fourth entry stands for 1000000 tokens, and picking it replaces the stored 123.
        budget->setCurrentIndex(3);
        Q_EMIT budget->activated(3);
        QCOMPARE(ProviderSettings::claudeTokenBudget.value(*m_defaults), qint64(1000000));
    }

    // While a reading runs the button says so and takes no second press.
    void refreshButtonWaitsForTheReading() {
        AgentsSettingsPage page(agents(), *m_binder);
        QPushButton* refresh = page.findChild<QPushButton*>(QStringLiteral("refreshUsage"));
        refresh->click();
        QCOMPARE(refresh->text(), QStringLiteral("Lädt …"));
        QVERIFY(!refresh->isEnabled());
        // QAbstractButton::click does nothing on a disabled button, so the count stays at 1.
        refresh->click();
        QCOMPARE(m_refreshes, 1);
        // Ends the reading by hand. The label and the enabled state are checked straight after, so
        // the page must restore both within this call.
        m_refreshDone();
        QCOMPARE(refresh->text(), QStringLiteral("Jetzt aktualisieren"));
        QVERIFY(refresh->isEnabled());
    }

    // Only chat providers that are switched on, Claude before Codex; a
    // stored one that is not among them shows no choice and stays stored.
    void chatOffersTheConnectedChatProviders_data() {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << QStringList() << QString() << QStringList() << -1;
        QTest::newRow("grok does not chat") << QStringList{"grok"} << QString() << QStringList() << -1;
        // The roster names codex first, yet Claude is offered first, and index 0 is shown although
        // nothing is stored.
        QTest::newRow("fixed order, claude when unset")
            << QStringList{"codex", "claude"} << QString() << QStringList{"Claude", "Codex"} << 0;
        // Claude is offered but not chosen in place of the stored codex, hence -1.
        QTest::newRow("switched-off provider stored")
            << QStringList{"claude"} << QStringLiteral("codex") << QStringList{"Claude"} << -1;
    }
    void chatOffersTheConnectedChatProviders() {
        QFETCH(QStringList, enabled);
        QFETCH(QString, stored);
        QFETCH(QStringList, offered);
        QFETCH(int, shown);
        m_roster->setProviderRoster(rosterOf(enabled));
        // An empty string means the setting is left untouched, which differs from storing an empty
        // value: the isStored check at the end relies on it.
        if (!stored.isEmpty())
            ChatSettings::provider.set(*m_defaults, stored);
        ChatSettingsPage page(chat(), *m_binder);
        page.show();
        QComboBox* provider = box(page, "chatProvider");
        QCOMPARE(itemTexts(*provider), offered);
        QCOMPARE(provider->currentIndex(), shown);
        QCOMPARE(provider->isEnabled(), !offered.isEmpty());
        // The button depends on what is offered, not on what is enabled: with only grok switched
        // on the list is empty and the button shows.
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("openProviders"))->isVisible(), offered.isEmpty());
        // Showing a default choice must not store it, so the setting is stored only if the test
        // did so.
        QCOMPARE(ChatSettings::provider.isStored(*m_defaults), !stored.isEmpty());
    }
};

KELTO_TEST(UsagePagesTest)
#include "UsagePagesTest.moc"
