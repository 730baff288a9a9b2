#include "model/controls/SystemControls.h"
#include "platform/fake/FakeAudioOutputs.h"
#include "platform/fake/FakeDisplayBrightness.h"
#include "platform/fake/FakeSystemSwitches.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

Q_DECLARE_METATYPE(kelto::ControlsReading)

// The store of the controls widget over fake services: what it shows, what
// it writes, and which reads it drops.
class SystemControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeAudioOutputs> m_audio;
    std::unique_ptr<FakeDisplayBrightness> m_brightness;
    std::unique_ptr<FakeSystemSwitches> m_switches;
    std::unique_ptr<SystemControls> m_controls;

    SystemControls& controls() { return *m_controls; }

    // A started store that has applied one complete read.
    void startRead() {
        controls().start();
        m_audio->answerReads();
        m_switches->answerReads();
    }

private Q_SLOTS:
    void init() {
        m_audio = std::make_unique<FakeAudioOutputs>();
        m_brightness = std::make_unique<FakeDisplayBrightness>();
        m_switches = std::make_unique<FakeSystemSwitches>();
        m_audio->setOutput(AudioOutput{.id = "speakers", .name = QStringLiteral("Desk Speakers"), .symbol = {}});
        m_audio->setLevel(AudioLevel{.volume = 0.5, .muted = false, .device = "speakers"});
        m_brightness->setReading(BrightnessReading{.display = "panel", .builtIn = true, .level = 0.25f});
        m_switches->setReading(SwitchesReading{.wifi = true,
                                               .wifiName = QStringLiteral("Home"),
                                               .bluetooth = false,
                                               .dark = false,
                                               .doNotDisturb = DoNotDisturb{.active = true, .name = std::nullopt}});
        m_controls = std::make_unique<SystemControls>(*m_audio, *m_brightness, *m_switches);
    }
    void cleanup() {
        m_controls.reset();
        m_switches.reset();
        m_brightness.reset();
        m_audio.reset();
    }

    void readsEverythingOnStartAndFollowsChanges() {
        QSignalSpy changed(&controls(), &SystemControls::readingChanged);
        startRead();
        const ControlsReading& shown = controls().reading();
        QCOMPARE(shown.brightness, 0.25f);
        QCOMPARE(shown.volume, 0.5f);
        QCOMPARE(shown.output, QStringLiteral("Desk Speakers"));
        QCOMPARE(shown.wifiName, QStringLiteral("Home"));
        QCOMPARE(shown.focus, FocusReading{.active = true});
        QCOMPARE(changed.count(), 2);
        // Reports while running read again; an unchanged answer publishes
        // nothing.
        m_audio->reportChange();
        m_audio->answerReads();
        QCOMPARE(changed.count(), 2);
        m_switches->setReading({});
        m_switches->reportChange();
        m_switches->answerReads();
        QCOMPARE(controls().reading().wifi, std::nullopt);
        QCOMPARE(controls().reading().focus, std::nullopt);
        // Stopped, nothing is followed.
        controls().stop();
        QCOMPARE(m_switches->watcherCount(), 0);
        m_switches->reportChange();
        QCOMPARE(m_switches->waitingReads(), 0);
    }

    // A slider drag sends a value for every movement while the first write
    // is still under way: only the newest is written after it.
    void burstEndsAtTheLastValueWithTwoWrites_data() {
        QTest::addColumn<bool>("volume");
        QTest::newRow("volume") << true;
        QTest::newRow("brightness") << false;
    }
    void burstEndsAtTheLastValueWithTwoWrites() {
        QFETCH(bool, volume);
        startRead();
        for (int step = 1; step <= 100; ++step) {
            const float level = float(step) / 100;
            if (volume)
                controls().setVolume(level, step < 100);
            else
                controls().setBrightness(level, step < 100);
        }
        for (int answer = 0; answer < 3; ++answer) {
            m_audio->answerWrite();
            m_brightness->answerWrite();
        }
        if (volume) {
            QCOMPARE(m_audio->writesMade(), 2);
            QCOMPARE(m_audio->level()->volume, 1.0);
        } else {
            QCOMPARE(m_brightness->written(), QList<float>({0.01f, 1.0f}));
        }
        // The read-back after the last write shows what the system took (the
        // one started during the second write is dropped and read again).
        m_audio->answerReads();
        m_audio->answerReads();
        QCOMPARE(volume ? controls().reading().volume : controls().reading().brightness, 1.0f);
    }

    // A read that started before a change of its group, or while the
    // group's lane writes, leaves that group alone; the other group of the
    // same read is applied.
    void levelReadStartedBeforeAWriteKeepsItsGroup() {
        startRead();
        m_brightness->setReading(BrightnessReading{.display = "panel", .builtIn = true, .level = 0.75f});
        m_audio->setLevel(AudioLevel{.volume = 0.1, .muted = true, .device = "speakers"});
        m_audio->reportChange();  // a level read now waits for the output's name
        controls().setVolume(0.8f, false);
        m_audio->answerReads();
        QCOMPARE(controls().reading().volume, 0.8f);
        QCOMPARE(controls().reading().muted, false);
        QCOMPARE(controls().reading().brightness, 0.75f);
    }

    void switchReadDuringAToggleIsDropped() {
        startRead();
        m_switches->reportChange();
        controls().toggleWifi();
        QCOMPARE(controls().reading().wifi, false);
        m_switches->setReading(SwitchesReading{.wifi = true, .dark = true});
        m_switches->answerReads();  // started before the toggle
        QCOMPARE(controls().reading().wifi, false);
        QCOMPARE(controls().reading().dark, false);
        // The write's answer reads back, and that read is applied.
        m_switches->answerWrites();
        QCOMPARE(m_switches->reading().wifi, false);
        m_switches->answerReads();
        QCOMPARE(controls().reading().wifi, false);
        QCOMPARE(controls().reading().dark, true);
    }

    void readsOfAnEarlierRunAreDropped() {
        controls().start();
        controls().stop();
        controls().start();
        m_switches->setReading(SwitchesReading{.wifi = false});
        m_switches->answerReads();
        m_audio->answerReads();
        // The first run's answers were dropped; the change reported while
        // they were out is read once they return.
        QCOMPARE(controls().reading().wifi, std::nullopt);
        m_switches->reportChange();
        m_switches->answerReads();
        QCOMPARE(controls().reading().wifi, false);
    }

    // Moving the volume up unmutes; moving it to 0 keeps the mute.
    void volumeAndMute_data() {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("shownMuted");
        QTest::newRow("raised while muted") << true << 0.4f << false;
        QTest::newRow("zero while muted") << true << 0.0f << true;
        QTest::newRow("zero while sounding") << false << 0.0f << false;
    }
    void volumeAndMute() {
        QFETCH(bool, muted);
        QFETCH(float, level);
        QFETCH(bool, shownMuted);
        m_audio->setLevel(AudioLevel{.volume = 0.5, .muted = muted, .device = "speakers"});
        startRead();
        controls().setVolume(level, false);
        QCOMPARE(controls().reading().muted, shownMuted);
        m_audio->answerWrite();
        QCOMPARE(m_audio->level()->muted, shownMuted);
        controls().toggleMute();
        QCOMPARE(controls().reading().muted, !shownMuted);
        m_audio->answerWrite();
        QCOMPARE(m_audio->level()->muted, !shownMuted);
    }

    // Nothing to write to: no target was ever read, the switch is unknown,
    // or (dark mode) the desktop lets no other program switch it.
    void nothingToWriteToWritesNothing() {
        m_audio->setLevel(std::nullopt);
        m_audio->setOutput(std::nullopt);
        m_brightness->setReading(std::nullopt);
        m_switches->setReading({});
        startRead();
        controls().setVolume(0.3f, false);
        controls().setBrightness(0.3f, false);
        controls().toggleMute();
        controls().toggleWifi();
        controls().toggleBluetooth();
        controls().toggleDark();
        QCOMPARE(m_audio->writesMade(), 0);
        QCOMPARE(m_brightness->waitingWrites(), 0);
        QCOMPARE(m_switches->waitingWrites(), 0);
        QCOMPARE(controls().reading(), ControlsReading{});
    }

    void dumpText_data() {
        QTest::addColumn<ControlsReading>("reading");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing known") << ControlsReading{}
                                       << "brightness nil\nvolume nil\nmuted false\nwifi nil\nssid nil\n"
                                          "bluetooth nil\nbluetoothAccess 3\ndark false\nfocus nil\n";
        QTest::newRow("everything")
            << ControlsReading{.brightness = 0.5f,
                               .volume = 0.25f,
                               .muted = true,
                               .output = QStringLiteral("Speakers"),
                               .wifi = true,
                               .wifiName = QStringLiteral("Home"),
                               .bluetooth = false,
                               .dark = true,
                               .focus = FocusReading{.active = true}}
            << "brightness 0.500\nvolume 0.250\nmuted true\nwifi true\nssid Home\nbluetooth false\n"
               "bluetoothAccess 3\ndark true\nfocus true -\n";
    }
    void dumpText() {
        QFETCH(ControlsReading, reading);
        QFETCH(QString, text);
        QCOMPARE(controlsDumpText(reading), text);
    }
};

KELTO_TEST(SystemControlsTest)

#include "SystemControlsTest.moc"
