#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/pages/PickerButton.h"

namespace kelto {

// One size a selected widget offers: the size's footprint on a plate above
// its name (the option widened for a long name, which beyond that takes two
// lines). The current size is ringed; a size without room in the page is
// dimmed and ignores presses (the bar decides what a press does).
class SizeOption : public PickerButton {
    Q_OBJECT

public:
    // The least width of an option.
    static constexpr qreal kWidth = 58;
    static constexpr QSizeF kPlateSize{48, 40};
    static constexpr qreal kPlateRadius = Radius::large;
    static constexpr qreal kFootprintRadius = Radius::xSmall;
    static constexpr qreal kSpacing = Spacing::small;

    SizeOption(Animator& animator, NotchWidget widget, WidgetSize size, QWidget* parent = nullptr);

    WidgetSize size() const { return m_size; }
    bool isAllowed() const { return m_allowed; }
    void setState(bool current, bool allowed);

    QSize sizeHint() const override;

private:
    void paintOption(QPainter& painter, const QRectF& frame) const;
    QRectF labelFrame(const QRectF& frame) const;

    NotchWidget m_widget;
    WidgetSize m_size;
    bool m_allowed = false;
};

}  // namespace kelto
