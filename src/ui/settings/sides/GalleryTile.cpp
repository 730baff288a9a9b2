#include "ui/settings/sides/GalleryTile.h"

#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kelto {

namespace {

constexpr QSizeF plateSize(46, 36);
constexpr qreal plateRadius = 9;
constexpr qreal symbolPoints = 17;
constexpr qreal itemSpacing = 6;
constexpr qreal labelHeight = 26;
constexpr qreal plateOpacity = 0.07;
constexpr qreal symbolOpacity = 0.8;
constexpr int minimumWidth = 88;

QColor toned(QColor colour, qreal opacity) {
    colour.setAlphaF(float(opacity));
    return colour;
}

}  // namespace

GalleryTile::GalleryTile(NotchSlot slot, QWidget* parent) : QAbstractButton(parent), m_slot(slot) {
    setCheckable(true);
    setText(label(slot));
    setToolTip(detail(slot));
    setAccessibleName(label(slot));
    setAccessibleDescription(detail(slot));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize GalleryTile::sizeHint() const { return {minimumWidth, tileHeight}; }

void GalleryTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    const QRectF plate(QPointF((width() - plateSize.width()) / 2, 0), plateSize);
    QPainterPath path;
    path.addRoundedRect(plate, plateRadius, plateRadius);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.fillPath(path, chosen ? palette().color(QPalette::Highlight) : toned(ink, plateOpacity));
    const qreal em = symbolPoints / (20.0 / 24.0);
    SymbolFont::draw(painter, QRectF(plate.center() - QPointF(em, em) / 2, QSizeF(em, em)), symbol(m_slot),
                     chosen ? palette().color(QPalette::HighlightedText) : toned(ink, symbolOpacity));
    const QRectF words(0, plateSize.height() + itemSpacing, width(), labelHeight);
    const TextStyle textStyle = TextRole::caption.withWeight(chosen ? QFont::DemiBold : QFont::Normal);
    painter.save();
    painter.setClipRect(words);
    textStyle.drawWrapped(painter, words, text(), chosen ? ink : palette().color(QPalette::PlaceholderText),
                      Qt::AlignHCenter | Qt::AlignTop);
    painter.restore();
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = plate.toAlignedRect().adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace kelto
