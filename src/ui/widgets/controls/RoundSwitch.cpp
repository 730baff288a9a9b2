/*
 * Draws a round switch as the label of a PressableButton. The constructor gives the base a fixed
 * label size and a callback into paintLabel(), which reads m_state each time it paints. setState()
 * is where a change comes in, and it updates clickability, accessible texts and picture together.
 */
#include "ui/widgets/controls/RoundSwitch.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

namespace kelto {

namespace {
constexpr qreal kWidth = 58;
constexpr qreal kDisc = 42;
constexpr qreal kGap = Spacing::smallPlus;
constexpr qreal kLineGap = Spacing::hairline;
constexpr SymbolStyle kSymbol = SymbolRole::control;
constexpr TextStyle kTitle = TextRole::detail.withWeight(QFont::DemiBold).withMinimumScale(0.8);
constexpr TextStyle kDetail = TextRole::caption.withMinimumScale(0.8);
}  // namespace

RoundSwitch::RoundSwitch(Animator& animator, QWidget* parent) : PressableButton(animator, parent) {
    // Adds up the same steps paintLabel() walks down; if they differ, the detail line no longer
    // ends at the label's lower edge.
    const qreal height = kDisc + kGap + kTitle.lineHeight(*this) + kLineGap + kDetail.lineHeight(*this);
    setLabelSize(QSizeF(kWidth, height));
    setFixedWidth(int(kWidth));
    setLabel([this](QPainter& painter, const QRectF& frame) { paintLabel(painter, frame); });
}

void RoundSwitch::setState(const State& state) {
    if (state == m_state)
        return;
    m_state = state;
    // A set tappable wins over the state: on with tappable false is disabled, yet drawnOpacity()
    // still gives 1.
    setEnabled(m_state.tappable.value_or(m_state.on.has_value()));
    setAccessibleName(m_state.title);
    // The unknown case is tested first, since an empty optional must not be dereferenced.
    setAccessibleDescription(!m_state.on ? L("Nicht verfügbar") : *m_state.on ? L("an") : L("aus"));
    update();
}

qreal RoundSwitch::drawnOpacity() const {
    if (m_state.on)
        return 1.0;
    return m_state.tappable.value_or(false) ? 0.7 : 0.35;
}

void RoundSwitch::paintLabel(QPainter& painter, const QRectF& frame) const {
    // Multiplies with each ink below: the off disc at 0.12 in a switch at 0.35 comes out at about
    // 0.04.
    painter.setOpacity(drawnOpacity());
    const bool on = m_state.on.value_or(false);
    const QRectF disc(frame.center().x() - kDisc / 2, frame.top(), kDisc, kDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? Ink::white(1) : Ink::white(0.12));
    painter.drawEllipse(disc);
    kSymbol.draw(painter, disc, m_state.symbol, on ? m_state.tint : Ink::white(0.85));
    if (hasFocus()) {
        painter.setPen(QPen(Ink::blue(), 2));
        painter.setBrush(Qt::NoBrush);
        // The ring is 46 across around a disc of 42; with a pen of 2 that leaves a clear gap of 1.
        painter.drawEllipse(disc.adjusted(-2, -2, 2, 2));
    }
    const qreal titleHeight = kTitle.lineHeight(*this);
    const QRectF title(frame.left(), disc.bottom() + kGap, frame.width(), titleHeight);
    kTitle.drawLine(painter, title, m_state.title, SizeInk::primary());
    kDetail.drawLine(painter, QRectF(frame.left(), title.bottom() + kLineGap, frame.width(), kDetail.lineHeight(*this)),
                     m_state.detail, SizeInk::secondary());
}

}  // namespace kelto
