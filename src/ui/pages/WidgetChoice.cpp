#include "ui/pages/WidgetChoice.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {
constexpr SymbolStyle kWidgetChoiceSymbol(17);
constexpr TextStyle kWidgetChoiceLabel(10, QFont::Medium);
}  // namespace

WidgetChoice::WidgetChoice(Animator& animator, NotchWidget widget, QWidget* parent)
    : PickerButton(animator, kWidth, parent), m_widget(widget) {
    setLabel([this](QPainter& painter, const QRectF& frame) { paintTile(painter, frame); });
    m_fits = false;
    setFits(true);
}

void WidgetChoice::setFits(bool fits) {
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

QSize WidgetChoice::sizeHint() const {
    const qreal height = kPlateSide + kSpacing + kWidgetChoiceLabel.lineHeight(*this);
    return QSize(int(kWidth), int(std::ceil(height)));
}

void WidgetChoice::paintTile(QPainter& painter, const QRectF& frame) const {
    const QRectF plate((frame.width() - kPlateSide) / 2, frame.top(), kPlateSide, kPlateSide);
    paintPlate(painter, plate, kPlateRadius, kPlateOpacity, false);
    kWidgetChoiceSymbol.draw(painter, plate, symbol(m_widget), Ink::white(m_fits ? 0.9 : 0.3));
    const QRectF line(frame.left(), plate.bottom() + kSpacing, frame.width(), kWidgetChoiceLabel.lineHeight(*this));
    kWidgetChoiceLabel.drawLine(painter, line, label(m_widget), Ink::white(m_fits ? 0.7 : 0.3));
}

}  // namespace kelto
