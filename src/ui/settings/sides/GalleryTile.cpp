/*
 * Draws one checkable tile of the gallery, a plate with a symbol and a label below it, and tells
 * how tall it must be. heightFor and paintEvent use the same constants and the same labelHeight,
 * so the room asked for matches what is drawn. The base class holds the checked and focus state as
 * well as the text, which is both measured and painted.
 */
#include "ui/settings/sides/GalleryTile.h"

#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr QSizeF galleryTilePlateSize(46, 36);
constexpr qreal galleryTilePlateRadius = Radius::mediumPlus;
constexpr qreal galleryTileSymbolPoints = 17;
constexpr qreal galleryTileItemSpacing = Spacing::medium;
// The least height of the label area; labelHeight goes beyond it when the wrapped text is taller.
constexpr qreal galleryTileLabelHeight = 26;
constexpr int galleryTileLabelLines = 2;
constexpr qreal galleryTilePlateOpacity = 0.07;
constexpr qreal galleryTileSymbolOpacity = 0.8;
constexpr int galleryTileMinimumWidth = 88;

QColor galleryTileToned(QColor colour, qreal opacity) {
    colour.setAlphaF(float(opacity));
    return colour;
}

}  // namespace

GalleryTile::GalleryTile(NotchSlot slot, QWidget* parent) : QAbstractButton(parent), m_slot(slot) {
    // A click on a tile that is already checked unchecks it in the base class. The gallery's click
    // handler then sets the checked state again, so the chosen tile stays marked.
    setCheckable(true);
    setText(label(slot));
    setToolTip(detail(slot));
    setAccessibleName(label(slot));
    setAccessibleDescription(detail(slot));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// Rounded up so that a fractional text height is not cut off. A label that fits the usual height
// gives 36 + 26 = 62 plus the item spacing.
int GalleryTile::heightFor(int width) const {
    return int(std::ceil(galleryTilePlateSize.height() + galleryTileItemSpacing + labelHeight(width)));
}

// Measures in DemiBold, the weight of the chosen state, whether or not the tile is chosen. The
// height therefore stays the same when the selection moves.
qreal GalleryTile::labelHeight(qreal width) const {
    const TextStyle style = TextRole::caption.withWeight(QFont::DemiBold);
    return std::max(galleryTileLabelHeight, style.wrappedSize(text(), width, *this, galleryTileLabelLines).height());
}

QSize GalleryTile::sizeHint() const { return {galleryTileMinimumWidth, heightFor(galleryTileMinimumWidth)}; }

void GalleryTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    // Centres the plate across the tile: at a width of 88 it runs from 21 to 67.
    const QRectF plate(QPointF((width() - galleryTilePlateSize.width()) / 2, 0), galleryTilePlateSize);
    QPainterPath path;
    path.addRoundedRect(plate, galleryTilePlateRadius, galleryTilePlateRadius);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.fillPath(path, chosen ? palette().color(QPalette::Highlight) : galleryTileToned(ink, galleryTilePlateOpacity));
    // The icon font fills 20/24 of its em square, so a symbol of 17 points needs an em of 17 /
    // (20/24) = 20.4.
    const qreal em = galleryTileSymbolPoints / (20.0 / 24.0);
    SymbolFont::draw(painter, QRectF(plate.center() - QPointF(em, em) / 2, QSizeF(em, em)), symbol(m_slot),
                     chosen ? palette().color(QPalette::HighlightedText) : galleryTileToned(ink, galleryTileSymbolOpacity));
    const QRectF words(0, galleryTilePlateSize.height() + galleryTileItemSpacing, width(), labelHeight(width()));
    const TextStyle textStyle = TextRole::caption.withWeight(chosen ? QFont::DemiBold : QFont::Normal);
    textStyle.drawWrapped(painter, words, text(), chosen ? ink : palette().color(QPalette::PlaceholderText),
                          Qt::AlignHCenter | Qt::AlignTop, galleryTileLabelLines);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // initFrom sets the rectangle to the whole tile; it is replaced so that the focus frame
        // surrounds the plate with a margin of 2.
        focus.rect = plate.toAlignedRect().adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace kelto
