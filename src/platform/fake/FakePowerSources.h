#pragma once

#include "platform/PowerSources.h"

#include <QList>

namespace kelto {

// Power sources driven by hand. A read is answered only when the test says
// so (answerReads), so tests can act while a read is under way.
class FakePowerSources : public PowerSources {
    Q_OBJECT

public:
    // The answer given to reads; none reads as "could not be read".
    void setSnapshot(std::optional<PowerSnapshot> snapshot) { m_snapshot = std::move(snapshot); }
    const std::optional<PowerSnapshot>& snapshot() const { return m_snapshot; }

    void read(ReadDone done) override { m_pending.append(std::move(done)); }
    int pendingReads() const { return int(m_pending.size()); }
    int readCount() const { return m_readCount + int(m_pending.size()); }
    // Answers every read asked for so far with the current snapshot.
    void answerReads();
    // Answers only the oldest read still waiting.
    void answerOldestRead();

    // Sets the snapshot and reports a change (only while watched, as the
    // real source does).
    void change(std::optional<PowerSnapshot> snapshot);

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}

private:
    std::optional<PowerSnapshot> m_snapshot = PowerSnapshot{};
    QList<ReadDone> m_pending;
    int m_readCount = 0;
};

}  // namespace kelto
