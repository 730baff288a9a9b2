#include "platform/fake/FakeAudioOutputs.h"

#include <utility>

namespace kelto {

void FakeAudioOutputs::readDefaultOutput(Read done) {
    m_waitingReads.append(std::move(done));
}

AudioOutputs::WatchId FakeAudioOutputs::watchDefaultOutput(Changed changed) {
    const WatchId id = m_nextWatchId++;
    m_watchers.emplace(id, std::move(changed));
    return id;
}

void FakeAudioOutputs::unwatch(WatchId id) {
    m_watchers.erase(id);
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
    // A watcher may end its watch while it is told.
    const std::map<WatchId, Changed> watchers = m_watchers;
    for (const auto& [id, changed] : watchers) {
        if (m_watchers.contains(id) && changed)
            changed();
    }
}

}  // namespace kelto
