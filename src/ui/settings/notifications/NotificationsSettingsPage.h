#pragma once

#include "ui/settings/notifications/NotificationsSettingsContext.h"

#include <QWidget>

class QPushButton;

namespace kelto {

class LabelledRow;
class SettingsBinder;
class StatusRow;
class SubLineSwitch;

// The settings page of what pops up: the size of the alert bubble, the
// desktop notifications for finished agent tasks with their permission,
// and the mirror of other programs' notifications.
class NotificationsSettingsPage : public QWidget {
    Q_OBJECT

public:
    NotificationsSettingsPage(const NotificationsSettingsContext& context, SettingsBinder& binder,
                              QWidget* parent = nullptr);

protected:
    // The permission is asked again each time the page comes on screen.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeBubbleSection(SettingsBinder& binder);
    QWidget* makeTasksSection(SettingsBinder& binder);
    QWidget* makeMirrorSection(SettingsBinder& binder);
    void showPermission();
    void showMirror();

    NotificationsSettingsContext m_context;
    SubLineSwitch* m_notify = nullptr;
    StatusRow* m_permission = nullptr;
    QPushButton* m_allow = nullptr;
    SubLineSwitch* m_mirrorOn = nullptr;
    StatusRow* m_mirrorStatus = nullptr;
    SubLineSwitch* m_hidePreview = nullptr;
    LabelledRow* m_seen = nullptr;
    QPushButton* m_clearSeen = nullptr;
};

}  // namespace kelto
