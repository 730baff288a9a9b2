#pragma once

#include "ui/settings/chat/ChatSettingsContext.h"

#include <QWidget>

class QComboBox;

namespace kelto {

class LabelledRow;
class SettingsBinder;

// The settings page of the notch chat: which provider it talks to, chosen
// among those that can chat and are switched on, and whether the chat card
// comes back to the conversation that was open.
class ChatSettingsPage : public QWidget {
    Q_OBJECT

public:
    ChatSettingsPage(const ChatSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

private:
    void showProviders();

    ChatSettingsContext m_context;
    SettingsBinder& m_binder;
    LabelledRow* m_setupRow = nullptr;
    QComboBox* m_provider = nullptr;
};

}  // namespace kelto
