#pragma once

#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderRoster.h"

#include <QObject>

namespace kelto {

// What the views may do with the provider roster: read it, switch a provider
// on or off and read the user-defined providers again. The application model
// is the one implementation; the settings and the onboarding reach the roster
// only through this. Main thread only.
class ProviderControl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual const ProviderRoster& providerRoster() const = 0;
    virtual void setProviderRoster(const ProviderRoster& roster) = 0;
    // Enables a provider; a built-in agent's account is checked, and one
    // that is missing or signed out starts its sign-in instead.
    virtual void connectProvider(const ProviderKind& kind) = 0;
    virtual void disconnectProvider(const ProviderKind& kind) = 0;
    // Reads the user-defined providers again and drops vanished ones from
    // the roster.
    virtual void reloadCustomProviders() = 0;
    // Keeps the chat on a provider that is switched on.
    virtual void syncChatProvider() = 0;
    // An agent's account changed: the usage is read anew.
    virtual void accountsChanged() = 0;

Q_SIGNALS:
    void providerRosterChanged();
    // Provider names or icons may have changed.
    void customProvidersReloaded();
};

}  // namespace kelto
