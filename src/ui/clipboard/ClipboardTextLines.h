#pragma once

#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace kelto {

// Text of the clipboard's cards set in at most a number of lines: wrapped at
// word boundaries (and at its own line breaks), the last line that fits cut
// with "…". Only as much of a long text is laid out as the lines can show.
namespace ClipboardTextLines {

// The height the text takes in `width`, `maxLines` at most.
qreal height(const QString& text, const TextStyle& style, qreal width, int maxLines, const QPaintDevice& device);
// Draws it from the top left of `frame`, lines aligned as `alignment` says;
// vertically centred when `alignment` holds Qt::AlignVCenter.
void draw(QPainter& painter, const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
          int maxLines, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

}  // namespace ClipboardTextLines
}  // namespace kelto
