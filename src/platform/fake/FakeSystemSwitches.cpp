/*
 * Queues switch writes as pairs of a change and a callback, and applies them in the order they
 * were asked for once the test answers.
 */
#include "platform/fake/FakeSystemSwitches.h"

#include <utility>

namespace kelto {

void FakeSystemSwitches::writeWifi(bool on, Written done) {
    queueWrite([this, on] { m_reading.wifi = on; }, std::move(done));
}

void FakeSystemSwitches::writeBluetooth(bool on, Written done) {
    queueWrite([this, on] { m_reading.bluetooth = on; }, std::move(done));
}

void FakeSystemSwitches::writeDark(bool dark, Written done) {
    queueWrite([this, dark] { m_reading.dark = dark; }, std::move(done));
}

void FakeSystemSwitches::queueWrite(std::function<void()> apply, Written done) {
    m_writes.append({std::move(apply), std::move(done)});
}

void FakeSystemSwitches::answerReads() {
    for (const Read& done : std::exchange(m_reads, {}))
        done(m_reading);
}

void FakeSystemSwitches::answerWrites() {
    for (const auto& [apply, done] : std::exchange(m_writes, {})) {
        // Applied before the callback, so reading() already shows the new value there. Writing
        // Wi-Fi on and then off ends with it off.
        apply();
        if (done)
            done(true);
    }
}

// Only signals; the reading has to be set beforehand.
void FakeSystemSwitches::reportChange() {
    if (watcherCount() > 0)
        Q_EMIT switchesChanged();
}

}  // namespace kelto
