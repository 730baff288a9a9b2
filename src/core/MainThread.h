#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace kelto {

// Hands work from a background thread back to the main thread. The work runs
// only if `guard` still exists when the main thread gets to it, so a result
// can never reach a store or view that was destroyed meanwhile.
template <class Guard, class Work>
void runOnMain(Guard* guard, Work&& work) {
    QPointer<Guard> alive(guard);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, work = std::forward<Work>(work)]() mutable {
            if (alive)
                work();
        },
        Qt::QueuedConnection);
}

}  // namespace kelto
