#pragma once

#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderRoster.h"
#include "ui/settings/accounts/AccountsSettingsContext.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace kelto {

class ProviderCatalogSection;

// The settings page of the coding-agent providers: the providers that are on
// ("In kelto", with the add menu) or a welcome while none is, every other
// known provider, adding a user-defined one, the catalogue of known
// services, the first-launch setup again, and the provider documents' panel.
// Each time it comes on screen the agents' sign-in is checked anew. It keeps
// nothing of its own: the roster, the accounts and the documents are read
// from their stores, and the provider sections follow the roster.
class AccountsSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit AccountsSettingsPage(const AccountsSettingsContext& context, QWidget* parent = nullptr);

    // The providers that are on, in the roster's order.
    static QList<ProviderKind> enabled(const ProviderRoster& roster);
    // Every known provider that is off: the built-in ones, then the
    // user-defined ones in the registry's order.
    static QList<ProviderKind> available(const ProviderRoster& roster);

    ProviderCatalogSection* catalogue() const { return m_catalogue; }

public Q_SLOTS:
    // The setup sheet closed; a provider it saved is switched on at once.
    void setupSheetDone(std::optional<ProviderKind> saved);

Q_SIGNALS:
    // The user asked to add a user-defined provider.
    void setupSheetWanted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRebuild();
    void rebuildProviders();
    QWidget* makeInUse(const QList<ProviderKind>& on, const QList<ProviderKind>& off);
    QWidget* makeOthers(const QList<ProviderKind>& on, const QList<ProviderKind>& off);
    QWidget* makeFirstSetup();

    AccountsSettingsContext m_context;
    QWidget* m_providers;
    QVBoxLayout* m_providerSections;
    ProviderCatalogSection* m_catalogue;
    bool m_rebuildPending = false;
};

}  // namespace kelto
