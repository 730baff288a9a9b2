/*
 * Measures and paints one selectable design: a miniature at the top, then the name and a
 * description centred beneath it. paintEvent clips to the rounded preview and calls paintPreview,
 * which lays down the backdrop, has paintCard draw the card and puts the notch on top.
 * heightForWidth and paintEvent rely on the same titleHeight and row spacing, so a change to one
 * must be made in the other or the text no longer fits. The button's checked flag is the
 * selection, and it is meant to be set from outside.
 */
#include "ui/settings/appearance/DesignTile.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/AccessibleRole.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"
#include "ui/surfaces/GlassLayer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal designTileRowSpacing = Spacing::medium;
constexpr qreal designPreviewRadius = Radius::medium;
// In a preview of 104 by 64, this card leaves 10 free on each side and 18 below, where the
// backdrop shows.
constexpr QSizeF designCardSize(84, 46);
constexpr qreal designCardRadius = Radius::xLarge;
constexpr QSizeF designNotchSize(30, 7);
// The miniature notch's rounding, off the scale like its size.
constexpr qreal designNotchRadius = 4;
constexpr qreal designTopStrip = 7;
constexpr qreal designMarkSide = 15;
constexpr qreal designMarkInset = Spacing::small;
constexpr qreal designSelectedBorder = 2.5;
constexpr qreal designPlainBorder = 1;
constexpr qreal designPlainBorderOpacity = 0.12;

// A rectangle with square top corners and round bottom ones, the outline
// of the card and of the notch.
QPainterPath designHangingShape(const QRectF& rect, qreal radius) {
    // Each lower corner is a quadratic curve with the corner as its control point, starting and
    // ending one radius away from it. The 30 by 7 notch with radius 4 thus has sides that run
    // straight for 3 and a flat bottom of 22.
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.right(), rect.bottom() - radius);
    path.quadTo(rect.bottomRight(), QPointF(rect.right() - radius, rect.bottom()));
    path.lineTo(rect.left() + radius, rect.bottom());
    path.quadTo(rect.bottomLeft(), QPointF(rect.left(), rect.bottom() - radius));
    path.closeSubpath();
    return path;
}

// Black at the top, fading out over `height` below a black strip.
void paintDesignTopFade(QPainter& painter, const QRectF& card, qreal height) {
    painter.fillRect(QRectF(card.left(), card.top(), card.width(), designTopStrip), Ink::black());
    // The gradient begins where the strip ends, so no edge shows between them. With a height of 16
    // the black is solid down to 7 and gone at 23; the rest of the 46 high card stays as it was.
    QLinearGradient fade(0, card.top() + designTopStrip, 0, card.top() + designTopStrip + height);
    fade.setColorAt(0, Ink::black());
    fade.setColorAt(1, Ink::black(0));
    painter.fillRect(QRectF(card.left(), card.top() + designTopStrip, card.width(), height), fade);
}

// The three lines of text on the miniature card: capsules 4 high.
void paintDesignTextLines(QPainter& painter, const QRectF& card) {
    constexpr qreal lineHeight = 4;
    constexpr qreal lineGap = Spacing::smallPlus;
    const struct {
        qreal width;
        qreal opacity;
    } lines[] = {{46, 0.9}, {56, 0.55}, {46, 0.55}};
    // The first line starts 17 below the top, clear of the notch, which is 7 high. The longest
    // line runs from 10 to 66 on a card 84 wide.
    qreal y = card.top() + 17;
    painter.setPen(Qt::NoPen);
    for (const auto& line : lines) {
        painter.setBrush(Ink::white(line.opacity));
        painter.drawRoundedRect(QRectF(card.left() + 10, y, line.width, lineHeight), lineHeight / 2, lineHeight / 2);
        y += lineHeight + lineGap;
    }
}

}  // namespace

