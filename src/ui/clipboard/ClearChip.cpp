/*
 * Runs a button that acts only on its second click. press() either arms the chip and starts the
 * timer or, when it is already armed, disarms it and runs the stored callback; the timeout disarms
 * it too. Both ways go through setArmed(), which changes the flag at once and animates a level
 * that paintChip() uses to cross-fade the two labels. Clicks thus follow the flag, even while the
 * labels are still fading.
 */
#include "ui/clipboard/ClearChip.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileBackground.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
constexpr SymbolStyle clearChipChipSymbol = SymbolRole::label;
constexpr TextStyle clearChipChipStyle = TextRole::footnote.withWeight(QFont::Medium).withDesign(TextStyle::Design::Rounded);
constexpr qreal clearChipLabelSpacing = Spacing::small;
constexpr double clearChipArmMotionSeconds = 0.15;

// Shared by sizeHint() and paintChip(), so that the room reserved and the width used for centring
// are the same.
qreal clearChipLabelWidth(const QString& text, const QPaintDevice& device) {
    return clearChipChipSymbol.side() + clearChipLabelSpacing + clearChipChipStyle.lineWidth(text, device);
}
}  // namespace

ClearChip::ClearChip(Animator& animator, const Clock& clock, qreal height, std::function<void()> clear,
                     QWidget* parent)
    : PressableButton(animator, parent),
      m_height(height),
      m_clear(std::move(clear)),
      m_disarm(clock.makeTimer()),
      m_armedLevel(animator, 0) {
    setShape(TileShape::capsule());
    HoverPlate& plate = addHoverPlate(Ink::primary(1), true);
    // The chip draws its own hovered look; the plate only follows the pointer.
    plate.setEnabled(false);
    connect(&plate, &HoverPlate::hoveringChanged, this, qOverload<>(&QWidget::update));
    setLabel([this](QPainter& painter, const QRectF& frame) { paintChip(painter, frame); });
    FullKeyboardAccess::follow(*this);
    connect(this, &QAbstractButton::clicked, this, &ClearChip::press);
    connect(m_disarm.get(), &ClockTimer::timeout, this, [this] { setArmed(false); });
    connect(&m_armedLevel, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    // The flag is already false here; the call is needed for the help text and the accessible name
    // of the resting state.
    setArmed(false);
}

ClearChip::~ClearChip() = default;

void ClearChip::press() {
    // Stopped before the callback runs, so that no timeout from the first click is still to come.
    m_disarm->stop();
    if (m_armed) {
        // Disarmed ahead of the callback, so that the chip is back at rest while m_clear runs and
        // the next click arms it anew.
        setArmed(false);
        if (m_clear)
            m_clear();
        return;
    }
    setArmed(true);
    m_disarm->start(kArmedSeconds);
}

void ClearChip::setArmed(bool armed) {
    m_armed = armed;
    m_armedLevel.animateTo(armed ? 1 : 0, Motion::easeOut(clearChipArmMotionSeconds));
    setHelp(armed ? L("Noch einmal klicken löscht alle Einträge, auch angeheftete") : L("Alle Einträge löschen"));
    setAccessibleName(armed ? L("Wirklich alle Einträge löschen") : L("Liste leeren"));
    update();
}

QSize ClearChip::sizeHint() const {
    // The wider label counts, so the chip keeps its size when it is armed: label widths of 70 and
    // 62 give 70 plus the padding in both states.
    const qreal width = std::max(clearChipLabelWidth(L("Liste leeren"), *this), clearChipLabelWidth(L("Wirklich?"), *this));
    return QSize(int(std::ceil(width + 2 * kPadding)), int(std::ceil(m_height)));
}

void ClearChip::paintChip(QPainter& painter, const QRectF& frame) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovering = hoverPlate() && hoverPlate()->isHovering();
    TileBackground::paint(painter, frame, TileShape::capsule(), hovering, m_armed);
    const qreal level = m_armedLevel.value();
    // Rises from 0.7 at rest to 0.95 when armed; halfway through the motion it is 0.825.
    const qreal opacity = 0.7 + 0.25 * level;
    const auto drawLabel = [&](const QString& text, const QString& symbol, qreal visibility) {
        // At either end of the motion one label has visibility 0 and is skipped. In between both
        // are drawn over each other, at 0.75 and 0.25 when the level is 0.25.
        if (visibility <= 0)
            return;
        const qreal width = clearChipLabelWidth(text, *this);
        const qreal left = frame.center().x() - width / 2;
        painter.save();
        painter.setOpacity(visibility);
        const QRectF symbolFrame(left, frame.center().y() - clearChipChipSymbol.side() / 2, clearChipChipSymbol.side(),
                                 clearChipChipSymbol.side());
        clearChipChipSymbol.draw(painter, symbolFrame, symbol, Ink::primary(opacity));
        clearChipChipStyle.drawLine(painter, QRectF(symbolFrame.right() + clearChipLabelSpacing, frame.top(), width, frame.height()),
                           text, Ink::primary(opacity), Qt::AlignLeft | Qt::AlignVCenter);
        painter.restore();
    };
    drawLabel(L("Liste leeren"), QStringLiteral("trash"), 1 - level);
    drawLabel(L("Wirklich?"), QStringLiteral("trash.fill"), level);
}

}  // namespace kelto
