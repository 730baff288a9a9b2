#pragma once

#include <QImage>
#include <QRectF>
#include <QtGlobal>

namespace kelto {

// The notch's one window as the panel controller drives it. The view layer
// makes it (with the root view and the drop view inside) and hands it over.
class PanelWindow {
public:
    virtual ~PanelWindow() = default;

    // The native window's id, which names it to the window system and
    // among the program's windows; 0 while it has not been shown.
    virtual quint64 windowId() const = 0;
    virtual bool shown() const = 0;
    virtual qreal opacity() const = 0;
    virtual void setOpacity(qreal opacity) = 0;
    // The window's frame in Qt screen coordinates.
    virtual QRectF frame() const = 0;
    // Shows the window above the others without taking the keyboard.
    virtual void raise() = 0;
    // Moves the window to `frame` (Qt screen coordinates); `animated` slides it
    // there with the panel's arriving curve.
    virtual void setFrame(const QRectF& frame, bool animated) = 0;
    // Takes keyboard focus away from the content's controls, leaving the
    // window itself key.
    virtual void clearContentFocus() = 0;
    // A drag with files is over the window right now (its drop messages will
    // still come).
    virtual bool hasIncomingDrag() const = 0;
    // Whether the window must be left out of screen captures.
    virtual void setHiddenFromCapture(bool hidden) = 0;
    // The window's content as drawn now, at the window's size.
    virtual QImage snapshot() = 0;
    // A left press (or release) at `point` (the window's coordinates, top
    // left, y down) handed straight to the window, as the window system
    // would deliver it; the pointer stays where it is. A point outside the
    // window is handed on all the same.
    virtual void sendMouse(QPointF point, bool down) = 0;
};

}  // namespace kelto
