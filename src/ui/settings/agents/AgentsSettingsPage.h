#pragma once

#include "ui/settings/agents/AgentsSettingsContext.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace kelto {

class LabelledRow;
struct ProviderRoster;
class SettingsBinder;

// The settings page on how the notch presents the agents' usage: which
// provider stands first, which usage window the bars and the card show, how
// often usage is read while the card is open and while it is closed, an
// immediate re-read, the token budget of Claude's local estimate, and where
// each provider's numbers come from.
class AgentsSettingsPage : public QWidget {
    Q_OBJECT

public:
    AgentsSettingsPage(const AgentsSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

private:
    QWidget* makeDisplaySection(SettingsBinder& binder);
    QWidget* makeRefreshSection(SettingsBinder& binder);
    QWidget* makeSourcesSection(SettingsBinder& binder);

    void showRoster();
    ProviderRoster roster() const;
    void choosePrimary(const QString& raw);
    void refresh();

    AgentsSettingsContext m_context;
    SettingsBinder& m_binder;
    LabelledRow* m_setupRow = nullptr;
    QComboBox* m_primary = nullptr;
    QPushButton* m_refresh = nullptr;
};

}  // namespace kelto