// QAbstractButton toggles a checkable button before it emits clicked, so the handler connected
// here toggles it back. Qt runs handlers in the order they were connected: this one comes before
// any added later, such as the one in TileChoice, whose setValue then has the last word.
DesignTile::DesignTile(NotchDesign design, QWidget* parent) : QAbstractButton(parent), m_design(design) {
    setCheckable(true);
    // Qt leaves sibling tiles alone, so it stays possible for no tile to be marked.
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setText(label(design));
    setAccessibleName(label(design));
    setAccessibleDescription(detail(design));
    // One design of several, of which one is chosen.
    AccessibleRole::set(*this, QAccessible::RadioButton);
    setToolTip(detail(design));
    // At most its full width; in a narrow window down to its preview's.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The texts wrap, so a narrower tile needs more height; the flag tells layouts to ask for it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The page decides what is chosen; a click only asks for it.
    connect(this, &QAbstractButton::clicked, this, [this] { setChecked(!isChecked()); });
}

void DesignTile::setTint(GlassTint tint) {
    m_tint = tint;
    update();
}

void DesignTile::setSelected(bool selected) {
    setChecked(selected);
    update();
}

QSize DesignTile::sizeHint() const { return QSize(int(kWidth), heightForWidth(int(kWidth))); }

// The height is measured at the narrower width, where the texts may take more lines, so it can
// exceed that of sizeHint.
QSize DesignTile::minimumSizeHint() const {
    return QSize(int(kPreviewWidth), heightForWidth(int(kPreviewWidth)));
}

// The name wraps where the tile is too narrow for it; it is measured in
// its selected weight, so that choosing a tile never changes its height.
qreal DesignTile::titleHeight(qreal width) const {
    return TextRole::body.withWeight(QFont::DemiBold).wrappedSize(label(m_design), width, *this).height();
}

int DesignTile::heightForWidth(int width) const {
    const qreal title = titleHeight(width);
    const qreal detailHeight = TextRole::label.wrappedSize(detail(m_design), width, *this).height();
    // Rounding up keeps a fraction of a pixel from cutting off the last line.
    return int(std::ceil(kPreviewHeight + designTileRowSpacing + title + designTileRowSpacing + detailHeight));
}

QRectF DesignTile::previewRect() const {
    // A tile 120 wide puts the 104 wide preview at x 8; one only 90 wide gets a preview of 90 at x
    // 0.
    const qreal width = std::min<qreal>(kPreviewWidth, this->width());
    return QRectF((this->width() - width) / 2, 0, width, kPreviewHeight);
}

void DesignTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = previewRect();
    QPainterPath outline;
    outline.addRoundedRect(frame, designPreviewRadius, designPreviewRadius);
    // The clip must end with the preview, or it would also cut the focus line and the texts drawn
    // later.
    painter.save();
    painter.setClipPath(outline);
    paintPreview(painter, frame);
    painter.restore();

    const bool selected = isChecked();
    const qreal border = selected ? designSelectedBorder : designPlainBorder;
    QColor plain = palette().color(QPalette::WindowText);
    plain.setAlphaF(float(designPlainBorderOpacity));
    painter.setPen(QPen(selected ? palette().color(QPalette::Highlight) : plain, border));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half its width to keep the stroke
    // inside the frame. The selected border of 2.5 moves in by 1.25, and the radius shrinks by as
    // much to stay parallel.
    const qreal half = border / 2;
    painter.drawRoundedRect(frame.adjusted(half, half, -half, -half), designPreviewRadius - half, designPreviewRadius - half);
    if (selected)
        paintMark(painter, frame);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRoundedRect(frame.adjusted(-2, -2, 2, 2), designPreviewRadius + 2, designPreviewRadius + 2);
    }

    const qreal titleTop = frame.bottom() + designTileRowSpacing;
    // The height is that of the heavier weight even when the name is drawn in the normal one, so
    // the description stays in place when the selection changes.
    const qreal titleBottom = titleTop + titleHeight(width());
    TextRole::body.withWeight(selected ? QFont::DemiBold : QFont::Normal)
        .drawWrapped(painter, QRectF(0, titleTop, width(), titleBottom - titleTop), label(m_design),
                     palette().color(QPalette::WindowText), Qt::AlignHCenter | Qt::AlignTop);
    const qreal detailTop = titleBottom + designTileRowSpacing;
    TextRole::label.drawWrapped(painter, QRectF(0, detailTop, width(), height() - detailTop), detail(m_design),
                                palette().color(QPalette::PlaceholderText), Qt::AlignHCenter | Qt::AlignTop);
}

