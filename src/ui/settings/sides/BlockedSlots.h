#pragma once

#include "model/pages/NotchSlot.h"

#include <QList>
#include <QWidget>

class QPushButton;

namespace kelto {

class Defaults;

// The kinds that places filling themselves never show, one button each:
// struck through in red while barred. Shared by all places.
class BlockedSlots : public QWidget {
    Q_OBJECT

public:
    explicit BlockedSlots(Defaults& defaults, QWidget* parent = nullptr);

    // Bars `slot` or lets it again. The stored list keeps the kinds that can
    // be barred in their fixed order and drops every other name.
    static void toggle(NotchSlot slot, Defaults& defaults);

    QPushButton* button(NotchSlot slot) const;

private:
    void showBlocked();

    Defaults& m_defaults;
    QList<QPushButton*> m_buttons;
};

}  // namespace kelto
