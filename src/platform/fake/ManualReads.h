#pragma once

#include <QList>

#include <optional>
#include <utility>

namespace kelto {

// A fake of a watched service that reads a list of `Item`s: reads are
// answered only when the test says so (answerReads), so tests can act while
// a read is under way. `Service` declares ReadDone and the changed() signal.
template <class Service, class Item>
class ManualReads : public Service {
public:
    using ReadDone = typename Service::ReadDone;

    // The answer given to reads; none reads as "could not be asked".
    void setAnswer(std::optional<QList<Item>> answer) { m_answer = std::move(answer); }

    void read(ReadDone done) override { m_pending.append(std::move(done)); }
    int pendingReads() const { return int(m_pending.size()); }
    // Answers every read asked for so far with the current answer.
    void answerReads() {
        const QList<ReadDone> pending = std::exchange(m_pending, {});
        for (const ReadDone& done : pending)
            done(m_answer);
    }
    // Sets the answer and reports a change (only while watched, as the real
    // service does).
    void change(std::optional<QList<Item>> answer) {
        m_answer = std::move(answer);
        if (this->watcherCount() > 0)
            Q_EMIT this->changed();
    }

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}

private:
    std::optional<QList<Item>> m_answer = QList<Item>{};
    QList<ReadDone> m_pending;
};

}  // namespace kelto
