#include "ui/alerts/AlertBubble.h"

#include "core/Localization.h"
#include "model/alerts/AlertCenter.h"
#include "ui/alerts/AlertBubblePainter.h"
#include "ui/alerts/LevelBar.h"
#include "ui/alerts/MirrorList.h"
#include "ui/kit/Animator.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/TileShape.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

// Hidden, the bubble sits scaled down to this and moved towards the notch.
constexpr qreal kHiddenWidth = 0.32;
constexpr qreal kHiddenHeight = 0.5;

QRectF blended(const QRectF& from, const QRectF& to, qreal t) {
    const auto mix = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return {mix(from.left(), to.left()), mix(from.top(), to.top()), mix(from.width(), to.width()),
            mix(from.height(), to.height())};
}

Motion showingMotion() { return Motion::spring(0.42, 0.62).whenReduced(Motion::easeOut(0.15)); }
Motion hidingMotion() { return Motion::spring(0.28, 0.95).delayed(0.07).whenReduced(Motion::easeOut(0.15)); }
// A list opening or growing.
Motion frameMotion() { return Motion::spring(0.36, 0.8).whenReduced(Motion::easeOut(0.15)); }
// The alert centre's own animations for opening and closing the list.
Motion listOpeningMotion() { return Motion::spring(0.3, 0.84).whenReduced(Motion::easeOut(0.18)); }
Motion listClosingMotion() { return Motion::spring(0.17, 1.0).whenReduced(Motion::easeOut(0.14)); }

}  // namespace

