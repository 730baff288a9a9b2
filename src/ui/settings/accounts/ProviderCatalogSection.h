#pragma once

#include "ui/settings/accounts/AccountsSettingsContext.h"

#include <QWidget>

namespace kelto {

class DisclosureButton;

// The catalogue of known AI services, folded away at first: a disclosure
// button with the number of services, then one row per service in
// catalogue order, and a footnote on what "only in the browser" means.
class ProviderCatalogSection : public QWidget {
    Q_OBJECT

public:
    explicit ProviderCatalogSection(const AccountsSettingsContext& context, QWidget* parent = nullptr);

    bool isOpen() const;
    void setOpen(bool open);

private:
    DisclosureButton* m_disclosure;
    QWidget* m_rows;
};

}  // namespace kelto
