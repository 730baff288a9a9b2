#pragma once

#include "model/panel/NotchDisplay.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace kelto {

// The connected displays as the notch geometry sees them, primary first, in
// y-up coordinates, and the conversions between those and Qt's screen
// coordinates. Follows the screens of the running application unless a test
// fixes the list.
class NotchDisplays : public QObject {
    Q_OBJECT

public:
    explicit NotchDisplays(QObject* parent = nullptr);

    const QList<NotchDisplay>& list() const { return m_displays; }
    // The same displays' whole areas in Qt's coordinates, in the same order.
    const QList<QRectF>& qtGeometries() const { return m_qtGeometries; }
    // The primary display's geometry in Qt's coordinates; the pivot of every
    // conversion.
    QRectF primaryGeometry() const { return m_primaryGeometry; }

    QPointF toYUp(QPointF qtPoint) const;
    QRectF toYUp(const QRectF& qtRect) const;
    QRectF toQt(const QRectF& yUpRect) const;

    // Replaces the live screens by a fixed list (tests): `primaryGeometry` is
    // the first display's geometry in Qt's coordinates.
    void setFixed(const QList<NotchDisplay>& displays, const QRectF& primaryGeometry);

    // The screens of the application, converted.
    static QList<NotchDisplay> fromScreens(QRectF* primaryGeometry);

Q_SIGNALS:
    // The arrangement, a resolution or a work area changed.
    void changed();

private:
    void reload();
    void keepQtGeometries();
    void watchScreens();

    QList<NotchDisplay> m_displays;
    QList<QRectF> m_qtGeometries;
    QRectF m_primaryGeometry;
    bool m_fixed = false;
};

}  // namespace kelto