// The backdrop, the card hanging from the top edge, and the notch over it.
void DesignTile::paintPreview(QPainter& painter, const QRectF& frame) const {
    const QList<QColor> backdrop = Ink::designBackdrop();
    QLinearGradient gradient(frame.topLeft(), frame.bottomRight());
    // The colours are spread evenly, three of them at 0, 0.5 and 1. The list needs at least two,
    // since the divisor is its size less one.
    for (qsizetype i = 0; i < backdrop.size(); ++i)
        gradient.setColorAt(qreal(i) / qreal(backdrop.size() - 1), backdrop[i]);
    painter.fillRect(frame, gradient);
    const QRectF card(frame.center().x() - designCardSize.width() / 2, frame.top(), designCardSize.width(), designCardSize.height());
    paintCard(painter, card);
    const QRectF notch(frame.center().x() - designNotchSize.width() / 2, frame.top(), designNotchSize.width(), designNotchSize.height());
    painter.fillPath(designHangingShape(notch, designNotchRadius), Ink::black());
}

// The miniature always shows the dark card, whatever the window's look.
void DesignTile::paintCard(QPainter& painter, const QRectF& card) const {
    painter.save();
    // Intersecting keeps the preview's own clip in force; the default operation would replace it.
    painter.setClipPath(designHangingShape(card, designCardRadius), Qt::IntersectClip);
    switch (m_design) {
    case NotchDesign::Black: painter.fillRect(card, Ink::black()); break;
    case NotchDesign::LiquidGlass:
        GlassLayer::paint(painter, card, {.clear = false, .tint = m_tint, .pill = false, .native = true});
        painter.fillRect(QRectF(card.left(), card.top(), card.width(), designTopStrip), Ink::black());
        break;
    case NotchDesign::LiquidFade:
        GlassLayer::paint(painter, card, {.clear = false, .tint = m_tint, .pill = false, .native = true});
        paintDesignTopFade(painter, card, 16);
        break;
    case NotchDesign::Smoke:
    // Both smokes share their steps: glass, a black veil, then the fade. The clear one takes the
    // clear glass and a denser veil, 0.45 against 0.35.
    case NotchDesign::ClearSmoke: {
        const bool clear = m_design == NotchDesign::ClearSmoke;
        GlassLayer::paint(painter, card, {.clear = clear, .tint = m_tint, .pill = false, .native = false});
        painter.fillRect(card, Ink::black(clear ? 0.45 : 0.35));
        paintDesignTopFade(painter, card, 12);
        break;
    }
    }
    // The text comes after the switch, so it lies over the fill of every design, and before the
    // restore, so it stays within the card's outline.
    paintDesignTextLines(painter, card);
    painter.restore();
}

// The check in the top-right corner: a white tick on an accent disc.
void DesignTile::paintMark(QPainter& painter, const QRectF& frame) const {
    const QRectF mark(frame.right() - designMarkInset - designMarkSide, frame.top() + designMarkInset, designMarkSide, designMarkSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(1));
    // The white disc is 11 wide inside the 15 wide symbol, so it fills the cut-out tick without
    // showing past the rim.
    painter.drawEllipse(mark.adjusted(2, 2, -2, -2));
    SymbolFont::draw(painter, mark, SymbolName("checkmark.circle.fill"), palette().color(QPalette::Highlight));
}

}  // namespace kelto
