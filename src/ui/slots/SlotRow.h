#pragma once

#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QSizeF>
#include <QString>

#include <optional>

class QPaintDevice;
class QPainter;
class QRectF;

namespace kelto {

// What most side readings draw: an optional symbol, then an optional text,
// side by side, vertically centred, in one colour. Its ideal width is what
// both need; given less, the text shrinks (down to its style's minimum
// scale) and is then cut.
struct SlotRow {
    std::optional<QString> symbol;
    qreal symbolPoints = 11;
    QString text;
    TextStyle textStyle = TextStyle(11, QFont::DemiBold);
    QColor color;
    qreal spacing = 3;

    QSizeF idealSize(const QPaintDevice& device) const;
    void paint(QPainter& painter, const QRectF& frame) const;
};

}  // namespace kelto
