#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <type_traits>
#include <utility>

namespace kelto {

// A named pool of worker threads, and the one way background work hands its
// result back: run() takes a guard on `receiver` on the caller's thread,
// runs the work on a worker and delivers the result on the main thread, but
// only while `receiver` still exists. The composition root owns the
// program's pools and drains them before the stores they serve are gone.
//
// A reader whose requests can overlap also carries a Generation, so a late
// answer never overwrites a newer one.
class WorkPool {
public:
    WorkPool(const QString& name, int maxThreads);
    ~WorkPool();  // waits for the work under way
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    QString name() const { return m_pool.objectName(); }

    // Runs `work()` on a worker thread, then `deliver(result)` (or
    // `deliver()` for work without a result) on the main thread while
    // `receiver` lives. A higher `priority` is started first.
    template <class Work, class Deliver>
    void run(QObject* receiver, Work&& work, Deliver&& deliver, int priority = 0) {
        const QPointer<QObject> guard(receiver);
        m_pool.start(
            [guard, work = std::forward<Work>(work), deliver = std::forward<Deliver>(deliver)]() mutable {
                if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                    work();
                    deliverOnMain(guard, std::move(deliver));
                } else {
                    deliverOnMain(guard, [deliver = std::move(deliver), result = work()]() mutable {
                        deliver(std::move(result));
                    });
                }
            },
            priority);
    }

    // Runs `work()` on a worker thread; nothing comes back.
    template <class Work>
    void start(Work&& work) {
        m_pool.start(std::forward<Work>(work));
    }

    // Blocks until every piece of work started so far has finished.
    void drain();

private:
    template <class Delivery>
    static void deliverOnMain(const QPointer<QObject>& guard, Delivery&& delivery) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, delivery = std::forward<Delivery>(delivery)]() mutable {
                if (guard)
                    delivery();
            },
            Qt::QueuedConnection);
    }

    QThreadPool m_pool;
};

// The number of the newest request of a reader whose requests can overlap:
// an answer is used only while its request is still the newest.
class Generation {
public:
    quint64 next() { return ++m_value; }
    quint64 current() const { return m_value; }
    bool isCurrent(quint64 generation) const { return generation == m_value; }

private:
    quint64 m_value = 0;
};

}  // namespace kelto
