/*
 * Draws a capsule button whose symbol and optional title are centred as one block. The constructor
 * gives the base button a label callback that leads to paintChip() and ties the click to the given
 * function. sizeHint() and paintChip() both measure with contentWidth(), so the space asked for
 * matches what is drawn.
 */
#include "ui/shelf/ShelfChip.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileBackground.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr SymbolStyle chipSymbol = SymbolRole::label;
constexpr TextStyle chipTitleStyle = TextRole::footnote.withWeight(QFont::Medium);
constexpr qreal chipHoverOpacity = 0.95;
constexpr qreal chipRestOpacity = 0.6;

}  // namespace

ShelfChip::ShelfChip(Animator& animator, const QString& title, const QString& symbol,
                     const std::optional<QString>& help, std::function<void()> run, QWidget* parent)
    : PressableButton(animator, parent), m_title(title), m_symbol(symbol) {
    setShape(TileShape::capsule());
    // Makes Qt send the hover events that event() turns into the brighter ink.
    setAttribute(Qt::WA_Hover);
    if (help)
        setHelp(*help);
    else
        setAccessibleName(title);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintChip(painter, frame); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [run = std::move(run)] {
        if (run)
            run();
    });
}

QSize ShelfChip::sizeHint() const {
    // Rounded up, since a width cut to whole pixels could clip the title's end.
    return QSize(int(std::ceil(contentWidth() + 2 * kPadding)), int(kHeight));
}

bool ShelfChip::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        m_hovering = event->type() == QEvent::HoverEnter;
        update();
    }
    // The base class still gets the hover events, so its own handling goes on.
    return PressableButton::event(event);
}

qreal ShelfChip::contentWidth() const {
    const qreal title = m_title.isEmpty() ? 0 : kSpacing + chipTitleStyle.lineWidth(m_title, *this);
    return chipSymbol.side() + title;
}

void ShelfChip::paintChip(QPainter& painter, const QRectF& frame) const {
    TileBackground::paint(painter, frame, TileShape::capsule());
    const QColor ink = Ink::primary(m_hovering ? chipHoverOpacity : chipRestOpacity);
    const QRectF content = frame.adjusted(kPadding, 0, -kPadding, 0);
    // The smaller width keeps the start inside the padding. With 50 of content in 40 of room, x is
    // the centre less 20, the left edge, so the title loses room and not the symbol.
    qreal x = content.center().x() - std::min(contentWidth(), content.width()) / 2;
    chipSymbol.draw(painter, QRectF(x, content.top(), chipSymbol.side(), content.height()), m_symbol, ink);
    if (m_title.isEmpty())
        return;
    x += chipSymbol.side() + kSpacing;
    chipTitleStyle.drawLine(painter, QRectF(x, content.top(), content.right() - x, content.height()), m_title, ink,
                            Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
