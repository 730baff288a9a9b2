#pragma once

#include <QObject>

namespace kelto {

// The change signal of one settings key. The store hands out one per key and
// emits it with its own changed(key), so a receiver bound to a key hears only
// that key instead of comparing every key that changes.
class KeyNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

}  // namespace kelto
