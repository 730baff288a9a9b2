#pragma once

#include "ui/kit/PressableButton.h"

#include <functional>

namespace kelto {

// The round button of the widgets drawn at one of the widget sizes: a
// 40-point label, centred in all the space the button is given, of which
// only the 40-point circle takes the pointer. Pressable, with `help` as its
// tooltip, focusable only with full keyboard access.
class SymbolButton : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kSide = 40;

    SymbolButton(Animator& animator, const QString& help, std::function<void()> action, LabelPainter label,
                 QWidget* parent = nullptr);
};

}  // namespace kelto
