#pragma once

#include "model/pages/NotchSlot.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/pages/PickerButton.h"

namespace kelto {

// One kind a side place can show: its symbol on a plate above its name
// (the option widened for a long name, which beyond that takes two lines),
// ringed while it is the place's chosen kind.
class SlotOption : public PickerButton {
    Q_OBJECT

public:
    // The least width of an option.
    static constexpr qreal kWidth = 56;
    static constexpr qreal kPlateRadius = Radius::xLarge;
    static constexpr qreal kSpacing = Spacing::small;

    SlotOption(Animator& animator, NotchSlot kind, QWidget* parent = nullptr);

    NotchSlot kind() const { return m_kind; }

    QSize sizeHint() const override;

private:
    void paintOption(QPainter& painter, const QRectF& frame) const;

    NotchSlot m_kind;
};

}  // namespace kelto
