#pragma once

#include "model/providers/ProviderCatalog.h"
#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

class QPushButton;

namespace kelto {

class StatusLabel;

// One checked provider of the connection check: its picture, its name and
// its status from the roster and the account store, with "Einrichten" while
// the account has a problem. It follows both as they change.
class CheckRow : public QWidget {
    Q_OBJECT

public:
    CheckRow(const ProviderCatalog::Entry& entry, const OnboardingContext& context, QWidget* parent = nullptr);

private:
    void showStatus();

    ProviderCatalog::Entry m_entry;
    OnboardingContext m_context;
    StatusLabel* m_status = nullptr;
    QPushButton* m_setUp = nullptr;
};

}  // namespace kelto
