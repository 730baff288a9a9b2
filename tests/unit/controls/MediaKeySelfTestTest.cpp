/*
 * Runs the media-key self-test from start to finish and compares its written report word for word.
 * Synthetic key events go through DeliveringInput to the fake keys and on to the display, and can
 * also leak to the machine's volume. After the run the tests check that the display is stopped,
 * works on the machine's levels again, and that the machine's volume is back where it was. A
 * second test fixes how levels are written as text.
 */
#include "model/controls/LevelBackend.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/MediaKeySelfTest.h"
#include "platform/SyntheticInput.h"
#include "platform/fake/FakeMediaKeys.h"
#include "support/AlertFixture.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// The machine's own levels, answered at once.
class MachineLevels final : public LevelBackend {
public:
    std::optional<float> volume = 0.25f;
    bool muted = false;
    // Left empty, so the machine has no readable brightness; the report writes this as -1.0.
    std::optional<float> brightness;
    // Every level written through this backend, in order. A leak changes the volume directly and
    // does not appear here.
    QList<float> soundWrites;

    // Calls back before it returns, so callers must cope with an answer inside their own call.
    void readSound(Sound done) override { done(volume, muted); }
    void writeSound(float level, bool mute, Done done) override {
        soundWrites << level;
        volume = level;
        muted = mute;
        done(true);
    }
    void readBrightness(Level done) override { done(brightness); }
    void writeBrightness(float level, Done done) override {
        brightness = level;
        done(true);
    }
};

// Key events as the window system delivers them: a taken key reaches the
// display; with `leaking`, a volume key also reaches the desktop, which
// raises the machine's volume.
class DeliveringInput final : public SyntheticInput {
public:
    DeliveringInput(FakeMediaKeys& keys, MachineLevels& machine) : m_keys(keys), m_machine(machine) {}

    bool leaking = false;

    bool isAvailable() const override { return true; }
    // Mouse and ordinary keys report failure, as only media keys are delivered here.
    bool mouse(Button, QPointF) override { return false; }
    bool key(bool, quint32, bool) override { return false; }
    bool mediaKey(bool down, MediaKey key) override {
        // A key that was not taken reaches no one through this path; both press and release are
        // passed on, never as a fine step.
        if (m_keys.isTaken(key))
            Q_EMIT m_keys.keyEvent(key, down, false);
        // Only the press counts, so one press and release raise the volume once, from 0.25 to
        // 0.3125. The volume must be set, as it is read without a check.
        if (leaking && down && key == MediaKey::VolumeUp)
            m_machine.volume = *m_machine.volume + 0.0625f;
        return true;
    }

private:
    FakeMediaKeys& m_keys;
    MachineLevels& m_machine;
};

}  // namespace

// The media-key self-test over fake keys: its report, and the machine's
// levels put back when keys leaked past the display.
class MediaKeySelfTestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reports_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("leaking");
        QTest::addColumn<QString>("report");
        // Nothing leaked, so the report has no line about resetting and ends with PASS.
        QTest::newRow("keys served") << true << false
                                     << "Bedienungshilfen / Tap erstellt: true\n"
                                        "Ersatz-Lautstärke 0.5625 (erwartet 0.5625)\n"
                                        "Ersatz-Helligkeit 0.4375 (erwartet 0.4375)\n"
                                        "Ersatz-Stumm true (erwartet true)\n"
                                        "Anzeige: hud.volume\n"
                                        "Mac unberührt (Ereignisse verschluckt): true\n"
                                        "PASS\n";
        // The display's own results are the same as above; the leak alone turns the result into
        // FAIL and adds the line with the restored levels.
        QTest::newRow("keys leaked") << true << true
                                     << "Bedienungshilfen / Tap erstellt: true\n"
                                        "Ersatz-Lautstärke 0.5625 (erwartet 0.5625)\n"
                                        "Ersatz-Helligkeit 0.4375 (erwartet 0.4375)\n"
                                        "Ersatz-Stumm true (erwartet true)\n"
                                        "Anzeige: hud.volume\n"
                                        "Mac unberührt (Ereignisse verschluckt): false\n"
                                        "ZURÜCKGESETZT auf Lautstärke 0.25, stumm false, Helligkeit -1.0\n"
                                        "FAIL\n";
        // Without keys the report stops after its first line, with neither PASS nor FAIL.
        QTest::newRow("no keys") << false << false << "Bedienungshilfen / Tap erstellt: false\n";
    }
    void reports() {
        QFETCH(bool, available);
        QFETCH(bool, leaking);
        QFETCH(QString, report);
        test::AlertFixture fixture;
        FakeMediaKeys keys;
        keys.setAvailable(available);
        MachineLevels machine;
        MediaKeyHUD hud(keys, machine, fixture.alerts);
        DeliveringInput input(keys, machine);
        input.leaking = leaking;
        // Stays empty until the report arrives. It lives outside the block because the callback
        // writes to it by reference.
        std::optional<QString> written;
        {
            // The block ends the self-test's life before the checks below, so they see what it
            // leaves behind.
            MediaKeySelfTest selfTest({.hud = hud, .input = input, .alerts = fixture.alerts, .settleMs = 50});
            selfTest.run([&written](const QString& text) { written = text; });
            // The report may come later, so this keeps the event loop running until it is there or
            // the wait times out.
            QTRY_VERIFY(written);
        }
        QCOMPARE(*written, report);
        // The run works on other levels; the display must be given back the very same machine
        // backend.
        QCOMPARE(&hud.levels(), static_cast<LevelBackend*>(&machine));
        QVERIFY(!hud.isRunning());
        QCOMPARE(machine.volume, 0.25f);
        // A leak is undone with exactly one write of the old level. Without a leak the machine is
        // never written to.
        QCOMPARE(machine.soundWrites, leaking ? QList<float>{0.25f} : QList<float>{});
    }

    void numbersReadBackTheSame_data() {
        QTest::addColumn<float>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("grid") << 0.5625f << "0.5625";
        // Whole numbers keep one decimal place.
        QTest::newRow("whole") << -1.0f << "-1.0";
        QTest::newRow("one") << 1.0f << "1.0";
        // The shortest text that gives the same float again: 0.1, not the longer digits of its
        // exact value.
        QTest::newRow("off the grid") << 0.1f << "0.1";
    }
    void numbersReadBackTheSame() {
        QFETCH(float, level);
        QFETCH(QString, text);
        QCOMPARE(MediaKeySelfTest::number(level), text);
    }
};

KELTO_TEST(MediaKeySelfTestTest)

#include "MediaKeySelfTestTest.moc"
