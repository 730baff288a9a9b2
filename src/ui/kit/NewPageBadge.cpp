/*
 * Measures, places and paints a capsule that holds a symbol and one line of text. size() and
 * paint() lay it out from the same constants and the same title(), and frame() centres the
 * measured size over an item. Nothing is kept between the calls, so frame() and paint() need the
 * same `accepts` and `draftWidgets`; otherwise the text painted is not the one the capsule was
 * measured for.
 */
#include "ui/kit/NewPageBadge.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

#include <cmath>

namespace kelto::NewPageBadge {

namespace {

constexpr TextStyle badgeTextStyle(11, QFont::DemiBold);
constexpr SymbolStyle badgeSymbolStyle(11);
constexpr qreal badgePadding = 10;
constexpr qreal badgeSpacing = 4;

SymbolName badgeSymbol(bool accepts) {
    return accepts ? SymbolName("plus.rectangle.on.rectangle") : SymbolName("nosign");
}

QColor badgeTint(bool accepts) {
    return accepts ? Ink::white(0.22) : Ink::arrangeRed(0.75);
}

}  // namespace

// The count matters only for a refusal: with 2 or more widgets the pages are used up, with 1 or 0
// the widget is alone.
QString title(bool accepts, int draftWidgets) {
    if (accepts)
        return L("Neue Seite");
    return draftWidgets > 1 ? L("Keine Seite mehr frei") : L("Schon allein");
}

QString accessibleText(bool accepts) {
    return accepts ? L("Loslassen öffnet eine neue Seite mit diesem Widget") : L("Hier geht keine neue Seite");
}

QSizeF size(bool accepts, int draftWidgets, const QPaintDevice& device) {
    // Rounded up, so that a fractional line width does not leave the text short of room.
    const qreal text = std::ceil(badgeTextStyle.lineWidth(title(accepts, draftWidgets), device));
    return {badgePadding + badgeSymbolStyle.side() + badgeSpacing + text + badgePadding, height};
}

QRectF frame(const QRectF& item, bool accepts, int draftWidgets, const QPaintDevice& device) {
    const QSizeF badge = size(accepts, draftWidgets, device);
    // An item with its top at 100 and its centre at x 200 gives a badge 90 wide the frame 155 to
    // 245 across and 88 to 110 down, so its lower 10 points overlap the item.
    return {item.center().x() - badge.width() / 2, item.top() - rise, badge.width(), badge.height()};
}

void paint(QPainter& painter, const QRectF& frame, bool accepts, int draftWidgets) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath capsule = TileShape::capsule().path(frame);
    painter.fillPath(capsule, QColor::fromRgbF(0, 0, 0, 0.6f));
    // The tint goes over the dark ground, so the two fills cannot change places.
    painter.fillPath(capsule, badgeTint(accepts));
    const QRectF symbolFrame(frame.left() + badgePadding, frame.top(), badgeSymbolStyle.side(), frame.height());
    badgeSymbolStyle.draw(painter, symbolFrame, badgeSymbol(accepts), Qt::white);
    const QRectF textFrame(symbolFrame.right() + badgeSpacing, frame.top(),
                           frame.right() - badgePadding - symbolFrame.right() - badgeSpacing, frame.height());
    badgeTextStyle.drawLine(painter, textFrame, title(accepts, draftWidgets), Qt::white,
                            Qt::AlignLeft | Qt::AlignVCenter);
    painter.restore();
}

}  // namespace kelto::NewPageBadge
