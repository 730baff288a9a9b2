#pragma once

#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"

#include <QColor>
#include <QtGlobal>

namespace kelto {

// How a side place asks its reading to be drawn: closed beside the band or
// open beside the card, large (an outer open place taking its whole side),
// roomy (open and alone on its side, so there is room for extra words), the
// base size of its text and symbols and the colour it draws in. The band's
// measures size the drawings that follow the band.
struct SlotStyle {
    bool open = false;
    bool large = false;
    bool roomy = false;
    // The closed band's footnote, the card's body text when open, a large
    // reading when open and large.
    qreal base = TextRole::footnote.points();
    QColor ink = Ink::white(1);
    // The closed band's thickness, the housing's width plus 4, and the
    // length of each wing of the band beside it.
    qreal bandHeight = 34;
    qreal hole = 0;
    qreal chin = 0;

    // Longer forms where there is room.
    bool detail() const { return roomy; }

    // The style of a place drawn open or closed, large or not, roomy or not.
    static SlotStyle of(bool open, bool large, bool roomy) {
        SlotStyle style;
        style.open = open;
        style.large = open && large;
        style.roomy = open && roomy;
        style.base = (!open ? TextRole::footnote : (large ? TextRole::largeReading : TextRole::body)).points();
        return style;
    }

    bool operator==(const SlotStyle&) const = default;
};

}  // namespace kelto
