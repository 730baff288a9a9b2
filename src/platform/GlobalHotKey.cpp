#include "platform/GlobalHotKey.h"

#include <QMetaObject>

namespace kelto {

// Queued on the service itself: a press still queued when the service goes
// is dropped with it.
void GlobalHotKey::reportPress() {
    QMetaObject::invokeMethod(this, [this] { Q_EMIT pressed(); }, Qt::QueuedConnection);
}

}  // namespace kelto
