/*
 * Draws a chip whose whole open look hangs on one animated value. setOpen() starts the motion,
 * each change of the value asks for a repaint, and paintChip() derives the highlight, the ink and
 * the chevron's turn from it, so the three stay in step. The width comes from the title through
 * sizeHint(), which a new title makes the layout ask for again.
 */
#include "ui/chat/ChatControlChip.h"

#include "ui/chat/ChatControlInk.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileBackground.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr SymbolStyle kChatChipSymbol = SymbolRole::chip;
constexpr SymbolStyle kChatChipChevron = SymbolRole::chevron;
constexpr TextStyle kChatChipTitle = TextRole::caption.withWeight(QFont::Medium);
constexpr qreal kChatChipClosedInk = 0.72;
constexpr qreal kChatChipOpenInk = 0.95;

}  // namespace

ChatControlChip::ChatControlChip(Animator& animator, const QColor& ink, const std::optional<QString>& symbol,
                                 QWidget* parent)
    : PressableButton(animator, parent), m_ink(ink), m_symbol(SymbolStyle::known(symbol)), m_openness(animator) {
    setShape(TileShape::capsule());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintChip(painter, frame); });
    connect(&m_openness, &MotionValue::changed, this, qOverload<>(&QWidget::update));
}

void ChatControlChip::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(title);
    // The size policy is fixed, so the chip only gets room for a longer title if the layout reads
    // sizeHint() again.
    updateGeometry();
    update();
}

void ChatControlChip::setOpen(bool open) {
    // Callers may repeat the present state; returning here keeps a motion under way from being
    // started anew.
    if (open == m_open)
        return;
    m_open = open;
    m_openness.animateTo(open ? 1 : 0, Motion::easeOut(kOpenSeconds));
}

QSize ChatControlChip::sizeHint() const {
    return QSize(int(std::ceil(contentWidth() + 2 * kPadding)), int(kHeight));
}

// Adds up the same parts that paintChip() lays out; a change to one needs the same change in the
// other, or the title is cut short.
qreal ChatControlChip::contentWidth() const {
    const qreal symbol = m_symbol ? kChatChipSymbol.side() + kSpacing : 0;
    return symbol + kChatChipTitle.lineWidth(m_title, *this) + kSpacing + kChatChipChevron.side();
}

void ChatControlChip::paintChip(QPainter& painter, const QRectF& frame) const {
    const qreal openness = m_openness.value();
    TileBackground::paint(painter, frame, TileShape::capsule());
    // The selected tile is laid over the plain one and fades in with the openness. The saved state
    // keeps that opacity off the symbol and text drawn next.
    if (openness > 0) {
        painter.save();
        painter.setOpacity(openness);
        TileBackground::paint(painter, frame, TileShape::capsule(), false, true);
        painter.restore();
    }
    // Halfway open the ink has 0.72 + 0.23 * 0.5 = 0.835 of its own alpha.
    const QColor ink =
        ChatControlInk::at(m_ink, kChatChipClosedInk + (kChatChipOpenInk - kChatChipClosedInk) * openness);
    const QRectF content = frame.adjusted(kPadding, 0, -kPadding, 0);
    qreal x = content.left();
    if (m_symbol) {
        kChatChipSymbol.draw(painter, QRectF(x, content.top(), kChatChipSymbol.side(), content.height()), *m_symbol,
                             ink);
        x += kChatChipSymbol.side() + kSpacing;
    }
    const qreal chevronSide = kChatChipChevron.side();
    // The title gets what the symbol and chevron leave; in a frame narrower than the hint that
    // could turn negative, hence the floor of 0.
    const QRectF titleFrame(x, content.top(), std::max<qreal>(0, content.right() - chevronSide - kSpacing - x),
                            content.height());
    kChatChipTitle.drawLine(painter, titleFrame, m_title, ink, Qt::AlignLeft | Qt::AlignVCenter);

    const QRectF chevron(content.right() - chevronSide, content.center().y() - chevronSide / 2, chevronSide,
                         chevronSide);
    // Moving the origin to the chevron's centre and back makes it turn on the spot: 90 degrees at
    // openness 0.5, pointing up at 1.
    painter.save();
    painter.translate(chevron.center());
    painter.rotate(180 * openness);
    painter.translate(-chevron.center());
    kChatChipChevron.draw(painter, chevron, QStringLiteral("chevron.down"), ink);
    painter.restore();
}

}  // namespace kelto
