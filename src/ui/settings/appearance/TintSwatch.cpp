/*
 * Paints a tint as a disc with room for a ring around it, and takes clicks only inside the circle.
 * The checked flag is the mark; a click's own toggle is undone at once, which leaves the flag to
 * code outside.
 */
#include "ui/settings/appearance/TintSwatch.h"

#include "core/Symbols.h"
#include "ui/kit/AccessibleRole.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolFont.h"

#include <QPainter>

namespace kelto {

namespace {
constexpr qreal swatchDisc = 22;
constexpr qreal swatchRing = 2;
constexpr qreal swatchSlash = 14;
}  // namespace

TintSwatch::TintSwatch(GlassTint tint, QWidget* parent) : QAbstractButton(parent), m_tint(tint) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSide, kSide);
    setText(label(tint));
    setToolTip(label(tint));
    setAccessibleName(label(tint));
    // One tint of several, of which one is chosen.
    AccessibleRole::set(*this, QAccessible::RadioButton);
    // The page decides what is chosen; a click only asks for it.
    connect(this, &QAbstractButton::clicked, this, [this] { setChecked(!isChecked()); });
}

void TintSwatch::setSelected(bool selected) {
    setChecked(selected);
    update();
}

bool TintSwatch::hitButton(const QPoint& position) const {
    // Comparing squared distances avoids a root: kSide squared over 4 is the squared radius. The
    // corners of the square widget therefore do not react.
    const QPointF offset = QPointF(position) - QRectF(rect()).center();
    return offset.x() * offset.x() + offset.y() * offset.y() <= kSide * kSide / 4.0;
}

// The ring keeps its place while unmarked, so marking moves nothing.
void TintSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(rect());
    const QRectF disc(whole.center() - QPointF(swatchDisc / 2, swatchDisc / 2), QSizeF(swatchDisc, swatchDisc));
    painter.setPen(Qt::NoPen);
    // A tint without a base colour gets a neutral one from the palette.
    painter.setBrush(baseColor(m_tint).value_or(palette().color(QPalette::Mid)));
    painter.drawEllipse(disc);
    if (m_tint == GlassTint::None) {
        const QRectF slash(whole.center() - QPointF(swatchSlash / 2, swatchSlash / 2), QSizeF(swatchSlash, swatchSlash));
        SymbolFont::draw(painter, slash, SymbolName("slash.circle"), Ink::white(0.9));
    }
    // A checked swatch has a solid ring, one that only has the focus a dotted ring.
    if (isChecked() || hasFocus()) {
        const qreal half = swatchRing / 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), swatchRing, isChecked() ? Qt::SolidLine : Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Moving in by 1, half the ring's width, keeps the stroke inside the widget.
        painter.drawEllipse(whole.adjusted(half, half, -half, -half));
    }
}

}  // namespace kelto
