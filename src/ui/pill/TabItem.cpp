#include "ui/pill/TabItem.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"

namespace kelto {

namespace {

constexpr SymbolStyle kTabItemSymbol(14);
constexpr TextStyle kNumber = TextStyle(13, QFont::DemiBold).withMonospacedDigits();

}  // namespace

TabItem::TabItem(Animator& animator, const QString& help, QWidget* parent) : PressableButton(animator, parent) {
    setHelp(help);
    setShape(TileShape::capsule());
    addHoverPlate(Qt::white, true);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintFace(painter, frame); });
}

void TabItem::setFace(const Face& face) {
    if (face == m_face)
        return;
    m_face = face;
    hoverPlate()->setEnabled(!face.current);
    update();
}

// A symbol the table does not know leaves the item blank, still its size
// and still tappable.
void TabItem::paintFace(QPainter& painter, const QRectF& frame) const {
    const QColor ink = Ink::white(m_face.current ? 0.95 : 0.55);
    if (m_face.number)
        kNumber.drawLine(painter, frame, QString::number(*m_face.number), ink);
    else
        kTabItemSymbol.draw(painter, frame, m_face.symbol, ink);
}

}  // namespace kelto
