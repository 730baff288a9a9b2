#pragma once

#include "ui/kit/PressableButton.h"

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
    // The ring drawn inside a chosen plate.
    static constexpr qreal kRingWidth = 1.5;
    static constexpr qreal kRingOpacity = 0.9;

    PickerButton(Animator& animator, qreal width, QWidget* parent = nullptr);

    // Shows the button as chosen or not.
    void setChosen(bool chosen);
    bool isChosen() const { return isChecked(); }
    // The tooltip, and the name and hint a screen reader gives.
    void describe(const QString& help, const QString& name, const QString& hint = {});

    // A plate filled white at `fillOpacity`, with the ring inside it when
    // `ringed`.
    static void paintPlate(QPainter& painter, const QRectF& frame, qreal radius, qreal fillOpacity, bool ringed);

protected:
    void nextCheckState() override {}
};

}  // namespace kelto
