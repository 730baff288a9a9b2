#include "ui/widgets/note/NoteFullNotice.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

namespace kelto {

namespace {

constexpr TextStyle noteFullStyle = TextRole::footnote.withWeight(QFont::Medium).withMinimumScale(0.8);
constexpr qreal noteFullPlateOpacity = 0.75;

}  // namespace

NoteFullNotice::NoteFullNotice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(text());
}

QString NoteFullNotice::text() { return L("Die Notiz ist voll – der Rest wurde nicht eingefügt"); }

qreal NoteFullNotice::naturalWidth() const { return noteFullStyle.lineWidth(text(), *this) + 2 * kPadding; }

void NoteFullNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(noteFullPlateOpacity));
    painter.drawPath(TileShape::capsule().path(frame));
    noteFullStyle.drawLine(painter, frame.adjusted(kPadding, 0, -kPadding, 0), text(), Ink::warning());
}

}  // namespace kelto
