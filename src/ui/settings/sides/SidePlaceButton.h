#pragma once

#include "model/pages/NotchSlot.h"

#include <QAbstractButton>

namespace kelto {

// One side of the notch drawing: the kind's symbol, a wand when the side
// fills itself, centred in all the room it gets; outlined while edited.
class SidePlaceButton : public QAbstractButton {
    Q_OBJECT

public:
    // `leading`: the left side.
    SidePlaceButton(bool leading, QWidget* parent = nullptr);

    void setContent(NotchSlot slot, bool automatic);
    NotchSlot slot() const { return m_slot; }
    bool isAutomatic() const { return m_automatic; }
    // Whether the outline marks this side as the one being edited.
    void setEdited(bool edited);
    bool isEdited() const { return m_edited; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_leading;
    NotchSlot m_slot = NotchSlot::None;
    bool m_automatic = false;
    bool m_edited = false;
};

}  // namespace kelto
