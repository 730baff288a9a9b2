#include "model/controls/MediaKeySelfTest.h"

#include "model/alerts/AlertCenter.h"
#include "model/controls/MediaKeyHUD.h"
#include "platform/SyntheticInput.h"

#include <QPointer>
#include <QTimer>

#include <charconv>
#include <cmath>

namespace kelto {

namespace {

// What the stand-in holds after volume up, brightness down and mute, each
// from 0.5 and unmuted.
constexpr float selfTestVolume = 0.5625f;
// One coarse step of 1/16 each way from 0.5: up gives 0.5625, down gives 0.4375.
constexpr float selfTestBrightness = 0.4375f;
// Time for the stand-in's brightness answer, after which the display has
// taken the brightness keys too.
constexpr int selfTestTakeMs = 200;

QString selfTestTruth(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString selfTestLevel(const std::optional<float>& value) {
    return value ? MediaKeySelfTest::number(*value) : QStringLiteral("nil");
}

// The tolerance is far below the finest key step of 1/64, so a missed or doubled press cannot
// pass; a missing level never matches.
bool selfTestNear(const std::optional<float>& value, float expected) {
    return value && std::fabs(*value - expected) < 0.000001f;
}

}  // namespace

MediaKeySelfTest::MediaKeySelfTest(Wiring wiring, QObject* parent)
    : QObject(parent), m_wiring(wiring), m_machine(wiring.hud.levels()) {}

// The display never keeps the stand-in past the check's life.
MediaKeySelfTest::~MediaKeySelfTest() {
    // m_stand is a member and dies right after this body. The comparison leaves a backend set by
    // someone else in place.
    if (&m_wiring.hud.levels() == &m_stand)
        m_wiring.hud.setLevels(m_machine);
}

QString MediaKeySelfTest::number(float level) {
    char text[32];
    // Writes no terminating zero, so the length comes from end.ptr. -1 comes out as "-1" and gains
    // ".0" below; text with an exponent, infinity and NaN stay as they are.
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, level);
    QString shortest = QString::fromLatin1(text, int(end.ptr - text));
    if (std::isfinite(level) && !shortest.contains(u'.') && !shortest.contains(u'e'))
        shortest += QStringLiteral(".0");
    return shortest;
}

// If this object is destroyed before the check ends, `done` is not called.
void MediaKeySelfTest::run(std::function<void(const QString& report)> done) {
    m_done = std::move(done);
    readMachine([this](const Machine& before) {
        m_before = before;
        startDisplay();
    });
}

// Chains the two reads so that `then` gets one complete snapshot. The callers' lambdas capture a
// bare `this`, which relies on `self` being tested before `then` runs.
void MediaKeySelfTest::readMachine(std::function<void(const Machine&)> then) {
    QPointer self(this);
    m_machine.readSound([self, then](std::optional<float> volume, bool muted) {
        if (!self)
            return;
        self->m_machine.readBrightness([self, then, volume, muted](std::optional<float> brightness) {
            if (self)
                then(Machine{volume, muted, brightness});
        });
    });
}

// Started anew over the stand-in, so that it takes the brightness keys too.
void MediaKeySelfTest::startDisplay() {
    m_wiring.hud.stop();
    m_wiring.hud.setLevels(m_stand);
    const bool started = m_wiring.hud.start();
    m_lines << QStringLiteral("Bedienungshilfen / Tap erstellt: ") + selfTestTruth(started);
    if (!started) {
        // The brightness read of the failed start may still be under way; stopping voids its
        // answer. The report then ends without PASS or FAIL.
        m_wiring.hud.stop();
        finish();
        return;
    }
    QTimer::singleShot(selfTestTakeMs, this, [this] { pressKeys(); });
}

void MediaKeySelfTest::pressKeys() {
    for (const MediaKey key : {MediaKey::VolumeUp, MediaKey::BrightnessDown, MediaKey::Mute}) {
        m_wiring.input.mediaKey(true, key);
        m_wiring.input.mediaKey(false, key);
    }
    QTimer::singleShot(m_wiring.settleMs, this, [this] { check(); });
}

void MediaKeySelfTest::check() {
    const std::optional<NotchAlert>& shown = m_wiring.alerts.current();
    m_lines << QStringLiteral("Ersatz-Lautstärke %1 (erwartet 0.5625)").arg(selfTestLevel(m_stand.volume))
            << QStringLiteral("Ersatz-Helligkeit %1 (erwartet 0.4375)").arg(selfTestLevel(m_stand.brightness))
            << QStringLiteral("Ersatz-Stumm %1 (erwartet true)").arg(selfTestTruth(m_stand.muted))
            << QStringLiteral("Anzeige: ") +
                   (shown && shown->key ? *shown->key : QStringLiteral("keine"));
    readMachine([this](const Machine& after) { compare(after); });
}

// Keys that leaked past the display reached the desktop's own handling and
// moved the machine's levels: those are put back.
void MediaKeySelfTest::compare(const Machine& after) {
    // Exact comparison: a level unreadable both times counts as unchanged, and a change made by
    // anyone else in between counts as a leak.
    const bool untouched = after == m_before;
    m_lines << QStringLiteral("Mac unberührt (Ereignisse verschluckt): ") + selfTestTruth(untouched);
    if (!untouched) {
        // Only levels that were readable before can be put back; the report shows the others as
        // -1.0 and does not wait for these writes.
        if (m_before.volume)
            m_machine.writeSound(*m_before.volume, m_before.muted, [](bool) {});
        if (m_before.brightness)
            m_machine.writeBrightness(*m_before.brightness, [](bool) {});
        m_lines << QStringLiteral("ZURÜCKGESETZT auf Lautstärke %1, stumm %2, Helligkeit %3")
                       .arg(number(m_before.volume.value_or(-1.0f)), selfTestTruth(m_before.muted),
                            number(m_before.brightness.value_or(-1.0f)));
    }
    const bool passed = selfTestNear(m_stand.volume, selfTestVolume) && selfTestNear(m_stand.brightness, selfTestBrightness) &&
                        untouched && m_stand.muted;
    m_lines << (passed ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    // The display stays stopped afterwards, even if it ran before the check.
    m_wiring.hud.stop();
    finish();
}

void MediaKeySelfTest::finish() {
    // Done before the report goes out, so a callback that starts the display again gets the
    // machine's levels.
    m_wiring.hud.setLevels(m_machine);
    if (m_done)
        m_done(m_lines.join(u'\n') + u'\n');
}

}  // namespace kelto
