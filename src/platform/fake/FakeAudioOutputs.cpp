#include "platform/fake/FakeAudioOutputs.h"

#include <utility>

namespace kelto {

void FakeAudioOutputs::readDefaultOutput(Read done) {
    m_waitingReads.append(std::move(done));
}

void FakeAudioOutputs::answerReads() {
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

void FakeAudioOutputs::reportChange() {
    if (watcherCount() > 0)
        Q_EMIT defaultOutputChanged();
}

}  // namespace kelto
