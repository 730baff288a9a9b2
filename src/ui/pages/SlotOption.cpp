/*
 * Measures and paints one kind of the side place's row, as a symbol plate with a caption. The
 * width is fixed once from the kind's name, and the caption's height is then measured at it, so
 * sizeHint() relies on the constructor having run that step. The chosen mark is kept by the base
 * class and only read while painting.
 */
#include "ui/pages/SlotOption.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {
constexpr SymbolStyle kSlotOptionSymbol = SymbolRole::title2;

// The empty place is shown as a dashed circle, not as its own symbol.
QString optionSymbol(NotchSlot kind) {
    // Only the None kind is swapped; the other kinds keep the symbol of the model.
    return kind == NotchSlot::None ? SymbolName("circle.dashed").toString() : symbol(kind);
}
}  // namespace

SlotOption::SlotOption(Animator& animator, NotchSlot kind, QWidget* parent)
    : PickerButton(animator, kWidth, parent), m_kind(kind) {
    setFixedWidth(int(std::ceil(widthFor(label(kind), kWidth, *this))));
    setLabel([this](QPainter& painter, const QRectF& frame) { paintOption(painter, frame); });
    describe(label(kind), label(kind));
}

QSize SlotOption::sizeHint() const {
    // Plate, gap and caption add up from the top in the same order as paintOption() places them,
    // so the two have to change together.
    const qreal height = kPlateSide + kSpacing + labelHeight(label(m_kind), width(), *this);
    return QSize(width(), int(std::ceil(height)));
}

void SlotOption::paintOption(QPainter& painter, const QRectF& frame) const {
    const bool chosen = isChosen();
    // Centred across the frame, so an option widened for a long name keeps its plate above the
    // middle of the caption.
    const QRectF plate((frame.width() - kPlateSide) / 2, frame.top(), kPlateSide, kPlateSide);
    paintPlate(painter, plate, kPlateRadius, chosen ? 0.22 : 0.09, chosen);
    kSlotOptionSymbol.draw(painter, plate, optionSymbol(m_kind), SymbolName("circle.dashed"),
                           Ink::white(chosen ? 0.95 : 0.75));
    paintLabel(painter, QRectF(frame.left(), plate.bottom() + kSpacing, frame.width(), frame.height()), label(m_kind),
               Ink::white(chosen ? 0.95 : 0.65));
}

}  // namespace kelto
