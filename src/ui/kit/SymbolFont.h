#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

namespace kelto {

// The Material Icons font that draws the program's symbols (core/Symbols
// names them).
namespace SymbolFont {

// Adds the icon font to the application's font database on first call (the
// application object must exist); later calls return the first result.
// False when the font file is missing or unreadable.
bool load();
// The icon font at a pixel size, never substituted by another font.
QFont font(int pixelSize);

// Draws the symbol in `color`, its em square fitted to the smaller side of
// `rect` and centred in it. An unknown name draws nothing and is logged once
// per name.
void draw(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
// The symbol drawn on a transparent square of `pixelSize` logical pixels at
// the given device pixel ratio; a null image for an unknown name.
QImage image(const QString& name, int pixelSize, const QColor& color, qreal devicePixelRatio = 1.0);

}  // namespace SymbolFont
}  // namespace kelto
