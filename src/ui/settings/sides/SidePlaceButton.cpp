/*
 * Paints one side of the notch preview from a kind, an automatic flag and an edited flag. The
 * setters store the state and ask for a repaint, and paintEvent works everything out from it. A
 * click does not change the edited flag here; the owner does that through setEdited. Which side
 * the button stands for is fixed at construction and affects only the wording of the tooltip and
 * the accessible name.
 */
#include "ui/settings/sides/SidePlaceButton.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

constexpr qreal sidePlaceSymbolPoints = 13;
constexpr qreal sidePlaceWandPoints = 9;
constexpr qreal sidePlaceSpacing = Spacing::smallPlus;
constexpr qreal sidePlaceOutlineInset = Spacing::small;
constexpr qreal sidePlaceOutlineRadius = Radius::medium;
constexpr qreal sidePlaceOutlineWidth = 2;
constexpr qreal sidePlaceContentOpacity = 0.9;
// The icon font draws a symbol at 20/24 of its em square.
constexpr qreal sidePlaceSymbolPerEm = 20.0 / 24.0;

}  // namespace

SidePlaceButton::SidePlaceButton(bool leading, QWidget* parent) : QAbstractButton(parent), m_leading(leading) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// The tooltip and the accessible name: which side, what it shows, and
// whether it fills itself.
void SidePlaceButton::setContent(NotchSlot slot, bool automatic) {
    m_slot = slot;
    m_automatic = automatic;
    // The numbered placeholders let a translation reorder the parts. The third is empty for a side
    // that does not fill itself, so the text then ends with the kind's name.
    const QString words = L("%1$@ Seite: %2$@%3$@", m_leading ? L("Linke") : L("Rechte"), label(slot),
                            automatic ? QStringLiteral(" · ") + L("automatisch") : QString());
    setToolTip(words);
    setAccessibleName(words);
    update();
}

void SidePlaceButton::setEdited(bool edited) {
    m_edited = edited;
    update();
}

void SidePlaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keyboard focus alone gives a faint white outline; when the side is also being edited, the
    // highlight colour wins.
    if (m_edited || hasFocus()) {
        QPainterPath outline;
        // A pen is centred on its path, so half its width, 1, is added to keep the whole stroke
        // within the inset.
        const qreal inset = sidePlaceOutlineInset + sidePlaceOutlineWidth / 2;
        outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), sidePlaceOutlineRadius, sidePlaceOutlineRadius);
        painter.strokePath(outline, QPen(m_edited ? palette().color(QPalette::Highlight) : Ink::white(0.4),
                                         sidePlaceOutlineWidth));
    }
    // Converts the visible symbol sizes to em sizes: 13 / (20/24) = 15.6 for the kind and 9 /
    // (20/24) = 10.8 for the wand.
    const qreal symbolEm = sidePlaceSymbolPoints / sidePlaceSymbolPerEm;
    const qreal wandEm = sidePlaceWandPoints / sidePlaceSymbolPerEm;
    // Symbol and wand are centred as one block, 15.6 + 10.8 = 26.4 plus the spacing, so the symbol
    // moves left when the wand appears.
    const qreal contentWidth = symbolEm + (m_automatic ? sidePlaceSpacing + wandEm : 0);
    // The left end of the content on the middle line. Each symbol is raised by half its own em,
    // which lines up the centres of the two sizes.
    const QPointF start((width() - contentWidth) / 2, height() / 2.0);
    SymbolFont::draw(painter, QRectF(start - QPointF(0, symbolEm / 2), QSizeF(symbolEm, symbolEm)), symbol(m_slot),
                     Ink::white(sidePlaceContentOpacity));
    if (m_automatic)
        SymbolFont::draw(painter,
                         QRectF(start + QPointF(symbolEm + sidePlaceSpacing, -wandEm / 2), QSizeF(wandEm, wandEm)),
                         SymbolName("wand.and.stars"), Ink::purple());
}

}  // namespace kelto
