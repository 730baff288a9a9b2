/*
 * Covers a widget with a snapshot of itself and fades that out. The snapshot is taken during
 * construction, and the host owns the picture until it deletes itself once the fade settles.
 */
#include "ui/kit/FadingPicture.h"

#include <QPainter>

namespace kelto {

FadingPicture::FadingPicture(QWidget& host, Animator& animator)
    : QWidget(&host), m_picture(host), m_faded(animator, 0) {
    setObjectName(QStringLiteral("FadingPicture"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(host.rect());
    connect(&m_faded, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    connect(&m_faded, &MotionValue::settled, this, &QObject::deleteLater);
}

void FadingPicture::over(QWidget& host, Animator& animator, const Motion& motion) {
    // The picture is of the host as it looks, an earlier picture included.
    auto* picture = new FadingPicture(host, animator);
    for (auto* earlier : host.findChildren<FadingPicture*>(Qt::FindDirectChildrenOnly)) {
        // The new picture is already a child of the host, so it turns up in this search and must
        // be spared.
        if (earlier != picture)
            earlier->deleteLater();
    }
    picture->show();
    picture->raise();
    picture->m_faded.animateTo(1, motion);
    // A motion that leaves the value at rest straight away is cleaned up here, without relying on
    // the settled signal.
    if (!picture->m_faded.isMoving())
        picture->deleteLater();
}

void FadingPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Moves the snapshot's top left corner to this widget's origin.
    painter.translate(-QPointF(m_picture.geometry().topLeft()));
    Transition::Look look;
    look.opacity = 1 - m_faded.value();
    m_picture.paint(painter, look);
}

}  // namespace kelto
