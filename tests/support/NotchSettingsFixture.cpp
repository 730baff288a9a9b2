/*
 * Puts the notch page's dependencies together from fakes and hands them out as one context. The
 * context points into the fixture, which therefore has to outlive the page using it.
 */
#include "support/NotchSettingsFixture.h"

#include "model/shell/Prefs.h"

namespace kelto::test {

NotchSettingsFixture::NotchSettingsFixture() : defaults(home.path("defaults.json"), plainCommandLine) {
    // Comes before the two objects below, which are made here and not as plain members so that
    // they find the registered defaults.
    Prefs::registerDefaults(defaults);
    placement = std::make_unique<NotchPlacementSettings>(defaults);
    systemEvents = std::make_unique<SystemEventWatcher>(defaults, alerts.alerts, desktop.powerSources(),
                                                        desktop.capsLock());
}

NotchSettingsContext NotchSettingsFixture::context() {
    return {.defaults = defaults,
            .placement = *placement,
            .displays = displays,
            .displayList = desktop.displayList(),
            .animator = motion.animator,
            .haptics = desktop.haptics(),
            .cursor = desktop.cursorControl(),
            .windowHints = desktop.panelWindowHints(),
            .workspace = desktop.workspace(),
            .mediaKeys = mediaKeys,
            .audioOutputs = audioOutputs,
            .systemEvents = *systemEvents};
}

}  // namespace kelto::test
