/*
 * Stacks the pieces of a notice and centres the stack in the widget. layout() computes the frames
 * afresh from the current size and is the single source of positions: painting uses it for the
 * symbol and texts, resizing for the extra widget. Nothing is cached, so the two agree as long as
 * the size and the extra's hint stay the same.
 */
#include "ui/kit/EmptyNotice.h"

#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <vector>

namespace kelto {

namespace {

constexpr SymbolStyle kNoticeSymbol(18);

}  // namespace

EmptyNotice::EmptyNotice(const std::optional<QString>& symbol, const QString& title, const QString& subtitle,
                         TextStyle::Design design, QWidget* extra, QWidget* parent)
    : QWidget(parent), m_symbol(SymbolStyle::known(symbol)), m_title(title), m_subtitle(subtitle),
      m_titleStyle(TextStyle(11, QFont::Medium).withDesign(design)), m_subtitleStyle(TextStyle(10).withDesign(design)),
      m_extra(extra) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    // The notice becomes the parent and so deletes the extra with itself. The member is a
    // QPointer, so an extra deleted earlier reads as null and drops out of the layout.
    if (extra)
        extra->setParent(this);
}

EmptyNotice::Layout EmptyNotice::layout() const {
    const qreal width = rect().width();
    // The pieces present, top to bottom, each with its height and the gap
    // above it.
    struct Piece {
        // Points into the result being built, so the placing loop below can fill in the frames of
        // the pieces present and leave the others empty.
        QRectF* frame;
        qreal width;
        qreal height;
        qreal gap;
    };
    Layout result;
    std::vector<Piece> pieces;
    if (m_symbol)
        pieces.push_back({&result.symbol, kNoticeSymbol.side(), kNoticeSymbol.side(), 0});
    const QSizeF title = m_titleStyle.wrappedSize(m_title, width, *this);
    // Texts get the whole width, so wrapping is decided once, here.
    pieces.push_back({&result.title, width, title.height(), kSpacing});
    if (!m_subtitle.isEmpty()) {
        const QSizeF subtitle = m_subtitleStyle.wrappedSize(m_subtitle, width, *this);
        pieces.push_back({&result.subtitle, width, subtitle.height(), kSpacing});
    }
    if (m_extra) {
        // An extra larger than the notice is cut down to the notice's size.
        const QSize extra = m_extra->sizeHint().boundedTo(size());
        pieces.push_back({&result.extra, qreal(extra.width()), qreal(extra.height()), kSpacing + kExtraPadding});
    }
    // The first piece has nothing above it, which matters for the title when there is no symbol.
    // The list is not empty here, as the title is added in every case.
    pieces.front().gap = 0;

    qreal total = 0;
    for (const Piece& piece : pieces)
        total += piece.gap + piece.height;
    // In a height of 100, a title of 14 and a subtitle of 12 make 14 + 6 + 12 = 32, so the title
    // starts at 34 and the subtitle at 54. A stack taller than the notice starts above 0 and
    // overflows equally at both ends.
    qreal y = (rect().height() - total) / 2;
    for (const Piece& piece : pieces) {
        y += piece.gap;
        *piece.frame = QRectF((width - piece.width) / 2, y, piece.width, piece.height);
        y += piece.height;
    }
    return result;
}

void EmptyNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout frames = layout();
    if (m_symbol)
        kNoticeSymbol.draw(painter, frames.symbol, *m_symbol, Ink::primary(0.45));
    m_titleStyle.drawWrapped(painter, frames.title, m_title, Ink::primary(0.6));
    if (!m_subtitle.isEmpty())
        m_subtitleStyle.drawWrapped(painter, frames.subtitle, m_subtitle, Ink::primary(0.55));
}

void EmptyNotice::resizeEvent(QResizeEvent*) {
    if (m_extra)
        m_extra->setGeometry(layout().extra.toAlignedRect());
}

}  // namespace kelto
