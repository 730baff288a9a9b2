/*
 * Decides at take() which keys are held, replacing the earlier list; later changes to availability
 * or to the keys held elsewhere count only at the next take(). Only taken keys can be pressed.
 */
#include "platform/fake/FakeMediaKeys.h"

namespace kelto {

void FakeMediaKeys::take(const QList<MediaKey>& keys) {
    m_holds.clear();
    if (!m_available)
        return;
    for (const MediaKey key : keys)
        m_holds.append({key, m_heldElsewhere.contains(key) ? MediaKeyHold::HeldElsewhere : MediaKeyHold::Taken});
}

bool FakeMediaKeys::isTaken(MediaKey key) const {
    return m_holds.contains(std::pair{key, MediaKeyHold::Taken});
}

void FakeMediaKeys::press(MediaKey key, bool fine) {
    if (!isTaken(key))
        return;
    Q_EMIT keyEvent(key, true, fine);
    Q_EMIT keyEvent(key, false, fine);
}

}  // namespace kelto
