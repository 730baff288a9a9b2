/*
 * Tile geometry computed from the size alone, without state. The picture's box is the base: the
 * frame and both button squares derive from its width and the same top offset, so they move
 * together when it changes.
 */
#include "model/shelf/ShelfTileSize.h"

#include "core/Localization.h"
#include "core/settings/ShelfSettings.h"

namespace kelto {

namespace {
constexpr qreal spotSide = 18;
constexpr qreal thumbTop = 5;
}  // namespace

namespace ShelfTileGeometry {

ShelfTileSize current(const Defaults& defaults) {
    return ShelfSettings::tileSize.value(defaults) == QStringLiteral("large") ? ShelfTileSize::Large
                                                                             : ShelfTileSize::Normal;
}

int columns(ShelfTileSize size) {
    return size == ShelfTileSize::Large ? 3 : 5;
}

QSizeF thumbBox(ShelfTileSize size) {
    return size == ShelfTileSize::Large ? QSizeF(140, 145) : QSizeF(76, 52);
}

qreal thumbRadius(ShelfTileSize size) {
    return size == ShelfTileSize::Large ? 12 : 8;
}

QRectF thumbFrame(const QRectF& tile, ShelfTileSize size) {
    const QSizeF box = thumbBox(size);
    // For a normal tile 100 wide at the origin, x is 50 - 38 = 12 and y is 5.
    return QRectF(tile.center().x() - box.width() / 2, tile.top() + thumbTop, box.width(), box.height());
}

QRectF removeSpot(const QRectF& tile, ShelfTileSize size) {
    const qreal half = thumbBox(size).width() / 2;
    // In the same tile the square starts at x 50 + 38 - 9 = 79 and y 5 - 9 = -4, so it reaches
    // above the tile's top.
    return QRectF(tile.center().x() + half - spotSide / 2, tile.top() + thumbTop - spotSide / 2, spotSide, spotSide);
}

QRectF checkSpot(const QRectF& tile, ShelfTileSize size) {
    const qreal half = thumbBox(size).width() / 2;
    // Mirrors removeSpot: x is 50 - 38 - 9 = 3 there.
    return QRectF(tile.center().x() - half - spotSide / 2, tile.top() + thumbTop - spotSide / 2, spotSide, spotSide);
}

}  // namespace ShelfTileGeometry
}  // namespace kelto
