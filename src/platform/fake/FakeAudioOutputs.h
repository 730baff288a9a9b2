#pragma once

#include "platform/AudioOutputs.h"

#include <QList>

#include <map>

namespace kelto {

// A default output that the test sets. Reads wait until the test answers
// them, so a test decides the order in which results come back; change
// reports go out when the test sends them.
class FakeAudioOutputs : public AudioOutputs {
public:
    void readDefaultOutput(Read done) override;
    WatchId watchDefaultOutput(Changed changed) override;
    void unwatch(WatchId id) override;

    // What the waiting reads are answered with by answerReads().
    void setOutput(const std::optional<AudioOutput>& output) { m_output = output; }
    // Answers every waiting read with the current output, oldest first.
    void answerReads();
    // Answers the waiting read at `index` (0 is the oldest) with `output`.
    void answerRead(qsizetype index, const std::optional<AudioOutput>& output);
    qsizetype waitingReads() const { return m_waitingReads.size(); }

    // Reports a change to every watcher, as the sound server would.
    void reportChange();
    qsizetype watcherCount() const { return qsizetype(m_watchers.size()); }

private:
    std::optional<AudioOutput> m_output;
    QList<Read> m_waitingReads;
    std::map<WatchId, Changed> m_watchers;
    WatchId m_nextWatchId = 1;
};

}  // namespace kelto
