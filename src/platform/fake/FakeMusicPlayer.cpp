/*
 * Queues read callbacks until the test answers them, in order or by index, while commands are
 * answered immediately with whether the player runs.
 */
#include "platform/fake/FakeMusicPlayer.h"

namespace kelto {

void FakeMusicPlayer::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

void FakeMusicPlayer::answerReads() {
    const QList<ReadDone> pending = std::exchange(m_pending, {});
    // Moved to the answered count before the callbacks run, so readCount() does not dip meanwhile:
    // 3 waiting becomes 3 answered.
    m_readCount += int(pending.size());
    for (const ReadDone& done : pending)
        done(m_answer);
}

void FakeMusicPlayer::answerRead(qsizetype index, const MusicPlayerAnswer& answer) {
    const ReadDone done = m_pending.takeAt(index);
    ++m_readCount;
    done(answer);
}

void FakeMusicPlayer::send(MusicCommand command, CommandDone done) {
    m_commands.append(command);
    if (done)
        done(m_running);
}

void FakeMusicPlayer::reportChange() {
    if (watcherCount() > 0)
        Q_EMIT changed();
}

}  // namespace kelto
