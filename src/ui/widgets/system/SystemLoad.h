#pragma once

#include "model/widgetdata/SystemMonitor.h"

#include <QColor>
#include <QList>
#include <QString>

namespace kelto {

// What the system views show of a reading: the processor's busy share, the
// memory in use and the free disk space, each as a share with the share its
// colour warns by, and how shares and amounts are written.
namespace SystemLoad {

struct Entry {
    QString label;
    // What the ring shows (not clamped here).
    double fraction = 0;
    // What the colour is chosen by: the used share, also for the disk,
    // whose ring shows the free share.
    double pressure = 0;
    bool operator==(const Entry&) const = default;
};

// Processor (0 while unknown), memory and free disk, always in this order.
QList<Entry> entries(const SystemMonitor::Reading& reading);

// Green up to 0.75, amber above it up to 0.9, red above 0.9.
QColor color(double pressure);

// 100 × `share` rounded to the nearest whole number, halves away from zero;
// 0 for a share that is not a number.
qint64 percent(double share);

// An amount in bytes as whole gigabytes (2^30 bytes, halves away from
// zero), for example "16 GB".
QString gigabytes(double bytes);

// A ring's tooltip: the label and its whole percentage, "Speicher 63 %".
QString tip(const Entry& entry);

}  // namespace SystemLoad
}  // namespace kelto
