/*
 * Makes ready-styled labels that the given parent owns; a caption is a line at 0.85 of the size in
 * the placeholder colour, while a symbol is a pixmap rendered once.
 */
#include "ui/settings/accounts/RowText.h"

#include "core/Symbols.h"
#include "ui/kit/SymbolFont.h"

#include <QLabel>
#include <QPixmap>

namespace kelto::RowText {

QLabel* line(const QString& text, QWidget* parent, qreal scale, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    if (scale != 1.0)
        font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    label->setFont(font);
    return label;
}

QLabel* caption(const QString& text, QWidget* parent) {
    QLabel* label = line(text, parent, captionScale);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel* symbol(const SymbolName& name, int size, QWidget* parent, QPalette::ColorRole role) {
    auto* label = new QLabel(parent);
    // The colour and pixel ratio are read from the parent at this moment and baked into the
    // pixmap; changing the palette later does not recolour it.
    const QColor color = parent->palette().color(role);
    label->setPixmap(
        QPixmap::fromImage(SymbolFont::image(name, size, color, parent->devicePixelRatioF())));
    label->setFixedWidth(size + 4);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace kelto::RowText
