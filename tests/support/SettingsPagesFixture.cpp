/*
 * Builds the settings contexts from the fixture's services and a shell whose callbacks only write
 * to the public members, where a test reads them back. Those callbacks capture this, so they must
 * not run once the fixture is gone.
 */
#include "support/SettingsPagesFixture.h"

#include "app/AppServices.h"
#include "app/ViewContexts.h"
#include "ui/kit/Animator.h"

namespace kelto::test {

SettingsPagesFixture::SettingsPagesFixture() = default;
SettingsPagesFixture::~SettingsPagesFixture() = default;

SettingsContexts SettingsPagesFixture::contexts() {
    AppServices& services = app();
    // One animator serves every contexts() call; it is a member because the shell only refers to
    // it.
    if (!m_animator)
        m_animator = std::make_unique<Animator>(services.frames(), services.clock());
    const ViewShell shell{.animator = *m_animator,
                          .showSettings = [this](std::optional<SettingsPage> page) { shownPage = page; },
                          .showOnboarding = [this] { ++onboardings; },
                          .relaunch =
                              [this] {
                                  ++relaunches;
                                  return false;
                              }};
    return ViewContexts::settings(services, shell);
}

SettingsWindowContext SettingsPagesFixture::window() { return ViewContexts::settingsWindow(app()); }

}  // namespace kelto::test
