/*
 * Paints one widget kind as a plate with its symbol and its name below, and keeps its description
 * in step with whether the widget fits on the page. setFits records the state and swaps the texts;
 * paintTile reads the same state to dim symbol and name. sizeHint and paintTile stack the same
 * plate, gap and text line, so they must change together.
 */
#include "ui/pages/WidgetTile.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {
constexpr SymbolStyle kWidgetTileSymbol(17);
constexpr TextStyle kWidgetTileLabel(10, QFont::Medium);
}  // namespace

WidgetTile::WidgetTile(Animator& animator, NotchWidget widget, QWidget* parent)
    : PickerButton(animator, kWidth, parent), m_widget(widget) {
    setLabel([this](QPainter& painter, const QRectF& frame) { paintTile(painter, frame); });
    // Set to the opposite first, so that setFits(true) gets past its early return and fills in the
    // texts.
    m_fits = false;
    setFits(true);
}

void WidgetTile::setFits(bool fits) {
    if (fits == m_fits)
        return;
    m_fits = fits;
    const QString name = label(m_widget);
    if (fits)
        describe(help(m_widget), name, L("Zur Seite hinzufügen"));
    else
        describe(L("%@: kein Platz — erst ein Widget entfernen oder verkleinern", name), name,
                 L("Kein Platz auf dieser Seite"));
    update();
}

QSize WidgetTile::sizeHint() const {
    const qreal height = kPlateSide + kSpacing + kWidgetTileLabel.lineHeight(*this);
    // Rounded up so that a fractional line height is not cut off: 61.2 gives 62.
    return QSize(int(kWidth), int(std::ceil(height)));
}

void WidgetTile::paintTile(QPainter& painter, const QRectF& frame) const {
    const QRectF plate((frame.width() - kPlateSide) / 2, frame.top(), kPlateSide, kPlateSide);
    paintPlate(painter, plate, kPlateRadius, kPlateOpacity, false);
    kWidgetTileSymbol.draw(painter, plate, symbol(m_widget), Ink::white(m_fits ? 0.9 : 0.3));
    const QRectF line(frame.left(), plate.bottom() + kSpacing, frame.width(), kWidgetTileLabel.lineHeight(*this));
    kWidgetTileLabel.drawLine(painter, line, label(m_widget), Ink::white(m_fits ? 0.7 : 0.3));
}

}  // namespace kelto
