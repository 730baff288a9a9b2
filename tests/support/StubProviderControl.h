#pragma once

#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRegistry.h"

namespace kelto::test {

// The provider control of the application model, reduced to a roster it
// keeps (switching a provider on or off changes only the roster, with no
// account check) and a reload that reads the user-defined providers again and
// is counted. Each change is announced as the model announces it.
class StubProviderControl : public ProviderControl {
public:
    const ProviderRoster& providerRoster() const override { return m_roster; }
    void setProviderRoster(const ProviderRoster& roster) override {
        m_roster = roster;
        Q_EMIT providerRosterChanged();
    }
    void connectProvider(const ProviderKind& kind) override { setEnabled(kind, true); }
    void disconnectProvider(const ProviderKind& kind) override { setEnabled(kind, false); }
    void reloadCustomProviders() override {
        ProviderRegistry::reload();
        ++reloads;
        Q_EMIT customProvidersReloaded();
    }

    void syncChatProvider() override { ++chatSyncs; }
    void accountsChanged() override { ++accountChanges; }

    int reloads = 0;
    int chatSyncs = 0;
    int accountChanges = 0;

private:
    void setEnabled(const ProviderKind& kind, bool enabled) {
        ProviderRoster roster = m_roster;
        roster.set(kind, enabled);
        setProviderRoster(roster);
    }

    ProviderRoster m_roster;
};

}  // namespace kelto::test
