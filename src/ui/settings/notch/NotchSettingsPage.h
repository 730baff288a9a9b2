#pragma once

#include "ui/settings/notch/NotchSettingsContext.h"

#include <QWidget>

namespace kelto {

class FormSection;
class FractionSlider;
class Note;
class SettingsBinder;
class TriggerZonePreview;

// The settings page on where the notch sits and how the pointer opens it:
// its presentation, place and display, a drawing of its hover zone with the
// two sliders that size it, and then the pointer, display and privacy
// switches. The panel follows every change at once.
class NotchSettingsPage : public QWidget {
    Q_OBJECT

public:
    NotchSettingsPage(const NotchSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

private:
    QWidget* makePlacementSection(SettingsBinder& binder);
    QWidget* makeZoneSection(SettingsBinder& binder);
    void showZone();

    NotchSettingsContext m_context;
    SettingsBinder& m_binder;
    TriggerZonePreview* m_preview = nullptr;
    FractionSlider* m_span = nullptr;
    FractionSlider* m_depth = nullptr;
    FormSection* m_zoneSection = nullptr;
};

}  // namespace kelto