AlertBubble::AlertBubble(AlertCenter& alerts, NotificationMirror& mirror, Defaults& defaults, const Clock& clock,
                         Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_alerts(alerts),
      m_animator(animator),
      m_bubble(animator, 0),
      m_bubbleCard(animator, 0),
      m_listShown(animator, 0),
      m_frameBlend(animator, 1),
      m_listButton(new PressableButton(animator, this)),
      m_list(new MirrorList(mirror, alerts, defaults, clock, animator, this)) {
    for (MotionValue* value : {&m_bubble, &m_bubbleCard, &m_listShown, &m_frameBlend}) {
        connect(value, &MotionValue::changed, this, [this] {
            settle();
            update();
        });
        connect(value, &MotionValue::settled, this, &AlertBubble::settle);
    }
    m_listButton->setShape(TileShape::capsule());
    m_listButton->setHelp(L("Alle Mitteilungen"));
    m_listButton->setLabel([this](QPainter& painter, const QRectF& frame) {
        AlertBubblePainter::paintListButton(painter, frame, bubbleScale(m_placement.size));
    });
    connect(m_listButton, &QAbstractButton::clicked, &alerts, &AlertCenter::openList);
    connect(m_list, &MirrorList::contentChanged, this, &AlertBubble::takeListPicture);
    m_listButton->hide();
    m_list->hide();
    hide();
}

void AlertBubble::follow(const Placement& placement) {
    // Only the shown bubble takes the pointer: going, it lets clicks through
    // to the card that opens behind it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !placement.showing);
    if (placement.showing) {
        m_bubbleAlert = m_alerts.current().value_or(NotchAlert::idle());
        moveFrameTo(placement.frame, placement.cornerRadius);
        m_placement = placement;
        show();
        m_bubble.animateTo(1, showingMotion());
        m_bubbleCard.animateTo(1, Motion::easeOut(0.24).delayed(0.08));
    } else {
        m_placement.showing = false;
        m_bubble.animateTo(0, hidingMotion());
        m_bubbleCard.animateTo(0, Motion::easeOut(0.08));
    }
    const bool listOpen = m_alerts.listOpen();
    m_listShown.animateTo(listOpen ? 1 : 0, listOpen ? listOpeningMotion() : listClosingMotion());
    settle();
    takeListPicture();
    update();
}

// Taken when the list starts to move or changes while it moves, never while
// painting: a widget's picture cannot be taken inside another's painting.
void AlertBubble::takeListPicture() {
    const bool moving = m_listShown.target() > 0 || m_listShown.value() > 0;
    m_listPicture = moving ? TransitionSnapshot(*m_list) : TransitionSnapshot();
}

// A bubble already out springs to its new frame; one coming out starts
// there.
void AlertBubble::moveFrameTo(const QRectF& frame, qreal radius) {
    if (frame == m_placement.frame && radius == m_placement.cornerRadius)
        return;
    if (m_bubble.value() > 0 && m_placement.showing) {
        m_frameFrom = this->frame();
        m_radiusFrom = cornerRadius();
        m_frameBlend.setValue(0);
        m_frameBlend.animateTo(1, frameMotion());
    } else {
        m_frameBlend.setValue(1);
    }
}

QRectF AlertBubble::frame() const { return blended(m_frameFrom, m_placement.frame, m_frameBlend.value()); }

qreal AlertBubble::cornerRadius() const {
    const qreal t = m_frameBlend.value();
    return m_radiusFrom + (m_placement.cornerRadius - m_radiusFrom) * t;
}

bool AlertBubble::atRest() const {
    return !m_bubble.isMoving() && !m_bubbleCard.isMoving() && !m_listShown.isMoving() && !m_frameBlend.isMoving();
}

void AlertBubble::settle() {
    const bool out = atRest() && m_placement.showing && m_bubble.value() >= 1;
    m_list->place(m_placement.frame.toAlignedRect());
    m_list->setVisible(out && m_listShown.value() >= 1);
    m_listButton->setGeometry(AlertBubblePainter::listButtonFrame(m_placement.frame, m_placement.size).toAlignedRect());
    const bool mirrored = m_bubbleAlert && m_bubbleAlert->mirrorId;
    m_listButton->setVisible(out && mirrored && m_listShown.value() <= 0 && m_bubbleCard.value() >= 1);
    if (atRest() && !m_placement.showing && m_bubble.value() <= 0)
        hide();
    followAccessibility();
}

// The card says its title, its detail and, for a mirrored notification,
// what a click does; the list speaks for itself.
void AlertBubble::followAccessibility() {
    if (!m_bubbleAlert)
        return;
    const NotchAlert& alert = *m_bubbleAlert;
    setAccessibleName(alert.title);
    QStringList description;
    if (alert.level)
        description << L("%lld Prozent", LevelBar::percent(*alert.level));
    else if (!alert.subtitle.isEmpty())
        description << alert.subtitle;
    if (alert.mirrorId)
        description << L("Öffnet die Mitteilung in ihrer App");
    setAccessibleDescription(description.join(QStringLiteral(". ")));
    QList<NamedActions::Action> actions;
    if (alert.mirrorId)
        actions.append({L("Alle Mitteilungen"), [this] { m_alerts.openList(); }});
    NamedActions::set(*this, actions);
}

// Hidden, the bubble sits scaled down and moved towards the notch by most
// of its height; under reduced motion it only fades.
void AlertBubble::applyMotion(QPainter& painter, const QRectF& frame) const {
    painter.setOpacity(std::clamp(m_bubble.value(), 0.0, 1.0));
    if (m_animator.reducesMotion())
        return;
    const bool fromBelow = m_placement.fromBelow;
    const qreal travel = bubbleHeight(m_placement.size) * 0.8 + 6;
    const qreal hidden = 1 - m_bubble.value();
    const QPointF anchor(frame.center().x(), fromBelow ? frame.bottom() : frame.top());
    painter.translate(0, (fromBelow ? travel : -travel) * hidden);
    painter.translate(anchor);
    painter.scale(1 - hidden * (1 - kHiddenWidth), 1 - hidden * (1 - kHiddenHeight));
    painter.translate(-anchor);
}

void AlertBubble::paintEvent(QPaintEvent*) {
    if (m_bubble.value() <= 0 || !m_bubbleAlert)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = this->frame();
    const qreal radius = cornerRadius();
    applyMotion(painter, frame);
    m_shadow.paint(painter, frame, radius, 1);
    AlertBubblePainter::paintBody(painter, frame, radius);
    // The list takes the card's place with a cross-fade.
    const qreal list = std::clamp(m_listShown.value(), 0.0, 1.0);
    // The list opened with no alert stands on an empty bubble.
    const bool hasCard = m_bubbleAlert->id != NotchAlert::idle().id;
    if (list < 1 && hasCard) {
        painter.save();
        painter.setOpacity(painter.opacity() * (1 - list));
        AlertBubblePainter::paintContent(painter, frame, radius, *m_bubbleAlert, m_placement.size,
                                         m_bubbleCard.value(), m_animator.reducesMotion(), !m_listButton->isVisible());
        painter.restore();
    }
    if (list > 0 && !m_list->isVisible())
        paintList(painter, frame);
    AlertBubblePainter::paintRim(painter, frame, radius);
}

// While the bubble moves, the list is its picture, faded in or out and
// clipped to the bubble.
void AlertBubble::paintList(QPainter& painter, const QRectF& frame) {
    painter.save();
    painter.setClipPath(TileShape::rounded(cornerRadius()).path(frame), Qt::IntersectClip);
    painter.translate(frame.topLeft() - QPointF(m_listPicture.geometry().topLeft()));
    m_listPicture.paint(painter, Transition::opacity().look(m_listShown.value()));
    painter.restore();
}

// A click on the shown card does what the alert offers; the list and the
// list button take their own clicks, and the rest of the region passes the
// click on to the notch.
void AlertBubble::mousePressEvent(QMouseEvent* event) {
    const bool onCard = m_placement.showing && !m_alerts.listOpen() && m_bubbleCard.value() > 0 &&
                        TileShape::rounded(cornerRadius()).path(frame()).contains(event->position());
    if (!onCard) {
        event->ignore();
        return;
    }
    m_alerts.act();
}

}  // namespace kelto
