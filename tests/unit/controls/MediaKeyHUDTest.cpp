/*
 * Checks how media keys turn into level changes and the alert that shows them. A press goes from
 * the fake keys to the display, which asks the level backend to read or write, and the tests then
 * compare the stored level with the current alert. The backend queues its answers, so a test has
 * to call answerAll() before the result of a start or a press can be seen. Further cases cover
 * which keys are taken, what happens when another program holds them, and starting and stopping
 * with the setting.
 */
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/controls/LevelBackend.h"
#include "model/controls/MediaKeyHUD.h"
#include "platform/fake/FakeMediaKeys.h"
#include "support/AlertFixture.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Levels held in memory; answers wait until the test gives them, so the
// test decides how many presses arrive while the system is busy.
class HeldLevels final : public LevelBackend {
public:
    // An empty value means the level cannot be read.
    std::optional<float> volume = 0.5f;
    bool muted = false;
    std::optional<float> brightness = 0.5f;
    // Counts writes when they are asked for, not when they are answered, so a write still waiting
    // is included.
    int soundWrites = 0;
    int brightnessWrites = 0;
    // Open answers, oldest first.
    QList<std::function<void()>> waiting;

    void readSound(Sound done) override {
        // The values are looked up when the answer is given, not when the read was asked for, so a
        // write answered in between is seen.
        waiting.append([this, done] { done(volume, muted); });
    }
    void writeSound(float level, bool mute, Done done) override {
        ++soundWrites;
        // The level changes only with the answer; until then a read still finds the old one.
        waiting.append([this, level, mute, done] {
            volume = level;
            muted = mute;
            done(true);
        });
    }
    void readBrightness(Level done) override {
        waiting.append([this, done] { done(brightness); });
    }
    void writeBrightness(float level, Done done) override {
        ++brightnessWrites;
        waiting.append([this, level, done] {
            brightness = level;
            done(true);
        });
    }
    // Also gives the answers that are queued while it runs, for example by a write that follows a
    // read. Each entry is taken out before it is called, so the call can append to the list.
    void answerAll() {
        while (!waiting.isEmpty())
            waiting.takeFirst()();
    }
};

}  // namespace

