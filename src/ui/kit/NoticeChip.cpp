/*
 * Builds a button that paints its own background, symbol and title and runs a given callback when
 * clicked. The constructor hands paintChip() to the base class as the label, so the press scaling
 * applies to the whole chip. contentWidth() serves both sizeHint() and the painting, which keeps
 * the size asked for and the layout drawn in step.
 */
#include "ui/kit/NoticeChip.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileBackground.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr SymbolStyle kChipSymbol(11);
constexpr qreal kChipInkOpacity = 0.85;

}  // namespace

NoticeChip::NoticeChip(Animator& animator, const QString& title, const std::optional<QString>& symbol,
                       TextStyle::Design design, std::function<void()> run, QWidget* parent)
    : PressableButton(animator, parent),
      m_title(title),
      m_symbol(SymbolStyle::known(symbol)),
      m_titleStyle(TextStyle(12, QFont::Medium).withDesign(design)) {
    setShape(TileShape::capsule());
    setAccessibleName(title);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintChip(painter, frame); });
    addHoverPlate(Ink::primary(1));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An empty callback is allowed: the chip still presses, but a click does nothing.
    connect(this, &QAbstractButton::clicked, this, [run = std::move(run)] {
        if (run)
            run();
    });
}

QSize NoticeChip::sizeHint() const {
    return QSize(int(std::ceil(contentWidth() + 2 * kPadding)), int(kHeight));
}

qreal NoticeChip::contentWidth() const {
    const qreal symbol = m_symbol ? kChipSymbol.side() + kSpacing : 0;
    return symbol + m_titleStyle.lineWidth(m_title, *this);
}

void NoticeChip::paintChip(QPainter& painter, const QRectF& frame) const {
    TileBackground::paint(painter, frame, TileShape::capsule());
    const QColor ink = Ink::primary(kChipInkOpacity);
    const QRectF content = frame.adjusted(kPadding, 0, -kPadding, 0);
    // Centres the content, but starts no further left than the padding. In a frame 100 wide the
    // content area runs from 12 to 88: a content width of 40 starts at 30, while one of 90 is
    // capped at 76 and starts at 12.
    qreal x = content.center().x() - std::min(contentWidth(), content.width()) / 2;
    if (m_symbol) {
        kChipSymbol.draw(painter, QRectF(x, content.top(), kChipSymbol.side(), content.height()), *m_symbol, ink);
        x += kChipSymbol.side() + kSpacing;
    }
    m_titleStyle.drawLine(painter, QRectF(x, content.top(), content.right() - x, content.height()), m_title, ink,
                          Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
