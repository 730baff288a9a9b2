#pragma once

#include <QString>
#include <QThreadPool>

#include <functional>
#include <utility>

namespace kelto {

// Runs work items one at a time, in the order they were queued, on a single
// background thread that is named after the queue's label.
class SerialQueue {
public:
    explicit SerialQueue(const QString& label);
    ~SerialQueue();  // waits for the queued work
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    QString label() const { return m_label; }

    template <class Work>
    void run(Work&& work) {
        m_pool.start(std::function<void()>(std::forward<Work>(work)));
    }

    // Blocks until everything queued so far has run.
    void waitForDone();

private:
    QString m_label;
    QThreadPool m_pool;
};

}  // namespace kelto
