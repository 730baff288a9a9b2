#pragma once

#include "core/RawEnum.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// The size of the shelf's tiles, stored under "notchShelfTileSize".
enum class ShelfTileSize { Normal, Large };

// Each size with its raw text and label.
template <>
struct RawCases<ShelfTileSize> {
    static constexpr RawCase<ShelfTileSize> table[] = {
        {ShelfTileSize::Normal, "normal", QT_TRID_NOOP("Klein")},
        {ShelfTileSize::Large, "large", QT_TRID_NOOP("Groß")},
    };
};

// Where a tile draws its picture and the two buttons over it. The pane and
// its pointer handling both take these from the stored size, so drawing and
// hit-testing always agree.
namespace ShelfTileGeometry {

// The stored size: large only for exactly "large".
ShelfTileSize current(const Defaults& defaults);
int columns(ShelfTileSize size);
QSizeF thumbBox(ShelfTileSize size);
qreal thumbRadius(ShelfTileSize size);
// The picture's box: 5 points below the tile's top, centred across it.
QRectF thumbFrame(const QRectF& tile, ShelfTileSize size);
// 18-point squares centred on the box's top-right and top-left corners.
QRectF removeSpot(const QRectF& tile, ShelfTileSize size);
QRectF checkSpot(const QRectF& tile, ShelfTileSize size);

}  // namespace ShelfTileGeometry
}  // namespace kelto
