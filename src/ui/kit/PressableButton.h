#pragma once

#include "ui/kit/HoverPlate.h"
#include "ui/kit/PressableStyle.h"
#include "ui/kit/TileShape.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace kelto {

// The notch's button: a label drawn by the caller, pressed in the kit's
// press style, reacting only inside its shape, focusable only with full
// keyboard access, with an optional hover plate behind it. The label fills
// the button unless it has a fixed size, in which case it sits centred and
// only it reacts to the pointer.
class PressableButton : public QAbstractButton {
    Q_OBJECT

public:
    using LabelPainter = std::function<void(QPainter& painter, const QRectF& frame)>;

    explicit PressableButton(Animator& animator, QWidget* parent = nullptr);

    void setLabel(LabelPainter label);
    void setLabelSize(std::optional<QSizeF> size);
    // The outline that takes the pointer; a rectangle unless set.
    void setShape(TileShape shape);
    // The tooltip and the accessible name, shown as plain text.
    void setHelp(const QString& help);
    // A plate of `ink` behind the label while the pointer is over the button.
    HoverPlate& addHoverPlate(const QColor& ink, bool capsule = false);

    QRectF labelFrame() const;
    const PressableStyle& pressStyle() const { return m_press; }
    HoverPlate* hoverPlate() const { return m_plate; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    Animator& m_animator;
    PressableStyle m_press;
    LabelPainter m_label;
    std::optional<QSizeF> m_labelSize;
    TileShape m_shape = TileShape::rectangle();
    HoverPlate* m_plate = nullptr;
};

}  // namespace kelto
