/*
 * Holds the current onboarding step and the checked entry ids, and writes the checks into the
 * provider roster when next() leaves the choose step. Both next() and skip() advance by the same
 * path, but only next() runs a step's effect first. chooseFromRoster() works the other way and
 * fills the checks from the roster. Changes are announced by signals, sent only when the state
 * really differs.
 */
#include "model/shell/OnboardingFlow.h"

#include "model/providers/ProviderControl.h"

namespace kelto {

OnboardingFlow::OnboardingFlow(ProviderControl& providers, Hooks hooks, QObject* parent)
    : QObject(parent), m_providers(providers), m_hooks(std::move(hooks)) {}

QList<ProviderCatalog::Entry> OnboardingFlow::adapters() {
    QList<ProviderCatalog::Entry> found;
    for (const ProviderCatalog::Entry& entry : ProviderCatalog::entries()) {
        // Requiring a provider here lets the other methods dereference it without a check of their
        // own.
        if (entry.integration.kind == ProviderCatalog::Integration::Kind::Adapter && entry.integration.provider)
            found.append(entry);
    }
    return found;
}

void OnboardingFlow::setChosen(const QString& entryId, bool chosen) {
    // remove() already takes the id out and reports whether it was there, so only the insertion is
    // left to do below.
    const bool changed = chosen ? !m_chosen.contains(entryId) : m_chosen.remove(entryId);
    if (!changed)
        return;
    if (chosen)
        m_chosen.insert(entryId);
    Q_EMIT chosenChanged();
}

QList<ProviderKind> OnboardingFlow::chosenKinds() const {
    QList<ProviderKind> kinds;
    for (const ProviderCatalog::Entry& entry : adapters()) {
        if (m_chosen.contains(entry.id))
            kinds.append(*entry.integration.provider);
    }
    return kinds;
}

void OnboardingFlow::chooseFromRoster() {
    QSet<QString> chosen;
    const QList<ProviderKind>& enabled = m_providers.providerRoster().enabled;
    for (const ProviderCatalog::Entry& entry : adapters()) {
        if (enabled.contains(*entry.integration.provider))
            chosen.insert(entry.id);
    }
    if (chosen == m_chosen)
        return;
    // Replaces the whole set, so earlier checks that the roster does not confirm are lost.
    m_chosen = chosen;
    Q_EMIT chosenChanged();
}

void OnboardingFlow::next() {
    switch (m_step) {
    case OnboardingStep::Done:
        // The step stays at Done, so calling next() again emits finished() again.
        Q_EMIT finished();
        return;
    case OnboardingStep::Choose:
        writeRoster();
        break;
    case OnboardingStep::Notifications:
        if (m_hooks.refreshNotificationPermission)
            m_hooks.refreshNotificationPermission();
        break;
    default:
        break;
    }
    // Runs after the effect, so the roster is written before listeners hear of the new step.
    skip();
}

void OnboardingFlow::skip() {
    setStep(OnboardingSteps::following(m_step));
}

void OnboardingFlow::back() {
    setStep(OnboardingSteps::previous(m_step));
}

void OnboardingFlow::postpone() {
    Q_EMIT postponed();
}

void OnboardingFlow::setStep(OnboardingStep step) {
    if (step == m_step)
        return;
    // Stored before the signal, so a slot that asks for step() gets the new one.
    m_step = step;
    Q_EMIT stepChanged(step);
}

// One change of the roster per provider, so each goes through the roster's
// own rules for the primary; an unchanged roster is not stored again.
void OnboardingFlow::writeRoster() {
    for (const ProviderCatalog::Entry& entry : adapters()) {
        // Read afresh on each pass, so a change made for the previous provider is not overwritten.
        ProviderRoster roster = m_providers.providerRoster();
        roster.set(*entry.integration.provider, m_chosen.contains(entry.id));
        m_providers.setProviderRoster(roster);
    }
    // Comes after the loop, so the chat provider is matched against the finished roster.
    m_providers.syncChatProvider();
    if (m_hooks.refreshAccounts)
        m_hooks.refreshAccounts();
}

}  // namespace kelto
