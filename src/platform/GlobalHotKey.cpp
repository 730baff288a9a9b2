#include "platform/GlobalHotKey.h"

#include <QMetaObject>

namespace kelto {

void GlobalHotKey::pressed() {
    QMetaObject::invokeMethod(
        &m_deliveries,
        [this] {
            // A copy, so an action that replaces itself or the service runs to its end.
            const std::function<void()> action = m_onPress;
            if (action)
                action();
        },
        Qt::QueuedConnection);
}

}  // namespace kelto
