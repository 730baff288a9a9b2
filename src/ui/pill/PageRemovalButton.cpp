/*
 * Switches one round button between two faces and two sets of texts according to whether its page
 * is marked. It only shows that state: a press is reported through the base button, and whoever
 * owns the mark passes the result back through setPage().
 */
#include "ui/pill/PageRemovalButton.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/RemoveCircle.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

namespace kelto {

namespace {

constexpr SymbolStyle kRemovalKeep = SymbolRole::chevron;

}  // namespace

PageRemovalButton::PageRemovalButton(Animator& animator, QWidget* parent) : PressableButton(animator, parent) {
    setShape(TileShape::capsule());
    setLabel([this](QPainter& painter, const QRectF& frame) { paintCircle(painter, frame); });
    resize(int(side), int(side));
    // The index starts at -1, so this first call gets past the check for no change and sets the
    // help and the spoken label.
    setPage(false, 0);
}

// The help says what a press does; the spoken label names the page by its
// number.
void PageRemovalButton::setPage(bool marked, qsizetype index) {
    // The index counts too: a page that moves from position 1 to 2 must be spoken as 3 instead of
    // 2.
    if (marked == m_marked && index == m_index)
        return;
    m_marked = marked;
    m_index = index;
    setHelp(marked ? L("Seite doch behalten") : L("Seite löschen — mit ✓"));
    setAccessibleName(marked ? L("Seite %lld behalten", index + 1) : L("Seite %lld löschen", index + 1));
    update();
}

void PageRemovalButton::paintCircle(QPainter& painter, const QRectF& frame) const {
    if (!m_marked) {
        RemoveCircle::paint(painter, frame, 8);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::control());
    painter.drawEllipse(frame);
    kRemovalKeep.draw(painter, frame, QStringLiteral("arrow.uturn.backward"), Ink::white(1));
}

}  // namespace kelto
