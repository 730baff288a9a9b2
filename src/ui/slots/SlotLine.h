#pragma once

#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class QPainter;
class QPaintDevice;

namespace kelto {

// One way of drawing a side place's reading on one line: a leading symbol
// or bar, then a text, side by side and centred; or the text alone in an
// outlined box. A reading offers a few of these, longest first, and the
// place draws the first that fits its width (the last one shrinks and is cut
// to fit whatever the width).
struct SlotLine {
    struct Symbol {
        QString name;
        qreal points = SymbolRole::footnote.points();
        QColor color;
    };
    struct Bar {
        double fraction = 0;
        qreal width = 24;
        QColor ink;
    };

    std::optional<Symbol> symbol{};
    std::optional<Bar> bar{};
    QString text{};
    TextStyle style = TextRole::footnote;
    QColor textColor{};
    qreal spacing = Spacing::xSmall;
    // An outline around the text (radius 3, 1 pt, in this colour), with 4 pt
    // inside on the left and right.
    std::optional<QColor> box{};

    // The width and height it takes at full size.
    qreal idealWidth(const QPaintDevice& device) const;
    qreal idealHeight(const QPaintDevice& device) const;
    // Draws it centred in `frame`; text that does not fit shrinks, then is
    // cut.
    void draw(QPainter& painter, const QRectF& frame) const;

    // The first of `lines` that fits `width`, else the last.
    static const SlotLine& fitting(const QList<SlotLine>& lines, qreal width, const QPaintDevice& device);
};

}  // namespace kelto
