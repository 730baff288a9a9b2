#pragma once

#include "ui/settings/keyboard/KeyboardSettingsContext.h"

#include <QWidget>

namespace kelto {

class SettingsBinder;

// The settings page of reaching the notch without the pointer: the key
// combination that opens the card, the page numbers under Super, sideways
// swiping with its sensitivity, and scrolling through the usage windows.
class KeyboardSettingsPage : public QWidget {
    Q_OBJECT

public:
    KeyboardSettingsPage(const KeyboardSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

private:
    QWidget* makeHotKeySection();
    QWidget* makeDigitsSection(SettingsBinder& binder);
    QWidget* makePointerSection(SettingsBinder& binder);

    KeyboardSettingsContext m_context;
};

}  // namespace kelto
