/*
 * Queues reads and writes with their callbacks until a test answers them, and applies a write to
 * the level only at that point.
 */
#include "platform/fake/FakeAudioOutputs.h"

#include <algorithm>
#include <utility>

namespace kelto {

void FakeAudioOutputs::readDefaultOutput(Read done) {
    m_waitingReads.append(std::move(done));
}

void FakeAudioOutputs::answerReads() {
    // The list is emptied before any callback runs, so a read requested from inside one waits for
    // the next answer.
    for (const Read& done : std::exchange(m_waitingReads, {})) {
        if (done)
            done(m_output);
    }
}

void FakeAudioOutputs::answerRead(qsizetype index, const std::optional<AudioOutput>& output) {
    const Read done = m_waitingReads.takeAt(index);
    if (done)
        done(output);
}

void FakeAudioOutputs::writeOutputLevel(const QString& device, std::optional<double> volume,
                                        std::optional<bool> muted, Written done) {
    ++m_writesMade;
    m_writes.append(Write{device, volume, muted, std::move(done)});
}

void FakeAudioOutputs::answerWrite(bool ok) {
    if (m_writes.isEmpty())
        return;
    const Write write = m_writes.takeFirst();
    // A write to another device still reports success but leaves the level alone. A volume of 1.3
    // is stored as 1.0.
    if (ok && m_level && m_level->device == write.device) {
        if (write.volume)
            m_level->volume = std::clamp(*write.volume, 0.0, 1.0);
        if (write.muted)
            m_level->muted = *write.muted;
    }
    if (write.done)
        write.done(ok);
}

void FakeAudioOutputs::reportChange() {
    if (watcherCount() > 0)
        Q_EMIT defaultOutputChanged();
}

}  // namespace kelto
