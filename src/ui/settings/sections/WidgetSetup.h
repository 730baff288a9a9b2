#pragma once

#include "ui/settings/sections/SectionsSettingsContext.h"

#include <QDateTime>
#include <QWidget>

class QDateTimeEdit;

namespace kelto {

class SettingsBinder;

// What the widgets and side places need to know: the weather's place, a
// bookmark, a second time zone, a countdown and a text of the user's own.
class WidgetSetup : public QWidget {
    Q_OBJECT

public:
    WidgetSetup(const SectionsSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

private:
    QDateTime now() const;

    SectionsSettingsContext m_context;
    QDateTimeEdit* m_countdown = nullptr;
};

}  // namespace kelto
