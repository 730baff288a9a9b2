/*
 * Paints the alert bubble in layers: a black body, the card clipped to the bubble's shape, and the
 * rim last, because the card runs wider than the bubble and would cover a rim drawn earlier.
 * paint() runs the three in a row, while AlertBubble calls them one by one to put its list between
 * body and rim. Bubble frame, card frame, content frame and button frame are derived from one
 * another by small helpers, which serve both the painted list button and the place of the real
 * one. Nothing is kept between calls.
 */
#include "ui/alerts/AlertBubblePainter.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "model/alerts/NotchAlert.h"
#include "ui/alerts/LevelBar.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileShape.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

// Not multiplied by the bubble's scale, so the rim is equally thin at every size.
constexpr qreal kRimWidth = 0.75;
// The card reaches this far beyond the bubble's sides, which clip it.
constexpr qreal kEdgeInset = -4;
constexpr qreal kPadding = Spacing::wide;
constexpr qreal kSpacing = Spacing::group;
constexpr qreal kIconArea = 48;
// Smaller than the icon area: centred in it, the tile leaves 2 on each side at scale 1, while an
// application's icon fills all 48.
constexpr qreal kTile = 44;
constexpr qreal kTileRadius = Radius::large;
constexpr qreal kSymbolPoints = 21;
constexpr qreal kTitlePoints = 15;
constexpr qreal kDetailPoints = 13;
constexpr qreal kBarHeight = 6;
constexpr qreal kLineSpacing = Spacing::tiny;
constexpr qreal kListButton = 28;
constexpr qreal kListSymbolPoints = 12;
// Where the card starts from as it comes in.
constexpr qreal kHiddenCardScale = 0.94;
constexpr qreal kCardRise = 8;

// Changes the painter's pen and brush without putting them back; paintContent() saves and restores
// around the whole card.
void paintIcon(QPainter& painter, const QRectF& area, const NotchAlert& alert, qreal s) {
    if (!alert.appIcon.isNull()) {
        painter.drawImage(area, alert.appIcon);
        return;
    }
    const QRectF tile(area.center() - QPointF(kTile * s / 2, kTile * s / 2), QSizeF(kTile * s, kTile * s));
    const QPainterPath shape = TileShape::rounded(kTileRadius * s).path(tile);
    const NotchAlertTintGradient colours = gradient(alert.tint);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.fillPath(shape, fill);
    SymbolStyle(kSymbolPoints * s).draw(painter, tile, alert.symbol, SymbolName("bell.fill"), Ink::white(1));
    painter.setPen(QPen(Ink::white(0.14), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(TileShape::rounded(kTileRadius * s).path(tile, 0.25));
}

// The inset is negative, so the card grows: at scale 1 a bubble from x 0 to 300 gives a card from
// -4 to 304. The content's padding counts from there, not from the bubble's side.
QRectF cardFrame(const QRectF& frame, qreal s) { return frame.adjusted(kEdgeInset * s, 0, -kEdgeInset * s, 0); }

QRectF contentFrame(const QRectF& card, qreal s) { return card.adjusted(kPadding * s, 0, -kPadding * s, 0); }

QRectF buttonFrameIn(const QRectF& content, qreal s) {
    return {content.right() - kListButton * s, content.center().y() - kListButton * s / 2, kListButton * s,
            kListButton * s};
}

}  // namespace

void AlertBubblePainter::paintListButton(QPainter& painter, const QRectF& button, qreal s) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.12));
    painter.drawEllipse(button);
    SymbolStyle(kListSymbolPoints * s).draw(painter, button, QStringLiteral("rectangle.stack"), Ink::white(0.85));
}

// Goes through the same helpers and scale as paintContent() and paintCard(). If the two ways
// parted, the button would jump when the widget takes over from the painted one.
QRectF AlertBubblePainter::listButtonFrame(const QRectF& frame, BubbleSize size) {
    const qreal s = bubbleScale(size);
    return buttonFrameIn(contentFrame(cardFrame(frame, s), s), s);
}

void AlertBubblePainter::paintBody(QPainter& painter, const QRectF& frame, qreal cornerRadius) {
    painter.fillPath(TileShape::rounded(cornerRadius).path(frame), Ink::black());
}

