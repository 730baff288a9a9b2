#include "ui/pill/TabItem.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

namespace kelto {

namespace {

constexpr SymbolStyle kTabItemSymbol = SymbolRole::title3;
constexpr TextStyle kNumber = TextRole::headline.withWeight(QFont::DemiBold).withMonospacedDigits();

}  // namespace

TabItem::TabItem(Animator& animator, const QString& help, QWidget* parent) : PressableButton(animator, parent) {
    setHelp(help);
    setShape(TileShape::capsule());
    addHoverPlate(Ink::white(1), true);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintFace(painter, frame); });
}

void TabItem::setFace(const Face& face) {
    if (face == m_face)
        return;
    m_face = face;
    hoverPlate()->setEnabled(!face.current);
    update();
}

void TabItem::setDrawnElsewhere(bool elsewhere) {
    if (elsewhere == m_drawnElsewhere)
        return;
    m_drawnElsewhere = elsewhere;
    update();
}

TabItem::Look TabItem::look() const {
    return {m_face,           isChecked(),           hoverPlate()->isEnabled(), hoverPlate()->level(),
            pressStyle().scale(), size(), devicePixelRatioF()};
}

const QPixmap& TabItem::picture() {
    const Look now = look();
    if (m_pictureLook == now)
        return m_picture;
    QPixmap picture(now.size * now.ratio);
    picture.setDevicePixelRatio(now.ratio);
    picture.fill(Qt::transparent);
    m_takingPicture = true;
    render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    m_takingPicture = false;
    m_picture = picture;
    m_pictureLook = now;
    return m_picture;
}

// Drawn elsewhere, a paint only tells whether the look moved on from the
// picture; it is also called whenever a view over the item repaints, so it
// must not ask for repaints itself unless something changed.
void TabItem::paintEvent(QPaintEvent* event) {
    if (m_takingPicture || !m_drawnElsewhere) {
        PressableButton::paintEvent(event);
        return;
    }
    if (m_pictureLook != look())
        Q_EMIT lookChanged();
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
