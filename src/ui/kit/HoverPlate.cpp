/*
 * Turns the host's enter, leave and hide events and the application's state changes into one
 * hovering flag, and that flag together with the enabled one into a target of 0 or 1 for the
 * plate's level. All of them pass through setHovering. Each change of the level asks the host for
 * a repaint, and paint then draws the plate at that level.
 */
#include "ui/kit/HoverPlate.h"

#include "ui/kit/Animator.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

namespace kelto {

namespace {

constexpr qreal kInkOpacity = 0.1;

QColor toned(QColor color, qreal opacity) {
    // Scales the colour's own alpha instead of replacing it: an ink of alpha 0.5 at 0.1 ends at
    // 0.05.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

}  // namespace

HoverPlate::HoverPlate(QWidget& host, Animator& animator, const QColor& ink, const QMarginsF& outset, bool capsule)
    : HoverPlate(host, animator,
                 Look{toned(ink, kInkOpacity), capsule ? TileShape::capsule() : TileShape::rounded(6), outset}) {}

HoverPlate::HoverPlate(QWidget& host, Animator& animator, const Look& look)
    : QObject(&host), m_host(host), m_animator(animator), m_look(look), m_level(animator, 0) {
    host.installEventFilter(this);
    connect(&m_level, &MotionValue::changed, &host, qOverload<>(&QWidget::update));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { setHovering(false, false); });
}

void HoverPlate::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    follow();
}

QRectF HoverPlate::frame(const QRectF& content) const { return content.marginsAdded(m_look.outset); }

void HoverPlate::paint(QPainter& painter, const QRectF& content) const {
    if (level() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toned(m_look.lit, level()));
    painter.drawPath(m_look.shape.path(frame(content)));
    painter.restore();
}

bool HoverPlate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_host) {
        switch (event->type()) {
        case QEvent::Enter:
            setHovering(true, true);
            break;
        case QEvent::Leave:
            setHovering(false, true);
            break;
        case QEvent::Hide:
            setHovering(false, false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HoverPlate::setHovering(bool hovering, bool animated) {
    const bool changed = hovering != m_hovering;
    m_hovering = hovering;
    // Hovering is tracked even while disabled, so enabling the plate under a resting pointer
    // lights it without a new enter event.
    const qreal target = m_hovering && m_enabled ? 1 : 0;
    // Without a fade the motion is instant, as when the plate is enabled or disabled or its look
    // asks for none.
    const std::optional<NotchMotion::Animation> fade =
        animated && m_look.fades ? NotchMotion::hover(m_animator.pageStripMoving()) : std::nullopt;
    m_level.animateTo(target, fade ? Motion::from(*fade) : Motion::instant());
    // Sent after the level has its new target, so a slot that asks isLit() gets the new state.
    if (changed)
        Q_EMIT hoveringChanged(hovering);
}

void HoverPlate::follow() { setHovering(m_hovering, false); }

}  // namespace kelto
