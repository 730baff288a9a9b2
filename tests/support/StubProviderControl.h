#pragma once

#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRegistry.h"

namespace kelto::test {

// The provider control of the application model, reduced to a roster it
// keeps and a reload that reads the user-defined providers again and is
// counted.
class StubProviderControl : public ProviderControl {
public:
    const ProviderRoster& providerRoster() const override { return m_roster; }
    void setProviderRoster(const ProviderRoster& roster) override { m_roster = roster; }
    void connectProvider(const ProviderKind&) override {}
    void disconnectProvider(const ProviderKind&) override {}
    void reloadCustomProviders() override {
        ProviderRegistry::reload();
        ++reloads;
    }

    int reloads = 0;

private:
    ProviderRoster m_roster;
};

}  // namespace kelto::test
