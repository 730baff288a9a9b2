#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/controls/LevelBackend.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemLevels.h"
#include "platform/fake/FakeDisplayBrightness.h"
#include "platform/linux/LinuxAudioOutputs.h"
#include "platform/linux/LinuxMediaKeys.h"
#include "support/AlertFixture.h"
#include "support/PulseDaemon.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <X11/XF86keysym.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace kelto;

namespace {

// Records the keys that reach it, as the focused window of the display.
class LevelKeyWindow : public QWidget {
public:
    QList<int> presses;

protected:
    void keyPressEvent(QKeyEvent* event) override { presses << event->key(); }
};

// Levels held in memory, answered at once.
class MemoryLevels final : public LevelBackend {
public:
    std::optional<float> volume = 0.0f;
    bool muted = false;

    void readSound(Sound done) override { done(volume, muted); }
    void writeSound(float level, bool mute, Done done) override {
        volume = level;
        muted = mute;
        done(true);
    }
    void readBrightness(Level done) override { done(std::nullopt); }
    void writeBrightness(float, Done done) override { done(false); }
};

// Another program holding a grab of `keysym` on the root window.
bool grabElsewhere(test::X11Client& other, xcb_keysym_t keysym) {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other.get());
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t keycode = keycodes ? keycodes[0] : 0;
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    xcb_generic_error_t* error = xcb_request_check(
        other.get(), xcb_grab_key_checked(other.get(), 0, other.root(), 0, keycode, XCB_GRAB_MODE_ASYNC,
                                          XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return keycode != 0 && !error;
}

}  // namespace

// The level keys on a private X server, pressed with xdotool; each press is
// followed by a plain "x", which reaches the focused window once the server
// has delivered everything before it.
class MediaKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LevelKeyWindow> m_window;

    bool press(const QStringList& keys) {
        m_window->presses.clear();
        if (!test::runXdotool(QStringList{"key", "--delay", "0"} + keys + QStringList{"x"}))
            return false;
        if (!QTest::qWaitFor([this] { return m_window->presses.contains(Qt::Key_X); }, 10000))
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return true;
    }

private Q_SLOTS:
    void init() {
        m_window = std::make_unique<LevelKeyWindow>();
        m_window->setGeometry(100, 100, 300, 200);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    // Taken keys are reported (with the fine step under Shift and Alt) and
    // never reach the focused window; given back, they do again.
    void takenKeysAreReportedNotDelivered() {
        LinuxMediaKeys keys;
        QVERIFY(keys.isAvailable());
        QSignalSpy events(&keys, &MediaKeys::keyEvent);
        keys.take({MediaKey::VolumeUp, MediaKey::Mute});
        QVERIFY(keys.holds().contains(std::pair{MediaKey::VolumeUp, MediaKeyHold::Taken}));
        QVERIFY(press({"XF86AudioRaiseVolume", "shift+alt+XF86AudioRaiseVolume"}));
        QCOMPARE(events.count(), 4);
        QCOMPARE(events[0], QVariantList({QVariant::fromValue(MediaKey::VolumeUp), true, false}));
        QCOMPARE(events[1][1].toBool(), false);
        QCOMPARE(events[2][2].toBool(), true);
        QVERIFY(!m_window->presses.contains(Qt::Key_VolumeUp));
        keys.release();
        QVERIFY(press({"XF86AudioRaiseVolume"}));
        QCOMPARE(events.count(), 4);
        QVERIFY(m_window->presses.contains(Qt::Key_VolumeUp));
    }

    // A key another program holds stays with it and is said to be held.
    void aKeyHeldElsewhereIsReported() {
        test::X11Client other;
        QVERIFY(other.connected());
        QVERIFY(grabElsewhere(other, XF86XK_AudioMute));
        LinuxMediaKeys keys;
        keys.take({MediaKey::VolumeUp, MediaKey::Mute});
        QVERIFY(keys.holds().contains(std::pair{MediaKey::Mute, MediaKeyHold::HeldElsewhere}));
        QVERIFY(keys.holds().contains(std::pair{MediaKey::VolumeUp, MediaKeyHold::Taken}));
    }

    // A hundred presses end at the right level, shown as one level alert.
    void aBurstOfPressesShowsTheLevel() {
        test::AlertFixture fixture;
        LinuxMediaKeys keys;
        MemoryLevels levels;
        MediaKeyHUD hud(keys, levels, fixture.alerts);
        QVERIFY(hud.start());
        QStringList burst;
        for (int count = 0; count < 100; ++count)
            burst << "XF86AudioRaiseVolume";
        QVERIFY(press(burst));
        QCOMPARE(levels.volume, 1.0f);
        QVERIFY(fixture.alerts.current());
        QCOMPARE(fixture.alerts.current()->key, QStringLiteral("hud.volume"));
        QCOMPARE(fixture.alerts.current()->level, 1.0);
        hud.stop();
    }

    // With the level display on, a volume-up key on a sound output at
    // 80 %/40 % raises the loud channel a step and the quiet one with it,
    // in proportion: the balance stays.
    void aVolumeKeyKeepsTheBalance() {
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        test::AlertFixture fixture;
        test::PulseDaemon daemon(fixture.home.runtimeDir());
        QVERIFY2(daemon.start({{"speakers", "Desk Speakers"}}), qPrintable(daemon.log()));
        QVERIFY(daemon.pactl({"set-sink-volume", "speakers", "80%", "40%"}));
        LinuxMediaKeys keys;
        LinuxAudioOutputs audio(daemon.server());
        FakeDisplayBrightness brightness;
        SystemLevels levels(audio, brightness);
        MediaKeyHUD hud(keys, levels, fixture.alerts);
        NotchSettings::mediaKeyHUD.set(fixture.defaults, true);
        hud.follow(fixture.defaults);
        QVERIFY(hud.isRunning());
        QVERIFY(press({"XF86AudioRaiseVolume"}));
        // A sixteenth up from the step nearest 80 %: 87.5 %, and 43.75 % for
        // the quiet channel (shown rounded).
        QTRY_COMPARE(daemon.channelPercents(QStringLiteral("speakers")), QList<int>({88, 44}));
        QVERIFY(fixture.alerts.current());
        QCOMPARE(fixture.alerts.current()->key, QStringLiteral("hud.volume"));
        QCOMPARE(fixture.alerts.current()->level, 0.875);
        hud.stop();
    }
};

KELTO_TEST_X11(MediaKeysTest)

#include "MediaKeysTest.moc"
