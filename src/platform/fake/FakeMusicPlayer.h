#pragma once

#include "platform/MusicPlayer.h"

#include <QList>

namespace kelto {

// A music player driven by hand. Reads wait until the test answers them
// (answerReads), so it can act while one is under way; commands are recorded
// and taken at once.
class FakeMusicPlayer : public MusicPlayer {
    Q_OBJECT

public:
    bool isRunning() const override { return m_running; }
    // Sets whether the player is there, reporting a change.
    void setRunning(bool running);
    // The answer given to reads.
    void setAnswer(const MusicPlayerAnswer& answer) { m_answer = answer; }

    void read(ReadDone done) override { m_pending.append(std::move(done)); }
    int pendingReads() const { return int(m_pending.size()); }
    int readCount() const { return m_readCount + int(m_pending.size()); }
    void answerReads();
    // Answers only the read at `index` among those waiting, with `answer`.
    void answerRead(qsizetype index, const MusicPlayerAnswer& answer);

    void send(MusicCommand command, CommandDone done = {}) override;
    QList<MusicCommand> commands() const { return m_commands; }

    // Reports a change of playback (only while watched, as the real player).
    void reportChange();

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}

private:
    bool m_running = false;
    MusicPlayerAnswer m_answer = MusicPlayerGone{};
    QList<ReadDone> m_pending;
    int m_readCount = 0;
    QList<MusicCommand> m_commands;
};

}  // namespace kelto
