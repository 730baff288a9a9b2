#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

class QLabel;

namespace kelto {

class PermissionBox;

// The permissions that single widgets need: calendar, reminders, Spotify,
// the clipboard history, device batteries and other applications'
// notifications. Nothing here must be set up now.
class WidgetsStep : public QWidget {
    Q_OBJECT

public:
    WidgetsStep(const OnboardingContext& context, QWidget* parent = nullptr);

private:
    PermissionBox* makeCalendar();
    PermissionBox* makeReminders();
    PermissionBox* makeSpotify();
    PermissionBox* makeClipboard();
    PermissionBox* makeBatteries();
    PermissionBox* makeNotificationMirror();

    OnboardingContext m_context;
};

}  // namespace kelto
