#pragma once

#include "ui/kit/TileShape.h"
#include "ui/kit/MotionValue.h"

#include <QColor>
#include <QMarginsF>
#include <QObject>

class QPainter;
class QWidget;

namespace kelto {

// A faint plate behind a row, chip or button that lights while the pointer
// is over its host widget. It follows the host's enter and leave events,
// fades with the notch's hover animation, and goes dark at once when the
// host hides or the application becomes active or inactive, so no plate
// stays lit after the pointer left while focus moved to another program.
// The host draws it first in its paintEvent.
class HoverPlate : public QObject {
    Q_OBJECT

public:
    struct Look {
        // The plate's fill while lit.
        QColor lit;
        TileShape shape = TileShape::rounded(6);
        // How far the plate reaches beyond the content on each edge.
        QMarginsF outset;
        // Whether it fades in and out with the hover animation or switches
        // at once.
        bool fades = true;
    };

    // `ink` at 0.1 while lit, in a capsule or a rounded rectangle of radius 6.
    HoverPlate(QWidget& host, Animator& animator, const QColor& ink, const QMarginsF& outset = {},
               bool capsule = false);
    HoverPlate(QWidget& host, Animator& animator, const Look& look);

    // A disabled plate never lights.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isHovering() const { return m_hovering; }
    // Whether the plate is lit or lighting up.
    bool isLit() const { return m_level.target() > 0; }
    // How lit the plate is now, 0 (invisible) to 1 (fully lit).
    qreal level() const { return m_level.value(); }

    // The plate's rectangle around `content`.
    QRectF frame(const QRectF& content) const;
    void paint(QPainter& painter, const QRectF& content) const;

Q_SIGNALS:
    // The pointer came onto or left the host, whether the plate is enabled
    // or not.
    void hoveringChanged(bool hovering);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovering(bool hovering, bool animated);
    void follow();

    QWidget& m_host;
    Animator& m_animator;
    Look m_look;
    bool m_enabled = true;
    bool m_hovering = false;
    MotionValue m_level;
};

}  // namespace kelto
