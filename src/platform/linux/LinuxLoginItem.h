#pragma once

#include "platform/LoginItem.h"

#include <QString>

namespace kelto {

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/kelto.desktop, which
// desktops start at login. An entry the user hid (Hidden=true) or switched
// off (X-GNOME-Autostart-enabled=false) counts as off.
class LinuxLoginItem final : public LoginItem {
public:
    // `executable`: the absolute path the entry starts.
    explicit LinuxLoginItem(QString executable);

    bool isEnabled() const override;
    bool setEnabled(bool enabled) override;

    static QString entryPath();
    // The entry's text for `executable`, quoted by the desktop-entry rules.
    static QByteArray entryText(const QString& executable);

private:
    QString m_executable;
};

}  // namespace kelto
