#pragma once

#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace kelto {

// A reminder's title on one line, cut at the end when too long: in `open`
// while the reminder is open, dimmed and struck through once it is ticked.
namespace ReminderTitle {

inline constexpr qreal kDoneOpacity = 0.4;

void paint(QPainter& painter, const QRectF& frame, const TextStyle& style, const QString& title, bool done,
           const QColor& open);

}  // namespace ReminderTitle
}  // namespace kelto
