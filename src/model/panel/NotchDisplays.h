#pragma once

#include "model/panel/NotchDisplay.h"
#include "platform/DisplayList.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace kelto {

// The connected displays as the notch geometry sees them, primary first, in
// y-up coordinates, and the conversions between those and Qt's screen
// coordinates. Follows the display list unless a test fixes the list.
class NotchDisplays : public QObject {
    Q_OBJECT

public:
    explicit NotchDisplays(DisplayList& screens, QObject* parent = nullptr);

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

    // `screens` (primary first) converted; `primaryGeometry` receives the
    // first one's geometry.
    static QList<NotchDisplay> fromScreens(const QList<DisplayScreen>& screens, QRectF* primaryGeometry);

Q_SIGNALS:
    // The arrangement, a resolution or a work area changed.
    void changed();

private:
    void reload();
    void keepQtGeometries();

    DisplayList& m_screens;

    QList<NotchDisplay> m_displays;
    QList<QRectF> m_qtGeometries;
    QRectF m_primaryGeometry;
    bool m_fixed = false;
};

}  // namespace kelto
