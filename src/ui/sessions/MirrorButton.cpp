/*
 * Builds an icon button by giving the pressable base a size, a shape and a label callback that
 * fills a capsule and draws the symbol on it.
 */
#include "ui/sessions/MirrorButton.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

MirrorButton::MirrorButton(Animator& animator, const QString& symbol, const QString& help,
                           std::function<void()> action, QWidget* parent)
    : PressableButton(animator, parent), m_symbol(symbol) {
    setHelp(help);
    setShape(TileShape::capsule());
    setLabelSize(QSizeF(kWidth, kHeight));
    // Reads m_symbol through this at each paint.
    setLabel([this](QPainter& painter, const QRectF& frame) {
        QPainterPath capsule;
        capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        painter.fillPath(capsule, Ink::white(kFillOpacity));
        SymbolStyle(kSymbolPoints).draw(painter, frame, m_symbol, Ink::primary(kSymbolOpacity));
    });
    // An empty std::function would throw when called, so without an action nothing is connected.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize MirrorButton::sizeHint() const { return {int(kWidth), int(kHeight)}; }

}  // namespace kelto
