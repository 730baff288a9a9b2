#pragma once

#include "model/pages/NotchWidget.h"
#include "model/panel/NotchDisplay.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchMetrics.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchPresentation.h"
#include "model/panel/NotchTrigger.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace kelto {

class Defaults;

// Where the notch, its panel window, its open card and its hover zone go on a
// display. Every rectangle, in and out, uses the displays' y-up coordinates
// (origin at the bottom-left corner of the primary display); only
// toScreenCoordinates() leaves them. A null display stands for "no display
// connected": frames are then computed from the empty rectangle.
//
// The functions that take the settings read the presentation
// ("notchPresentation") and the wing length ("notchSideWidth") afresh at
// each call.
namespace NotchGeometry {

// The display with the given id; with no id or no match the first display of
// the list (the primary one); null for an empty list. The result points into
// `displays`.
const NotchDisplay* screen(const QList<NotchDisplay>& displays, std::optional<quint32> id);

NotchMetrics metrics(const NotchDisplay* display, NotchPlacement placement, NotchPresentation presentation,
                     const Defaults& defaults);

// The closed band's size: along the edge first for the top and bottom edges,
// upright for the side edges.
QSizeF restingSize(const NotchMetrics& metrics, NotchEdge edge);

// The panel window's size on `edge`: tall enough for the tallest of `kinds`
// (`agentCount` providers shown), so that neither opening nor a change of
// page ever resizes it.
QSizeF panelSize(NotchEdge edge, const QList<NotchWidget>& kinds, int agentCount);

// The panel window: always sized for the tallest widget, so switching pages
// never resizes it.
QRectF panelFrame(const NotchDisplay* display, NotchPlacement placement, NotchPresentation presentation);

// The open card inside the panel.
QRectF cardFrame(const NotchDisplay* display, NotchPlacement placement, const Defaults& defaults);

// Whether `display` has a camera housing in its top edge.
bool hasHousing(const NotchDisplay& display);

// The camera housing, when the notch is attached to one at this placement.
std::optional<QRectF> hardwareNotchRect(const NotchDisplay* display, NotchPlacement placement,
                                        const Defaults& defaults);

// The closed band on the display.
QRectF restingFrame(const NotchDisplay* display, NotchPlacement placement, const Defaults& defaults);

// The zone whose hovering opens the notch.
QRectF triggerScreenRect(const NotchDisplay* display, NotchPlacement placement, NotchTrigger trigger,
                         const Defaults& defaults);

// A shape of `size` placed in the panel against the placement's edge,
// centred along it.
QRectF shapeFrame(QSizeF size, const NotchDisplay* display, NotchPlacement placement, const Defaults& defaults);

// Whether `point` lies in `rect`, its edges included (Qt's rectangles leave
// out their right and top edges).
bool containsClosed(const QRectF& rect, QPointF point);
// The same rectangle in Qt's screen coordinates (y growing downwards), given
// the primary display's geometry in those coordinates. The primary display
// need not sit at Qt's origin: on X11 a monitor left of or above it moves it.
QRectF toScreenCoordinates(const QRectF& rect, const QRectF& primaryScreenGeometry);

}  // namespace NotchGeometry

}  // namespace kelto
