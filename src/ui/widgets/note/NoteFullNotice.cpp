/*
 * Measures and paints one fixed message on a rounded plate. The owner asks sizeFor() for the size
 * at a given width and applies it as the geometry; paintEvent() then fills whatever rectangle the
 * widget has.
 */
#include "ui/widgets/note/NoteFullNotice.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle noteFullStyle = TextRole::footnote.withWeight(QFont::Medium);
constexpr qreal noteFullPlateOpacity = 0.8;
constexpr qreal noteFullPlateRadius = Radius::large;

}  // namespace

NoteFullNotice::NoteFullNotice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(text());
}

QString NoteFullNotice::text() { return L("Notiz voll – der Rest passt nicht hinein"); }

QSizeF NoteFullNotice::sizeFor(qreal width) const {
    const qreal room = std::max<qreal>(width - 2 * kPadding, 1);
    const qreal natural = noteFullStyle.lineWidth(text(), *this);
    // With a padding of 12 and text 200.4 wide, a width of 300 leaves 276, so the plate hugs one
    // line at 201 + 24 = 225. A width of 180 leaves 156, so the text wraps and the plate takes all
    // 180.
    if (natural <= room)
        return {std::ceil(natural) + 2 * kPadding, kLineHeight};
    const QSizeF wrapped = noteFullStyle.wrappedSize(text(), room, *this);
    return {width, std::max(kLineHeight, std::ceil(wrapped.height()) + 2 * kVerticalPadding)};
}

void NoteFullNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(noteFullPlateOpacity));
    // Half the height is the upper limit: a plate 20 high gets a radius of at most 10.
    painter.drawPath(TileShape::rounded(std::min(noteFullPlateRadius, frame.height() / 2)).path(frame));
    noteFullStyle.drawWrapped(painter, frame.adjusted(kPadding, 0, -kPadding, 0), text(), Ink::warning());
}

}  // namespace kelto
