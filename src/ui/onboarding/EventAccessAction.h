#pragma once

#include "platform/EventStore.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace kelto {

class StatusLabel;
class Workspace;

// The status and button of the calendar or the reminders box, by the access
// the calendar service gives: allowed; a button that asks for access while
// nothing was asked yet; the way to the desktop's settings when it was
// refused; a plain word when the desktop has no calendar service at all.
class EventAccessAction : public QWidget {
    Q_OBJECT

public:
    struct Source {
        std::function<EventStore::Access()> access;
        std::function<void()> requestAccess;
        bool fixture = false;       // sample data stands in: shown as allowed
        QString requestTitle;       // "Kalenderzugriff anfragen …"
        QString settingsTitle;      // "Kalender-Einstellungen öffnen …"
        QString settingsAnchor;     // "Privacy_Calendars"
    };

    // `workspace` may be none: the settings button is then left out. Call
    // showAccess() whenever the access changes.
    EventAccessAction(Source source, Workspace* workspace, QWidget* parent = nullptr);

    void showAccess();

private:
    Source m_source;
    Workspace* m_workspace;
    StatusLabel* m_status = nullptr;
    QPushButton* m_request = nullptr;
    QPushButton* m_settings = nullptr;
};

}  // namespace kelto
