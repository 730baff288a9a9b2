#pragma once

#include "support/ServicesFixture.h"
#include "ui/settings/SettingsServices.h"

namespace kelto::test {

// The program's stores over fake platform services, handed to the settings
// pages as the windowed shell hands them: the combination that opens the
// card and the reset go through the application model.
class SettingsPagesFixture {
public:
    ServicesFixture& fixture() { return m_fixture; }
    AppServices& app() { return m_fixture.services(); }
    Defaults& defaults() { return m_fixture.defaults(); }
    FakePlatform& fakes() { return m_fixture.fakes(); }
    SettingsServices services();

private:
    ServicesFixture m_fixture;
};

}  // namespace kelto::test