// The media-key level display over fake keys and levels held in memory.
class MediaKeyHUDTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AlertFixture> m_fixture;
    std::unique_ptr<FakeMediaKeys> m_keys;
    std::unique_ptr<HeldLevels> m_levels;
    // Built on references to the keys, the levels and the alerts, so it must be the first of the
    // four to go.
    std::unique_ptr<MediaKeyHUD> m_hud;

    // Runs one press to its end: the event loop turns once so that work posted by the press is
    // done, then the waiting answers are given. Tests that need presses to pile up call
    // m_keys->press() directly.
    void press(MediaKey key, bool fine = false) {
        m_keys->press(key, fine);
        QCoreApplication::processEvents();
        m_levels->answerAll();
    }

    // Empty when no alert is showing.
    std::optional<NotchAlert> shown() const { return m_fixture->alerts.current(); }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::AlertFixture>();
        m_keys = std::make_unique<FakeMediaKeys>();
        m_levels = std::make_unique<HeldLevels>();
        m_hud = std::make_unique<MediaKeyHUD>(*m_keys, *m_levels, m_fixture->alerts);
    }
    // Takes things down in the reverse order of init(), so the display never outlives what it
    // refers to.
    void cleanup() {
        m_hud.reset();
        m_levels.reset();
        m_keys.reset();
        m_fixture.reset();
    }

    void stepsOnTheGrid_data() {
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<float>("next");
        // A normal step is 1/16: 0.5 + 0.0625 = 0.5625.
        QTest::newRow("half up") << 0.5f << true << false << 0.5625f;
        // A fine step is 1/64, a quarter of the normal one: 0.5 + 0.015625.
        QTest::newRow("half up, fine") << 0.5f << true << true << 0.515625f;
        // 0.53 lies between 8/16 and 9/16 and goes to 9/16, not to 0.53 + 0.0625 = 0.5925.
        QTest::newRow("off the grid snaps first") << 0.53f << true << false << 0.5625f;
        // A full step would pass 1, so the result stops there; the next row does the same at 0.
        QTest::newRow("near the top") << 0.97f << true << false << 1.0f;
        QTest::newRow("near the bottom") << 0.02f << false << false << 0.0f;
        QTest::newRow("one step to silence") << 0.0625f << false << false << 0.0f;
    }
    void stepsOnTheGrid() {
        QFETCH(float, level);
        QFETCH(bool, up);
        QFETCH(bool, fine);
        QFETCH(float, next);
        QCOMPARE(MediaKeyHUD::stepped(level, up, fine), next);
    }

    // Each press changes the level and shows it; the volume alert's picture
    // follows the level and the mute state.
    void pressesChangeTheLevelAndShowIt_data() {
        QTest::addColumn<float>("volume");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<MediaKey>("key");
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("mutedAfter");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("bar");
        QTest::newRow("up") << 0.5f << false << MediaKey::VolumeUp << 0.5625f << false << "speaker.wave.2.fill"
                            << 0.5625;
        // Reaching 0 shows the crossed-out speaker but does not set the mute, so the title still
        // names the volume.
        QTest::newRow("down to silence") << 0.0625f << false << MediaKey::VolumeDown << 0.0f << false
                                         << "speaker.slash.fill" << 0.0;
        QTest::newRow("up unmutes") << 0.5f << true << MediaKey::VolumeUp << 0.5625f << false
                                    << "speaker.wave.2.fill" << 0.5625;
        // The stored level drops to 0.4375 while the mute stays, and the bar shows 0 because
        // nothing is heard.
        QTest::newRow("down stays muted") << 0.5f << true << MediaKey::VolumeDown << 0.4375f << true
                                          << "speaker.slash.fill" << 0.0;
        // Muting keeps the level at 0.4, so unmuting in the next row can bring it back.
        QTest::newRow("mute") << 0.4f << false << MediaKey::Mute << 0.4f << true << "speaker.slash.fill" << 0.0;
        // The expected bar is the widened float: 0.4f is not exactly 0.4, and the gap is too large
        // for a comparison of doubles.
        QTest::newRow("unmute") << 0.4f << true << MediaKey::Mute << 0.4f << false << "speaker.wave.2.fill"
                                << double(0.4f);
    }
    void pressesChangeTheLevelAndShowIt() {
        QFETCH(float, volume);
        QFETCH(bool, muted);
        QFETCH(MediaKey, key);
        QFETCH(float, level);
        QFETCH(bool, mutedAfter);
        QFETCH(QString, symbol);
        QFETCH(double, bar);
        m_levels->volume = volume;
        m_levels->muted = muted;
        // The levels are set before this, so the reads made at the start already answer with the
        // row's values.
        QVERIFY(m_hud->start());
        m_levels->answerAll();
        press(key);
        QCOMPARE(m_levels->volume, level);
        QCOMPARE(m_levels->muted, mutedAfter);
        // A failed check leaves the test here, so the lines below can read the alert without
        // testing it again.
        QVERIFY(shown());
        QCOMPARE(shown()->symbol, symbol);
        QCOMPARE(shown()->level, bar);
        QCOMPARE(shown()->key, QStringLiteral("hud.volume"));
        QCOMPARE(shown()->title, mutedAfter ? L("Stumm") : L("Lautstärke"));
    }

    // A hundred presses while the system is slow end at the right level
    // with a few writes.
    void aBurstOfPressesEndsRightWithFewWrites() {
        m_levels->volume = 0.0f;
        QVERIFY(m_hud->start());
        m_levels->answerAll();
        // From 0, 64 fine steps of 1/64 reach the top; the other 36 must not go past it. No answer
        // is given during the loop.
        for (int count = 0; count < 100; ++count)
            m_keys->press(MediaKey::VolumeUp, true);
        QCoreApplication::processEvents();
        // A few rounds let a write that follows an answer be answered too; the limit ends the loop
        // if requests keep coming.
        for (int round = 0; round < 5 && !m_levels->waiting.isEmpty(); ++round) {
            m_levels->answerAll();
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_levels->volume, 1.0f);
        // On failure the message gives the number of writes made.
        QVERIFY2(m_levels->soundWrites <= 3, qPrintable(QString::number(m_levels->soundWrites)));
        QCOMPARE(shown()->level, 1.0);
    }

    // The brightness keys are taken only where the panel's level can be
    // read, and a key another program holds is reported, not taken.
    void takesOnlyKeysItCanServe() {
        // Without a readable brightness the brightness keys must be left alone.
        m_levels->brightness.reset();
        m_keys->setHeldElsewhere({MediaKey::Mute});
        // One key held elsewhere does not stop the start, as other keys could be taken.
        QVERIFY(m_hud->start());
        m_levels->answerAll();
        QVERIFY(m_keys->isTaken(MediaKey::VolumeUp));
        QVERIFY(!m_keys->isTaken(MediaKey::BrightnessUp));
        QVERIFY(m_hud->keyHolds().contains(std::pair{MediaKey::Mute, MediaKeyHold::HeldElsewhere}));
        // Stopping also clears the record of who holds which key.
        m_hud->stop();
        QVERIFY(m_hud->keyHolds().isEmpty());

        // The panel can be read now, so a new start takes the brightness keys as well: 0.5 goes up
        // to 0.5625 and back.
        m_levels->brightness = 0.5f;
        QVERIFY(m_hud->start());
        m_levels->answerAll();
        press(MediaKey::BrightnessUp);
        QCOMPARE(m_levels->brightness, 0.5625f);
        QCOMPARE(shown()->symbol, QStringLiteral("sun.max.fill"));
        QCOMPARE(shown()->key, QStringLiteral("hud.brightness"));
        press(MediaKey::BrightnessDown);
        QCOMPARE(m_levels->brightness, 0.5f);
        QCOMPARE(shown()->symbol, QStringLiteral("sun.min.fill"));
    }

    void unreadableLevelChangesAndShowsNothing() {
        m_levels->volume.reset();
        QVERIFY(m_hud->start());
        m_levels->answerAll();
        press(MediaKey::VolumeUp);
        // With no level to step from, nothing is written, rather than a guessed value.
        QCOMPARE(m_levels->soundWrites, 0);
        QVERIFY(!shown());
    }

    void withoutKeysItDoesNotStart() {
        m_keys->setAvailable(false);
        QVERIFY(!m_hud->start());
        QVERIFY(!m_hud->isRunning());
    }

    // A start that took no key leaves the display stopped; once the other
    // program lets go, the next start takes the keys.
    void aFailedStartTriesAgain() {
        const QList<MediaKey> all{MediaKey::VolumeUp, MediaKey::VolumeDown, MediaKey::Mute, MediaKey::BrightnessUp,
                                  MediaKey::BrightnessDown};
        // Rules out the brightness keys too, so no later answer can set the display running.
        m_levels->brightness.reset();
        m_keys->setHeldElsewhere(all);
        QVERIFY(!m_hud->start());
        m_levels->answerAll();
        QVERIFY(!m_hud->isRunning());
        QVERIFY(m_hud->anyHeldElsewhere());
        // Asking again while the keys are still held fails again and does no harm to the later
        // start.
        QVERIFY(!m_hud->start());

        m_keys->setHeldElsewhere({});
        QVERIFY(m_hud->start());
        m_levels->answerAll();
        QVERIFY(m_hud->isRunning());
        QVERIFY(!m_hud->anyHeldElsewhere());
        press(MediaKey::VolumeUp);
        QCOMPARE(m_levels->volume, 0.5625f);
    }

    // Keys held only for the brightness read: the display runs once the
    // panel answers, with the brightness keys alone.
    void brightnessKeysAloneMakeItRun() {
        m_keys->setHeldElsewhere({MediaKey::VolumeUp, MediaKey::VolumeDown, MediaKey::Mute});
        // False for now: the volume keys are held elsewhere and the brightness read is not
        // answered yet.
        QVERIFY(!m_hud->start());
        m_levels->answerAll();
        QVERIFY(m_hud->isRunning());
        // Starting a running display reports success.
        QVERIFY(m_hud->start());
    }

    // The setting starts and stops the display wherever it is changed.
    void followsTheSetting() {
        // Declared before the defaults, so the directory outlives the object that keeps its file
        // there.
        test::TestHome home;
        Defaults defaults(home.path(QStringLiteral("defaults.json")), test::plainCommandLine);
        // Set before follow(), which therefore has to leave the display stopped.
        NotchSettings::mediaKeyHUD.set(defaults, false);
        m_hud->follow(defaults);
        QVERIFY(!m_hud->isRunning());
        NotchSettings::mediaKeyHUD.set(defaults, true);
        // Running at once, without answerAll(): the volume keys do not wait for a level to be
        // read.
        QVERIFY(m_hud->isRunning());
        QVERIFY(m_keys->isTaken(MediaKey::Mute));
        NotchSettings::mediaKeyHUD.set(defaults, false);
        QVERIFY(!m_hud->isRunning());
        QVERIFY(m_keys->holds().isEmpty());
        // The display goes while the defaults still exist. The change after it must reach no
        // destroyed object.
        m_hud.reset();
        NotchSettings::mediaKeyHUD.set(defaults, true);
    }
};

KELTO_TEST(MediaKeyHUDTest)

#include "MediaKeyHUDTest.moc"
