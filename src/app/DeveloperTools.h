#pragma once

#include "model/settings/SettingsPage.h"

#include <QImage>

#include <functional>
#include <memory>

namespace kelto {

class SyntheticInput;
class WidgetSheetDrawing;

// What the developer's snapshots, sheets and scripts need from the view
// layer, which sets it; each is empty in a program without windows, and the
// tool that needs it then says so and does nothing.
class DeveloperTools {
public:
    // Draws a settings page for the developer's snapshots.
    using SettingsImageMaker = std::function<QImage(SettingsPage)>;
    // Draws the widgets for the developer's widget sheet.
    using WidgetSheetDrawingMaker = std::function<std::unique_ptr<WidgetSheetDrawing>()>;
    // Makes the mouse and keyboard of developer scripts.
    using SyntheticInputMaker = std::function<std::unique_ptr<SyntheticInput>()>;

    void setSettingsImageMaker(SettingsImageMaker maker) { m_settingsImage = std::move(maker); }
    const SettingsImageMaker& settingsImageMaker() const { return m_settingsImage; }

    void setWidgetSheetDrawingMaker(WidgetSheetDrawingMaker maker) { m_widgetSheetDrawing = std::move(maker); }
    const WidgetSheetDrawingMaker& widgetSheetDrawingMaker() const { return m_widgetSheetDrawing; }

    void setSyntheticInputMaker(SyntheticInputMaker maker) { m_syntheticInput = std::move(maker); }
    const SyntheticInputMaker& syntheticInputMaker() const { return m_syntheticInput; }

    // Drops every maker, before the view layer that set them goes.
    void clear() { *this = DeveloperTools(); }

private:
    SettingsImageMaker m_settingsImage;
    WidgetSheetDrawingMaker m_widgetSheetDrawing;
    SyntheticInputMaker m_syntheticInput;
};

}  // namespace kelto
