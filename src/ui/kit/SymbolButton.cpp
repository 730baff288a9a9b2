#include "ui/kit/SymbolButton.h"

namespace kelto {

SymbolButton::SymbolButton(const QString& help, std::function<void()> action, LabelPainter label, QWidget* parent,
                           Clock& clock)
    : PressableButton(parent, clock) {
    setLabelSize(QSizeF(kSide, kSide));
    setShape(TileShape::capsule());
    setLabel(std::move(label));
    setHelp(help);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

}  // namespace kelto
