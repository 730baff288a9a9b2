#pragma once

#include "model/shelf/ShelfTileSize.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace kelto {

// How one cell of the shelf grid is drawn: a shelved file's tile (plate,
// picture, name), the placeholder of a file still arriving, and the remove
// and check buttons over the hovered tile.
namespace ShelfTile {

// Height of a tile of `size`: picture, name of two lines, padding.
qreal height(ShelfTileSize size);

// The plate's opacity: selected wins over hovering.
qreal plateOpacity(bool selected, bool hovering);

void paintItem(QPainter& painter, const QRectF& frame, ShelfTileSize size, const QString& name, const QImage& image,
               bool selected, bool hovering);
// `turn` (0 to 1) is where the spinner stands.
void paintPending(QPainter& painter, const QRectF& frame, ShelfTileSize size, const QString& name, qreal turn);
void paintButtons(QPainter& painter, const QRectF& frame, ShelfTileSize size, bool selected);

// A file name set in at most two lines of `width`, cut in the middle when
// longer; line breaks in the name count as spaces.
QStringList nameLines(const QString& name, qreal width, const QPaintDevice& device);

}  // namespace ShelfTile
}  // namespace kelto
