#pragma once

#include "platform/SyntheticInput.h"

#include <QList>
#include <QString>

namespace kelto {

// Records the events asked for, one line each: "down 10,20", "dragged …",
// "up …", "keydown 53", "keyup 53 cmd", "mediadown 7", "mediaup 7". Refuses them all once `refusing`.
class FakeSyntheticInput : public SyntheticInput {
public:
    bool isAvailable() const override { return !refusing; }
    bool mouse(Button kind, QPointF point) override;
    bool key(bool down, quint32 macKeyCode, bool command) override;
    bool mediaKey(bool down, MediaKey key) override;

    QList<QString> events;
    bool refusing = false;
};

}  // namespace kelto
