#pragma once

#include "model/providers/ProviderCatalog.h"
#include "model/shell/OnboardingStep.h"

#include <QObject>
#include <QSet>

#include <functional>

namespace kelto {

class ProviderControl;

// Where the first-launch window stands: the step shown and the providers
// the user has checked, and what the footer's buttons do. Leaving the
// provider step with "Weiter" writes the checked providers into the roster;
// "Überspringen" moves on without it. Nothing here is undone by going back.
// Main thread only.
class OnboardingFlow : public QObject {
    Q_OBJECT

public:
    // What the flow asks of the rest of the program; an unset hook is left out.
    struct Hooks {
        // Checks the agents' accounts again (not waited for).
        std::function<void()> refreshAccounts;
        // Reads again whether the desktop lets the program post notifications.
        std::function<void()> refreshNotificationPermission;
    };

    // `providers` outlives the flow. Starts at the first step with nothing
    // checked.
    OnboardingFlow(ProviderControl& providers, Hooks hooks, QObject* parent = nullptr);

    // The catalogue entries the onboarding can set up (built-in providers),
    // in catalogue order.
    static QList<ProviderCatalog::Entry> adapters();

    OnboardingStep step() const { return m_step; }
    // The ids of the checked catalogue entries.
    const QSet<QString>& chosen() const { return m_chosen; }
    bool isChosen(const QString& entryId) const { return m_chosen.contains(entryId); }
    void setChosen(const QString& entryId, bool chosen);
    // The provider kinds of the checked entries, in catalogue order.
    QList<ProviderKind> chosenKinds() const;
    // Checks exactly the entries whose providers the roster has enabled.
    void chooseFromRoster();

    // "Weiter" and "Zur Notch": the step's own effect, then the next step;
    // on the last step the flow is finished.
    void next();
    // "Überspringen": the next step without the step's effect.
    void skip();
    // "Zurück".
    void back();
    // "Einrichtung später".
    void postpone();

Q_SIGNALS:
    void stepChanged(OnboardingStep step);
    void chosenChanged();
    // "Zur Notch" on the last step.
    void finished();
    // "Einrichtung später".
    void postponed();

private:
    void setStep(OnboardingStep step);
    void writeRoster();

    ProviderControl& m_providers;
    Hooks m_hooks;
    OnboardingStep m_step = OnboardingStep::Welcome;
    QSet<QString> m_chosen;
};

}  // namespace kelto
