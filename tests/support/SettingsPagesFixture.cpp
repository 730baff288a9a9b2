#include "support/SettingsPagesFixture.h"

#include "app/AppModel.h"
#include "app/AppServices.h"

namespace kelto::test {

SettingsServices SettingsPagesFixture::services() {
    AppServices& app = m_fixture.services();
    return {.defaults = &app.defaults(),
            .clock = &app.clock(),
            .platform = &app.platform(),
            .taskTracker = &app.taskTracker(),
            .clipboard = &app.clipboard(),
            .spotify = &app.spotify(),
            .shelf = &app.shelf(),
            .notificationMirror = &app.notificationMirror(),
            .pool = &app.generalPool(),
            .companionBatteries = &app.companionBatteries(),
            .accessoryBatteries = &app.accessoryBatteries(),
            .batteries = &app.batteries(),
            .hotKey = [&app] { return app.model().hotKey(); },
            .setHotKey = [&app](const std::optional<HotKeyCombo>& combo) { app.model().setHotKey(combo); },
            .resetPreferences = [&app] { app.model().resetPreferences(); }};
}

}  // namespace kelto::test
