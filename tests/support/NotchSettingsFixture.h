#pragma once

#include "core/Defaults.h"
#include "model/controls/AudioOutputWatcher.h"
#include "model/controls/LevelBackend.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemEventWatcher.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPlacementSettings.h"
#include "platform/fake/FakeDisplayList.h"
#include "platform/fake/FakeMediaKeys.h"
#include "platform/fake/FakePlatform.h"
#include "support/AlertFixture.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "ui/settings/notch/NotchSettingsContext.h"

namespace kelto::test {

// Levels that never answer: the notch page only starts and stops the
// display of the media keys.
class SilentLevels final : public LevelBackend {
public:
    void readSound(Sound) override {}
    void writeSound(float, bool, Done) override {}
    void readBrightness(Level) override {}
    void writeBrightness(float, Done) override {}
};

// The notch page's context over settings of its own, a fake of every desktop
// service, the notch's displays as a test fixes them, and the media keys'
// display over fake keys. Its animations run in virtual time.
struct NotchSettingsFixture {
    NotchSettingsFixture();

    NotchSettingsContext context();

    TestHome home;
    Defaults defaults;
    FakePlatform desktop;
    FakeDisplayList screens;
    NotchDisplays displays{screens};
    std::unique_ptr<NotchPlacementSettings> placement;
    AlertFixture alerts;
    FakeMediaKeys& keys = desktop.mediaKeys();
    SilentLevels levels;
    MediaKeyHUD mediaKeys{keys, levels, alerts.alerts};
    AudioOutputWatcher audioOutputs{desktop.audioOutputs(), alerts.alerts};
    std::unique_ptr<SystemEventWatcher> systemEvents;
    ManualMotion motion;
};

}  // namespace kelto::test
