#pragma once

#include "model/settings/SettingsPage.h"
#include "support/ServicesFixture.h"
#include "ui/settings/window/SettingsContexts.h"

#include <memory>
#include <optional>

namespace kelto {
class Animator;
}

namespace kelto::test {

// The program's stores over fake platform services, handed to the settings
// window and its pages in the contexts the windowed shell makes. What the
// shell alone does (showing a page or the first-launch window, starting the
// program again) is only counted here.
class SettingsPagesFixture {
public:
    SettingsPagesFixture();
    ~SettingsPagesFixture();

    ServicesFixture& fixture() { return m_fixture; }
    AppServices& app() { return m_fixture.services(); }
    Defaults& defaults() { return m_fixture.defaults(); }
    FakePlatform& fakes() { return m_fixture.fakes(); }
    // Every page's context, and the window's own.
    SettingsContexts contexts();
    SettingsWindowContext window();

    // The last page the shell was asked to show, and how often the
    // first-launch window and a new start were asked for.
    std::optional<SettingsPage> shownPage;
    int onboardings = 0;
    int relaunches = 0;

private:
    ServicesFixture m_fixture;
    std::unique_ptr<Animator> m_animator;
};

}  // namespace kelto::test
