#pragma once

#include "core/settings/Setting.h"
#include "ui/settings/notch/NotchSettingsContext.h"

#include <QWidget>

class QLabel;
class QSlider;

namespace kelto {

class SettingsBinder;
class SubLineSwitch;

// The lower half of the page on the notch's behaviour: how the pointer
// opens it, which events of the system it shows, and hiding it from screen
// capture. A switch whose service must start or stop calls it when the user
// changes it, never when the page is shown. A switch this desktop cannot
// act on is greyed and says why.
class BehaviourSettings : public QWidget {
    Q_OBJECT

public:
    BehaviourSettings(const NotchSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

    // Whether the level display was switched on here and could not start.
    bool keysBlocked() const { return m_keysBlocked; }

private:
    QWidget* makePointerSection(SettingsBinder& binder);
    QWidget* makeDisplaysSection(SettingsBinder& binder);
    QWidget* makePrivacySection(SettingsBinder& binder);
    QWidget* makeDelayRow(SettingsBinder& binder);
    // A switch bound to `setting` whose `changed` runs after each change the
    // user makes.
    SubLineSwitch* makeSwitch(const char* name, const QString& title, const QString& subLine,
                              const Setting<bool>& setting, SettingsBinder& binder,
                              std::function<void(bool on)> changed = {});

    static QString passThroughLine();
    void showPassThrough();
    void mediaKeysChanged(bool on);
    void showKeysBlocked();
    void showDelay();

    NotchSettingsContext m_context;
    bool m_keysBlocked = false;
    QSlider* m_delay = nullptr;
    QLabel* m_delayText = nullptr;
    SubLineSwitch* m_passThrough = nullptr;
    SubLineSwitch* m_mediaKeys = nullptr;
    QWidget* m_blockedRow = nullptr;
};

}  // namespace kelto
