#include "model/providers/ProviderControl.h"
#include "model/shell/OnboardingFlow.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// The roster as the application model keeps it, with what was asked of it.
class RecordingProviders : public ProviderControl {
public:
    ProviderRoster roster = ProviderRoster::defaultRoster();
    QList<ProviderRoster> stored;  // every roster that changed
    int chatSyncs = 0;

    const ProviderRoster& providerRoster() const override { return roster; }
    void setProviderRoster(const ProviderRoster& changed) override {
        if (changed == roster)
            return;
        roster = changed;
        stored.append(changed);
        Q_EMIT providerRosterChanged();
    }
    void connectProvider(const ProviderKind&) override {}
    void disconnectProvider(const ProviderKind&) override {}
    void reloadCustomProviders() override {}
    void syncChatProvider() override { ++chatSyncs; }
    void accountsChanged() override {}
};

QString entryOf(const ProviderKind& kind) {
    for (const ProviderCatalog::Entry& entry : OnboardingFlow::adapters()) {
        if (entry.integration.provider == kind)
            return entry.id;
    }
    return {};
}

}  // namespace

// The onboarding's steps and what leaving each writes.
class OnboardingFlowTest : public QObject {
    Q_OBJECT

    RecordingProviders m_providers;
    int m_accountRefreshes = 0;
    int m_permissionReads = 0;
    std::unique_ptr<OnboardingFlow> m_flow;

    void goTo(OnboardingStep step) {
        while (m_flow->step() != step)
            m_flow->skip();
    }

private Q_SLOTS:
    void init() {
        m_providers.roster = ProviderRoster::defaultRoster();
        m_providers.stored.clear();
        m_providers.chatSyncs = 0;
        m_accountRefreshes = 0;
        m_permissionReads = 0;
        m_flow = std::make_unique<OnboardingFlow>(
            m_providers, OnboardingFlow::Hooks{[this] { ++m_accountRefreshes; }, [this] { ++m_permissionReads; }});
    }

    void theBuiltInProvidersCanBeSetUp() {
        QList<ProviderKind> kinds;
        for (const ProviderCatalog::Entry& entry : OnboardingFlow::adapters())
            kinds.append(*entry.integration.provider);
        QCOMPARE(kinds, (QList<ProviderKind>{ProviderKind::codex(), ProviderKind::claude(), ProviderKind::grok()}));
    }

    // Every step in order by "Weiter" and "Überspringen"; the notifications
    // step and the last one lead to the last; "Zurück" stops at the first.
    void stepsFollowInOrder() {
        QSignalSpy finished(m_flow.get(), &OnboardingFlow::finished);
        m_flow->back();
        QCOMPARE(m_flow->step(), OnboardingStep::Welcome);
        for (int number = 1; number < OnboardingSteps::count; ++number) {
            m_flow->next();
            QCOMPARE(int(m_flow->step()), number);
        }
        m_flow->skip();
        QCOMPARE(m_flow->step(), OnboardingStep::Done);
        QCOMPARE(finished.count(), 0);
        m_flow->next();
        QCOMPARE(finished.count(), 1);
        m_flow->back();
        QCOMPARE(m_flow->step(), OnboardingStep::Notifications);
        QCOMPARE(OnboardingSteps::fromNumber(9), std::nullopt);
        QCOMPARE(OnboardingSteps::fromNumber(-1), std::nullopt);
    }

    // "Weiter" on the provider step writes the checked providers, one change
    // each, keeps the chat on a switched-on provider and checks the accounts;
    // an unchecked provider the roster had is switched off. Going back
    // leaves the roster as written.
    void continuingFromTheProviderStepWritesTheRoster() {
        m_providers.roster.set(ProviderKind::grok(), true);
        m_flow->chooseFromRoster();
        QCOMPARE(m_flow->chosen(), QSet<QString>{entryOf(ProviderKind::grok())});
        goTo(OnboardingStep::Choose);
        m_flow->setChosen(entryOf(ProviderKind::grok()), false);
        m_flow->setChosen(entryOf(ProviderKind::codex()), true);
        m_flow->setChosen(entryOf(ProviderKind::claude()), true);
        // In the catalogue's order, which puts ChatGPT's Codex first.
        QCOMPARE(m_flow->chosenKinds(), (QList<ProviderKind>{ProviderKind::codex(), ProviderKind::claude()}));
        m_flow->next();

        QCOMPARE(m_flow->step(), OnboardingStep::SignIn);
        QCOMPARE(m_providers.stored.size(), 3);
        QCOMPARE(m_providers.roster.enabled, (QList<ProviderKind>{ProviderKind::claude(), ProviderKind::codex()}));
        // Grok stayed primary until it went; then the first one left took over.
        QCOMPARE(m_providers.roster.primary, ProviderKind::claude());
        QCOMPARE(m_providers.chatSyncs, 1);
        QCOMPARE(m_accountRefreshes, 1);

        m_flow->back();
        QCOMPARE(m_flow->step(), OnboardingStep::Choose);
        QCOMPARE(m_providers.roster.enabled.size(), 2);
        // Unchanged: nothing is stored again, but the chat and the accounts
        // are seen to all the same.
        m_flow->next();
        QCOMPARE(m_providers.stored.size(), 3);
        QCOMPARE(m_providers.chatSyncs, 2);
        QCOMPARE(m_accountRefreshes, 2);
    }

    // "Überspringen" moves on without writing; the later steps read the
    // checks, not the roster.
    void skippingTheProviderStepWritesNothing() {
        goTo(OnboardingStep::Choose);
        m_flow->setChosen(entryOf(ProviderKind::codex()), true);
        m_flow->skip();
        QCOMPARE(m_flow->step(), OnboardingStep::SignIn);
        QVERIFY(m_providers.stored.isEmpty());
        QCOMPARE(m_providers.chatSyncs, 0);
        QCOMPARE(m_accountRefreshes, 0);
        QCOMPARE(m_flow->chosenKinds(), QList<ProviderKind>{ProviderKind::codex()});
    }

    void leavingTheNotificationStepReadsThePermission() {
        goTo(OnboardingStep::Notifications);
        m_flow->skip();
        QCOMPARE(m_permissionReads, 0);
        m_flow->back();
        m_flow->next();
        QCOMPARE(m_permissionReads, 1);
        QCOMPARE(m_flow->step(), OnboardingStep::Done);
    }
};

KELTO_TEST(OnboardingFlowTest)
#include "OnboardingFlowTest.moc"
