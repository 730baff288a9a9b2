/*
 * Shows the notch band at a fixed size with a clickable button on each side of a bar. draw hands
 * the contents to the buttons and switches between the closed and the open size, place positions
 * the buttons, and paintEvent draws just the band and the bar, since the buttons are child widgets
 * that paint themselves on top. A click moves the outline and then emits picked, while calling
 * draw or setLeading from code emits nothing.
 */
#include "ui/settings/sides/NotchSidesPreview.h"

#include "model/notchview/NotchShape.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/sides/SidePlaceButton.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

constexpr QSize sidesPreviewClosedSize(300, 44);
constexpr QSize sidesPreviewOpenSize(380, 52);
constexpr int sidesPreviewClosedCapsule = 90;
constexpr int sidesPreviewOpenCapsule = 110;
constexpr qreal sidesPreviewCapsuleHeight = 5;
constexpr qreal sidesPreviewCapsuleOpacity = 0.07;
constexpr int sidesPreviewSidePadding = Spacing::large;
constexpr qreal sidesPreviewClosedRadius = Radius::xLarge;
constexpr qreal sidesPreviewOpenRadius = Radius::tile;

}  // namespace

NotchSidesPreview::NotchSidesPreview(QWidget* parent)
    : QWidget(parent), m_left(new SidePlaceButton(true, this)), m_right(new SidePlaceButton(false, this)) {
    m_left->setObjectName(QStringLiteral("leftSide"));
    m_right->setObjectName(QStringLiteral("rightSide"));
    connect(m_left, &SidePlaceButton::clicked, this, [this] {
        // The side is switched before the signal, so a listener that asks leading() gets the side
        // just clicked.
        setLeading(true);
        Q_EMIT picked(true);
    });
    connect(m_right, &SidePlaceButton::clicked, this, [this] {
        setLeading(false);
        Q_EMIT picked(false);
    });
    setFixedSize(sidesPreviewClosedSize);
    // Both buttons start out not edited; this brings them in line with m_leading.
    setLeading(true);
}

void NotchSidesPreview::draw(NotchSlot left, NotchSlot right, bool leftAuto, bool rightAuto, bool open) {
    m_left->setContent(left, leftAuto);
    m_right->setContent(right, rightAuto);
    // Set before the size changes: the resize can run place, which reads the bar's width from
    // m_open.
    m_open = open;
    setFixedSize(open ? sidesPreviewOpenSize : sidesPreviewClosedSize);
    // Called directly as well, because the resize event of a hidden widget is held back until it
    // is shown.
    place();
    update();
}

// The two flags are set as opposites, so exactly one side is outlined.
void NotchSidesPreview::setLeading(bool leading) {
    m_leading = leading;
    m_left->setEdited(leading);
    m_right->setEdited(!leading);
}

int NotchSidesPreview::capsuleWidth() const { return m_open ? sidesPreviewOpenCapsule : sidesPreviewClosedCapsule; }

void NotchSidesPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// The two sides share the room beside the bar equally.
void NotchSidesPreview::place() {
    // What is left after the padding and the bar is halved: closed (300 - 90) / 2 = 105 less one
    // padding, open (380 - 110) / 2 = 135 less one padding.
    const int side = (width() - 2 * sidesPreviewSidePadding - capsuleWidth()) / 2;
    m_left->setGeometry(sidesPreviewSidePadding, 0, side, height());
    // Measured from the right edge, so both sides keep the same distance from the border even if
    // the halving loses a pixel.
    m_right->setGeometry(width() - sidesPreviewSidePadding - side, 0, side, height());
}

void NotchSidesPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_open ? sidesPreviewOpenRadius : sidesPreviewClosedRadius;
    const NotchShape band{0, radius, NotchEdge::Top, false};
    painter.fillPath(band.path(QRectF(rect())), Ink::black());
    // Uses the same capsuleWidth as place, so the bar fills the gap between the buttons: closed it
    // runs from 105 to 195 across and starts at 19.5 down.
    const QRectF capsule((width() - capsuleWidth()) / 2.0, (height() - sidesPreviewCapsuleHeight) / 2, capsuleWidth(),
                         sidesPreviewCapsuleHeight);
    QPainterPath bar;
    bar.addRoundedRect(capsule, sidesPreviewCapsuleHeight / 2, sidesPreviewCapsuleHeight / 2);
    painter.fillPath(bar, Ink::white(sidesPreviewCapsuleOpacity));
}

}  // namespace kelto
