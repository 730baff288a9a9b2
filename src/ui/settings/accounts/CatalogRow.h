#pragma once

#include "model/providers/ProviderCatalog.h"
#include "ui/settings/accounts/AccountsSettingsContext.h"
#include "ui/settings/StatusLabel.h"

#include <QWidget>

class QPushButton;

namespace kelto {

// One service of the provider catalogue: its icon and name, what is planned
// or worth knowing, how the program stands with it (on and signed in, not
// added, only in the browser, …) and the one action that fits: set it up,
// add it, or open its web page. Follows the roster and the account states.
class CatalogRow : public QWidget {
    Q_OBJECT

public:
    CatalogRow(const ProviderCatalog::Entry& entry, const AccountsSettingsContext& context, QWidget* parent = nullptr);

    enum class Action { None, SetUp, Add, Open };

    ProviderCatalog::EntryStatus status() const;
    static StatusLabel::Tone tone(const ProviderCatalog::EntryStatus& status);
    static Action action(const ProviderCatalog::Entry& entry, const ProviderCatalog::EntryStatus& status);

private:
    void showStatus();
    void act();

    ProviderCatalog::Entry m_entry;
    AccountsSettingsContext m_context;
    StatusLabel* m_status;
    QPushButton* m_button;
    Action m_action = Action::None;
};

}  // namespace kelto
