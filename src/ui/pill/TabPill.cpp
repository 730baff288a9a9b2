#include "ui/pill/TabPill.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

// The still background appears just after the content starts to come in
// and goes at once with it.
constexpr double kStillDelay = 0.14;
constexpr double kStillSeconds = 0.01;

}  // namespace

TabPill::TabPill(Animator& animator, Sources sources, Actions actions, QWidget* parent)
    : QWidget(parent), m_content(new PillContent(animator, sources, std::move(actions), m_peek, this)),
      m_stillBackdrop(PillBackdrop::black().still), m_reveal(animator, kRevealOrder), m_still(animator, 0) {
    setAttribute(Qt::WA_TranslucentBackground);
    m_content->hide();
    connect(&m_reveal, &Reveal::changed, this, &TabPill::followReveal);
    connect(&m_reveal, &Reveal::settled, this, &TabPill::settleReveal);
    connect(&m_still, &MotionValue::changed, this, qOverload<>(&QWidget::update));
}

void TabPill::place(const QRectF& pillFrame, NotchEdge edge) {
    const bool above = edge == NotchEdge::Bottom;
    const QPointF origin(std::round(pillFrame.left()) - kEndRoom,
                         std::round(pillFrame.top()) - (above ? kBlobRoom : 0));
    const QSizeF size(pillFrame.width() + 2 * kEndRoom, pillFrame.height() + kBlobRoom);
    setGeometry(QRectF(origin, size).toAlignedRect());
    m_pill = QRectF(QPointF(kEndRoom, above ? kBlobRoom : 0), pillFrame.size());
    m_content->setGeometry(rect());
    m_content->place(m_pill, above);
    update();
}

// Closed, the pill is still laid out beside the band, where the alert
// bubble comes out: it must not take the bubble's pointer events.
void TabPill::setOpen(bool open, bool instant) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !open);
    if (instant)
        m_still.setValue(open ? 1 : 0);
    else
        m_still.animateTo(open ? 1 : 0, open ? Motion::linear(kStillSeconds).delayed(kStillDelay)
                                             : Motion::linear(kStillSeconds));
    m_reveal.setShown(open, instant);
}

void TabPill::setBackdrop(const PillBackdrop& backdrop) {
    m_stillBackdrop = backdrop.still;
    m_content->setBackdrop(backdrop);
    update();
}

// Once the content starts to move, a picture of it stands in for it until it
// rests: taken when it first shows (after its delay) or starts to go.
void TabPill::followReveal() {
    if (m_reveal.isMoving() && m_snapshot.isNull() && m_reveal.progress() > 0) {
        m_snapshot = TransitionSnapshot(*m_content);
        m_content->hide();
    }
    update();
}

void TabPill::settleReveal() {
    m_snapshot = {};
    m_content->setVisible(m_reveal.isShown());
    update();
}

void TabPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_stillBackdrop && m_still.value() > 0) {
        painter.save();
        painter.setOpacity(std::min<qreal>(m_still.value(), 1));
        m_stillBackdrop(painter, m_pill);
        painter.restore();
    }
    if (m_snapshot.isNull() || !m_reveal.isMoving())
        return;
    // The pill scales about its own top edge, not the bubble's room above it.
    Transition::Look look = m_reveal.look();
    look.anchor.setY(m_pill.top() / height());
    m_snapshot.paint(painter, look);
}

}  // namespace kelto
