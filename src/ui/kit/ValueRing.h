#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace kelto {

// A progress ring with a short text in its centre: a faint track of `tint`,
// the arc of `fraction` from twelve o'clock clockwise (none when the value
// is unknown; at least a round dot, at most the full circle), and the text
// shown as given. It fills the frame it is painted in; the circle fits the
// shorter side, with its line inside that side.
struct ValueRing {
    static constexpr qreal kTrackOpacity = 0.22;
    static constexpr qreal kSmallestArc = 0.01;
    static constexpr qreal kTextPadding = 5;

    std::optional<double> fraction;
    QColor tint;
    QString text;
    qreal line = 4;

    // The share of the circle the arc covers, or nothing when no arc is
    // drawn (no fraction, or one that is not a number).
    std::optional<double> arcShare() const;
    void paint(QPainter& painter, const QRectF& frame) const;
};

}  // namespace kelto
