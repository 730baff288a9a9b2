#include "ui/widgets/WidgetTile.h"

#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileBackground.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal widgetTileRadius = Radius::tile;
constexpr qreal widgetTilePadding = Spacing::large;
constexpr qreal widgetTileSpacing = Spacing::medium;
constexpr qreal widgetTileInkOpacity = 0.55;

}  // namespace

WidgetTile::WidgetTile(NotchWidget kind, WidgetSize size, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_size(size) {
    setAccessibleName(label(kind));
}

QSize WidgetTile::sizeHint() const {
    // Rounded up to whole points, so a frame 150.5 wide asks for 151 and the tile is not smaller
    // than its frame.
    const QSizeF frame = WidgetFrame::size(m_kind, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

// The tile never changes at a size, so it is drawn once and then copied.
void WidgetTile::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Comparing pixel sizes catches a resize as well as a move to a screen with another ratio. A
    // null pixmap measures 0 by 0, so the first paint of a tile with any area draws the picture.
    if (m_picture.size() != size() * ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        // This painter ends with the block, before the pixmap is copied to the widget below.
        QPainter picture(&m_picture);
        paintTile(picture);
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void WidgetTile::paintTile(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    TileBackground::paint(painter, frame, TileShape::rounded(widgetTileRadius));
    const QRectF inner = frame.adjusted(widgetTilePadding, widgetTilePadding, -widgetTilePadding, -widgetTilePadding);
    if (m_size == WidgetSize::Icon)
        SymbolRole::placeholder.draw(painter, inner, symbol(m_kind), Ink::white(widgetTileInkOpacity));
    else if (isFlat(m_size))
        paintSideBySide(painter, inner);
    else
        paintStacked(painter, inner);
}

// The symbol, then the name, centred together as one line.
void WidgetTile::paintSideBySide(QPainter& painter, const QRectF& inner) const {
    const SymbolStyle symbolStyle = SymbolRole::title2;
    const TextStyle nameStyle = TextRole::headline.withWeight(QFont::DemiBold);
    const QString name = label(m_kind);
    // The name gets at most what the symbol and the gap leave over. With an inner width of 200, a
    // symbol of 20 and a gap of 10 the room is 170; a name of 70 keeps its own width, so the group
    // is 100 wide and starts 50 in from the left.
    const qreal room = inner.width() - symbolStyle.side() - widgetTileSpacing;
    const qreal nameWidth = std::min(nameStyle.lineWidth(name, *this), room);
    const qreal left = inner.center().x() - (symbolStyle.side() + widgetTileSpacing + nameWidth) / 2;
    symbolStyle.draw(painter, QRectF(left, inner.top(), symbolStyle.side(), inner.height()), symbol(m_kind),
                     Ink::white(widgetTileInkOpacity));
    nameStyle.drawLine(painter,
                       QRectF(left + symbolStyle.side() + widgetTileSpacing, inner.top(), nameWidth, inner.height()),
                       name, Ink::white(widgetTileInkOpacity), Qt::AlignLeft | Qt::AlignVCenter);
}

// The symbol over the name, centred together.
void WidgetTile::paintStacked(QPainter& painter, const QRectF& inner) const {
    const SymbolStyle symbolStyle = SymbolRole::feature;
    const TextStyle nameStyle = TextRole::body.withWeight(QFont::DemiBold);
    const qreal lineHeight = nameStyle.lineHeight(*this);
    // Half the height of symbol, gap and line is taken off the centre: 40, 10 and 20 within an
    // inner height of 110 leave 20 above and 20 below.
    const qreal top = inner.center().y() - (symbolStyle.side() + widgetTileSpacing + lineHeight) / 2;
    symbolStyle.draw(painter, QRectF(inner.left(), top, inner.width(), symbolStyle.side()), symbol(m_kind),
                     Ink::white(widgetTileInkOpacity));
    nameStyle.drawLine(painter,
                       QRectF(inner.left(), top + symbolStyle.side() + widgetTileSpacing, inner.width(), lineHeight),
                       label(m_kind), Ink::white(widgetTileInkOpacity));
}

}  // namespace kelto
