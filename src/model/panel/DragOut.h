#pragma once

#include <QObject>

namespace kelto {

// A card being dragged out of the open panel: the panel keeps the card open
// while the drag goes on. The program has one, which the panel follows and
// the draggable cards tell.
class DragOut : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void begin() { Q_EMIT began(); }

Q_SIGNALS:
    void began();
};

}  // namespace kelto
