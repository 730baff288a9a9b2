/*
 * Answers reads at once from the stored reading and queues writes, which change that reading only
 * when answered, oldest first.
 */
#include "platform/fake/FakeDisplayBrightness.h"

#include <algorithm>

namespace kelto {

void FakeDisplayBrightness::readBrightness(BrightnessScope scope, Read done) {
    if (scope == BrightnessScope::BuiltInOnly && m_reading && !m_reading->builtIn)
        done(std::nullopt);
    else
        done(m_reading);
}

void FakeDisplayBrightness::writeBrightness(const QString& display, float level, Written done) {
    // The log keeps the level as asked for, while the queued write is clamped: 1.4 is logged as
    // 1.4 and applied as 1.0.
    m_written.append(level);
    m_writes.append(Write{display, std::clamp(level, 0.0f, 1.0f), std::move(done)});
}

void FakeDisplayBrightness::answerWrite(bool ok) {
    if (m_writes.isEmpty())
        return;
    const Write write = m_writes.takeFirst();
    if (ok && m_reading && m_reading->display == write.display)
        m_reading->level = write.level;
    if (write.done)
        write.done(ok);
}

void FakeDisplayBrightness::reportChange() {
    if (watcherCount() > 0)
        Q_EMIT brightnessChanged();
}

}  // namespace kelto
