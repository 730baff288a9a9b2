/*
 * Configures a PressableButton with a square label in a capsule shape and passes its clicks to the
 * given action.
 */
#include "ui/kit/SymbolButton.h"

namespace kelto {

SymbolButton::SymbolButton(Animator& animator, const QString& help, std::function<void()> action,
                           LabelPainter label, QWidget* parent)
    : PressableButton(animator, parent) {
    setLabelSize(QSizeF(kSide, kSide));
    setShape(TileShape::capsule());
    setLabel(std::move(label));
    setHelp(help);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        // Calling an empty std::function would throw.
        if (action)
            action();
    });
}

}  // namespace kelto
