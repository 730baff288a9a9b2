#pragma once

#include "platform/KeyboardLayout.h"

#include <QHash>

#include <optional>

namespace kelto {

// The layout of the X keyboard extension's current group: the server names
// the configured layouts ("us,de") in the root window's _XKB_RULES_NAMES,
// and the keyboard state says which group is in use. Languages come from
// the installed rules' layout list.
class LinuxKeyboardLayout : public KeyboardLayout {
    Q_OBJECT

public:
    // `rulesFile`: the rules' layout list (xkeyboard-config's evdev.xml).
    explicit LinuxKeyboardLayout(QString rulesFile = QStringLiteral("/usr/share/X11/xkb/rules/evdev.xml"));

    std::optional<QString> currentLayout() override;
    std::optional<QString> currentLanguage() override;

private:
    const QString m_rulesFile;
    std::optional<QHash<QString, QString>> m_languages;  // read on first use
};

}  // namespace kelto
