#include "ui/settings/sides/NotchSidesPreview.h"

#include "model/notchview/NotchShape.h"
#include "ui/kit/Ink.h"
#include "ui/settings/sides/SidePlaceButton.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

constexpr QSize closedSize(300, 44);
constexpr QSize openSize(380, 52);
constexpr int closedCapsule = 90;
constexpr int openCapsule = 110;
constexpr qreal capsuleHeight = 5;
constexpr qreal capsuleOpacity = 0.07;
constexpr int sidePadding = 8;
constexpr qreal closedRadius = 12;
constexpr qreal openRadius = 16;

}  // namespace

NotchSidesPreview::NotchSidesPreview(QWidget* parent)
    : QWidget(parent), m_left(new SidePlaceButton(true, this)), m_right(new SidePlaceButton(false, this)) {
    m_left->setObjectName(QStringLiteral("leftSide"));
    m_right->setObjectName(QStringLiteral("rightSide"));
    connect(m_left, &SidePlaceButton::clicked, this, [this] {
        setLeading(true);
        Q_EMIT picked(true);
    });
    connect(m_right, &SidePlaceButton::clicked, this, [this] {
        setLeading(false);
        Q_EMIT picked(false);
    });
    setFixedSize(closedSize);
    setLeading(true);
}

void NotchSidesPreview::draw(NotchSlot left, NotchSlot right, bool leftAuto, bool rightAuto, bool open) {
    m_left->setContent(left, leftAuto);
    m_right->setContent(right, rightAuto);
    m_open = open;
    setFixedSize(open ? openSize : closedSize);
    place();
    update();
}

void NotchSidesPreview::setLeading(bool leading) {
    m_leading = leading;
    m_left->setEdited(leading);
    m_right->setEdited(!leading);
}

int NotchSidesPreview::capsuleWidth() const { return m_open ? openCapsule : closedCapsule; }

void NotchSidesPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// The two sides share the room beside the bar equally.
void NotchSidesPreview::place() {
    const int side = (width() - 2 * sidePadding - capsuleWidth()) / 2;
    m_left->setGeometry(sidePadding, 0, side, height());
    m_right->setGeometry(width() - sidePadding - side, 0, side, height());
}

void NotchSidesPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_open ? openRadius : closedRadius;
    const NotchShape band{0, radius, NotchEdge::Top, false};
    painter.fillPath(band.path(QRectF(rect())), Ink::black());
    const QRectF capsule((width() - capsuleWidth()) / 2.0, (height() - capsuleHeight) / 2, capsuleWidth(),
                         capsuleHeight);
    QPainterPath bar;
    bar.addRoundedRect(capsule, capsuleHeight / 2, capsuleHeight / 2);
    painter.fillPath(bar, Ink::white(capsuleOpacity));
}

}  // namespace kelto
