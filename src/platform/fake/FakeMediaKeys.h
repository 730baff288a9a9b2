#pragma once

#include "platform/MediaKeys.h"

namespace kelto {

// Media keys whose presses the test sends; keys the test marks as held by
// another program are not taken.
class FakeMediaKeys : public MediaKeys {
    Q_OBJECT

public:
    bool isAvailable() const override { return m_available; }
    void take(const QList<MediaKey>& keys) override;
    void release() override { m_holds.clear(); }
    QList<std::pair<MediaKey, MediaKeyHold>> holds() const override { return m_holds; }

    void setAvailable(bool available) { m_available = available; }
    void setHeldElsewhere(const QList<MediaKey>& keys) { m_heldElsewhere = keys; }
    bool isTaken(MediaKey key) const;
    // A press and release of a taken key, as the desktop would report them.
    void press(MediaKey key, bool fine = false);

private:
    bool m_available = true;
    QList<MediaKey> m_heldElsewhere;
    QList<std::pair<MediaKey, MediaKeyHold>> m_holds;
};

}  // namespace kelto
