#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace kelto {

// What the notch geometry needs to know about one display. Rectangles are in
// points with the origin at the bottom-left corner of the primary display and
// y growing upwards, so "top" is the larger y.
struct NotchDisplay {
    QRectF frame;            // the whole display
    QRectF visibleFrame;     // without the desktop's panels and menu bar
    qreal safeAreaTopInset = 0;  // height of a camera housing; 0 when there is none
    // The usable strips of the top edge left and right of a camera housing;
    // both present only on a display that has one.
    std::optional<QRectF> auxiliaryTopLeftArea;
    std::optional<QRectF> auxiliaryTopRightArea;
    std::optional<quint32> id;  // stable across launches; never 0

    bool operator==(const NotchDisplay&) const = default;
};

// A display id that stays the same across launches and reconnections of the
// same monitor: a 32-bit FNV-1a hash of its connector name and serial number.
// 0 means "no display chosen" in the settings, so it is never returned.
quint32 notchDisplayId(const QString& name, const QString& serialNumber);

}  // namespace kelto
