#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace kelto {

// The click points of the sent-clicks test: entries cut at ";", each cut at
// "," into pieces; empty ones skipped, pieces that are not one whole number
// (no blanks around it) dropped. An entry left with exactly two numbers is a
// point (x, y: top left of the primary display, y down); any other entry is
// skipped. A point whose coordinates have no whole-number form (infinite,
// not a number, beyond the 64-bit range) is skipped too: its log line could
// not be written.
namespace ClickPoints {

QList<QPointF> parse(const QString& text);
// "click at X,Y section=S", the coordinates cut toward zero.
QString clickLine(QPointF point, const QString& section);

}  // namespace ClickPoints

}  // namespace kelto