void AlertBubblePainter::paintRim(QPainter& painter, const QRectF& frame, qreal cornerRadius) {
    QLinearGradient rim(frame.topLeft(), frame.bottomLeft());
    rim.setColorAt(0, Ink::white(0.22));
    rim.setColorAt(1, Ink::white(0.04));
    painter.save();
    painter.setPen(QPen(QBrush(rim), kRimWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen straddles its path, hence half the line's width, 0.375, as the second argument.
    painter.drawPath(TileShape::rounded(cornerRadius).path(frame, kRimWidth / 2));
    painter.restore();
}

void AlertBubblePainter::paint(QPainter& painter, const QRectF& frame, qreal cornerRadius, const NotchAlert& alert,
                               BubbleSize size, qreal cardShown, bool reduceMotion, bool withListButton) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBody(painter, frame, cornerRadius);
    paintContent(painter, frame, cornerRadius, alert, size, cardShown, reduceMotion, withListButton);
    paintRim(painter, frame, cornerRadius);
    painter.restore();
}

void AlertBubblePainter::paintContent(QPainter& painter, const QRectF& frame, qreal cornerRadius,
                                      const NotchAlert& alert, BubbleSize size, qreal cardShown, bool reduceMotion,
                                      bool withListButton) {
    const qreal s = bubbleScale(size);
    painter.save();
    // Set before the transform below, so the clip stays on the bubble while the card moves inside
    // it. Intersecting keeps a clip the caller has already set.
    painter.setClipPath(TileShape::rounded(cornerRadius).path(frame), Qt::IntersectClip);
    // Clamped, so a value beyond 0 … 1 neither enlarges the card nor gives an invalid opacity.
    // Half in, `hidden` is 0.5: the card is half transparent, 4 higher and scaled to 0.97.
    const qreal hidden = 1 - std::clamp(cardShown, 0.0, 1.0);
    // Multiplied rather than set, to keep the fade of the bubble and the cross-fade with the list
    // that AlertBubble has put on the painter.
    painter.setOpacity(painter.opacity() * (1 - hidden));
    if (!reduceMotion) {
        const QPointF anchor(frame.center().x(), frame.top());
        painter.translate(0, -kCardRise * hidden);
        // Scaling about the middle of the top edge keeps the card centred, and its top edge moves
        // only by the rise above.
        painter.translate(anchor);
        painter.scale(1 - (1 - kHiddenCardScale) * hidden, 1 - (1 - kHiddenCardScale) * hidden);
        painter.translate(-anchor);
    }
    paintCard(painter, cardFrame(frame, s), alert, s, withListButton);
    painter.restore();
}

// Lays the card out from both ends: the icon at the left, the percentage or list button at the
// right, and the title with its detail in what remains between them.
void AlertBubblePainter::paintCard(QPainter& painter, const QRectF& frame, const NotchAlert& alert, qreal s,
                                   bool withListButton) {
    const QRectF content = contentFrame(frame, s);
    const QRectF icon(content.left(), content.center().y() - kIconArea * s / 2, kIconArea * s, kIconArea * s);
    paintIcon(painter, icon, alert, s);

    // The right limit of the text column; whatever stands at the right end moves it inwards.
    qreal right = content.right();
    // A level comes first: an alert with both a level and a mirrored notification gets the
    // percentage, not the button.
    if (alert.level) {
        const TextStyle percentStyle = TextStyle(kDetailPoints * s, QFont::Medium).withMonospacedDigits();
        const QString percent = Localization::locale().toString(LevelBar::percent(*alert.level)) + QStringLiteral(" %");
        const qreal width = percentStyle.lineWidth(percent, *painter.device());
        percentStyle.drawLine(painter, QRectF(right - width, content.top(), width, content.height()), percent,
                              Ink::white(0.6), Qt::AlignRight | Qt::AlignVCenter);
        right -= width + kSpacing * s;
    } else if (alert.mirrorId) {
        const QRectF button = buttonFrameIn(content, s);
        // The room is kept even when the button is not painted, so the title does not shift when
        // the widget stands there instead.
        if (withListButton)
            paintListButton(painter, button, s);
        right = button.left() - kSpacing * s;
    }

    const TextStyle title(kTitlePoints * s, QFont::DemiBold);
    const TextStyle detail(kDetailPoints * s);
    const qreal left = icon.right() + kSpacing * s;
    const qreal titleHeight = title.lineHeight(*painter.device());
    const bool hasDetail = alert.level || !alert.subtitle.isEmpty();
    const qreal detailHeight = alert.level ? kBarHeight * s : detail.lineHeight(*painter.device());
    // Without a detail the column is the title alone, which then sits in the middle of the card's
    // height.
    const qreal columnHeight = titleHeight + (hasDetail ? kLineSpacing * s + detailHeight : 0);
    const qreal top = content.center().y() - columnHeight / 2;
    // In a very narrow bubble the icon and the right end can meet; the width then stops at 0
    // instead of turning negative.
    const QRectF titleFrame(left, top, std::max<qreal>(0, right - left), titleHeight);
    title.drawLine(painter, titleFrame, alert.title, Ink::white(1), Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF detailFrame(left, titleFrame.bottom() + kLineSpacing * s, titleFrame.width(), detailHeight);
    if (alert.level)
        LevelBar::paint(painter, detailFrame, *alert.level);
    else if (!alert.subtitle.isEmpty())
        detail.drawLine(painter, detailFrame, alert.subtitle, Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
