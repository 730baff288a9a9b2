#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/TextRole.h"

namespace kelto {

// A choice of the page editor's bars: a plate with a symbol or footprint
// above a short label, the whole rectangle taking the pointer. It can be
// marked as chosen (announced as checked); presses never flip that mark,
// the bar sets it from what the edit holds.
class PickerButton : public PressableButton {
    Q_OBJECT

public:
    // The plate under every choice's symbol.
    static constexpr qreal kPlateSide = 40;
    // The label under the plate: centred; a choice grows wider than its own
    // width, up to this, for a longer label, which beyond it takes a second
    // line.
    static constexpr TextStyle kLabelStyle = TextRole::label.withWeight(QFont::Medium);
    static constexpr int kLabelLines = 2;
    static constexpr qreal kWidestLabel = 112;
    // The ring drawn inside a chosen plate.
    static constexpr qreal kRingWidth = 1.5;
    static constexpr qreal kRingOpacity = 0.9;

    PickerButton(Animator& animator, qreal width, QWidget* parent = nullptr);

    // Shows the button as chosen or not.
    void setChosen(bool chosen);
    bool isChosen() const { return isChecked(); }
    // The tooltip, and the name and hint a screen reader gives.
    void describe(const QString& help, const QString& name, const QString& hint = {});

    // The width of a choice at least `least` wide whose label is `label`.
    static qreal widthFor(const QString& label, qreal least, const QPaintDevice& device);
    // The height of `label` under the plate of a choice `width` wide.
    static qreal labelHeight(const QString& label, qreal width, const QPaintDevice& device);
    // Draws `label` from the top of `frame`, as wide as the choice.
    static void paintLabel(QPainter& painter, const QRectF& frame, const QString& label, const QColor& color);

    // A plate filled white at `fillOpacity`, with the ring inside it when
    // `ringed`.
    static void paintPlate(QPainter& painter, const QRectF& frame, qreal radius, qreal fillOpacity, bool ringed);

protected:
    void nextCheckState() override {}
};

}  // namespace kelto
