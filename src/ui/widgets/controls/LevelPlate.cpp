/*
 * Arranges and paints a level tile. The slider, the optional low button and the optional accessory
 * are child widgets that place() positions, while paintEvent() draws the plate, the texts and the
 * remaining symbols around them. Both work from titleLine() and row(), so a change to those
 * rectangles moves children and painting together. The setters store what they are given and ask
 * for a repaint; setLowAction() and setAccessory() bring in a child and therefore run place()
 * again.
 */
#include "ui/widgets/controls/LevelPlate.h"

#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/widgets/controls/LevelSlider.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {
constexpr qreal kPadX = 14;
constexpr qreal kPadY = 8;
constexpr qreal kSpacing = Spacing::small;
constexpr qreal kTitleHeight = 16;
constexpr qreal kRowHeight = 22;
constexpr qreal kRowSpacing = Spacing::large;
constexpr qreal kSymbolWidth = 18;
// Within the narrowest frame the plates are drawn in (the large size).
constexpr int kPreferredWidth = 200;
constexpr qreal kCornerRadius = Radius::largeTile;
constexpr qreal kAccessorySide = 22;
// LevelSlider fades itself to the same 0.35 while disabled, so the two values have to change
// together for the row to look even.
constexpr qreal kFaint = 0.35;
constexpr SymbolStyle kRowSymbol = SymbolRole::headline;
}  // namespace

LevelPlate::LevelPlate(Look look, Animator& animator, QWidget* parent)
    : QWidget(parent), m_look(std::move(look)), m_animator(animator), m_slider(new LevelSlider(this)) {
    // Reads m_look, since the parameter has already been moved from.
    m_slider->setAccessibleName(m_look.sliderLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize LevelPlate::sizeHint() const {
    return {kPreferredWidth, int(kPadY * 2 + kTitleHeight + kSpacing + kRowHeight)};
}

QSize LevelPlate::minimumSizeHint() const {
    return {120, int(kPadY * 2 + kTitleHeight + kSpacing + kRowHeight)};
}

void LevelPlate::setDetail(const std::optional<QString>& detail) {
    if (detail == m_detail)
        return;
    m_detail = detail;
    update();
}

void LevelPlate::setLevel(std::optional<float> level) {
    m_slider->setValue(level);
    // The plate's own painting depends only on whether a level is known, through rowOpacity(); the
    // slider repaints itself for a new number. The repaint is merely scheduled here, so it sees
    // the m_level stored below.
    if (level.has_value() != m_level.has_value())
        update();
    m_level = level;
}

qreal LevelPlate::rowOpacity() const {
    return m_level ? 1.0 : kFaint;
}

void LevelPlate::setLowSymbol(const QString& symbol) {
    if (symbol == m_look.lowSymbol)
        return;
    m_look.lowSymbol = symbol;
    update();
    if (m_lowButton)
        m_lowButton->update();
}

// The action must not be empty, because calling an empty std::function throws.
void LevelPlate::setLowAction(const QString& help, std::function<void()> action) {
    m_lowButton = new PressableButton(m_animator, this);
    m_lowButton->setHelp(help);
    // Symbol and opacity are read at paint time, so a later setLowSymbol() needs no new label,
    // just a repaint.
    m_lowButton->setLabel([this](QPainter& painter, const QRectF& frame) {
        painter.setOpacity(rowOpacity());
        kRowSymbol.draw(painter, frame, m_look.lowSymbol, Ink::white(0.85));
    });
    connect(m_lowButton, &PressableButton::clicked, this, [action = std::move(action)] { action(); });
    place();
}

// Reparenting gives the plate ownership through Qt's parent rule. The pointer must not be null.
void LevelPlate::setAccessory(QWidget* accessory) {
    m_accessory = accessory;
    accessory->setParent(this);
    place();
}

QRectF LevelPlate::titleLine() const {
    return {kPadX, kPadY, width() - 2 * kPadX, kTitleHeight};
}

// The row is centred in the space below the title. At the hinted height that space is exactly 22,
// so the shift is 0; on a shorter plate the max() keeps the row from rising into the title.
QRectF LevelPlate::row() const {
    const qreal top = kPadY + kTitleHeight + kSpacing;
    const qreal free = height() - top - kPadY;
    return {kPadX, top + std::max<qreal>(0, (free - kRowHeight) / 2), width() - 2 * kPadX, kRowHeight};
}

void LevelPlate::place() {
    const QRectF line = row();
    const QRectF low(line.left(), line.top(), kSymbolWidth, line.height());
    // The slider gets what the two symbol columns and their gaps leave. At width 200 the row runs
    // from 14 to 186, the low symbol from 14 to 32 and the high one from 168 to 186. On a very
    // narrow plate the width stops at 0 instead of turning negative.
    const qreal sliderLeft = low.right() + kRowSpacing;
    const qreal sliderRight = line.right() - kSymbolWidth - kRowSpacing;
    m_slider->setGeometry(QRectF(sliderLeft, line.top(), std::max<qreal>(0, sliderRight - sliderLeft), kRowHeight)
                              .toRect());
    if (m_lowButton)
        m_lowButton->setGeometry(low.toRect());
    if (m_accessory) {
        const QRectF title = titleLine();
        // The accessory is taller than the title line and centred on it: the line's middle is at
        // 16, so a side of 22 reaches from 5 to 27.
        m_accessory->setGeometry(QRectF(title.right() - kAccessorySide, title.center().y() - kAccessorySide / 2,
                                        kAccessorySide, kAccessorySide)
                                     .toRect());
    }
}

void LevelPlate::resizeEvent(QResizeEvent*) {
    place();
}

void LevelPlate::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.09));
    painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);

    const QRectF line = titleLine();
    // Title and detail both give up this width. At plate width 200 with an accessory, a title 61
    // wide puts the detail at 81 and leaves it 186 - 28 - 81 = 77.
    const qreal accessory = m_accessory ? kAccessorySide + 6 : 0;
    const qreal titleWidth = std::min(SizeInk::title.lineWidth(m_look.title, *this) + 1, line.width() - accessory);
    SizeInk::title.drawLine(painter, QRectF(line.left(), line.top(), titleWidth, line.height()), m_look.title,
                            SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
    if (m_detail) {
        const qreal left = line.left() + titleWidth + 6;
        const qreal width = line.right() - accessory - left;
        if (width > 0) {
            const QString shown = QFontMetricsF(SizeInk::detail.font(*this)).elidedText(*m_detail, Qt::ElideMiddle, width);
            SizeInk::detail.drawLine(painter, QRectF(left, line.top(), width, line.height()), shown,
                                     SizeInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    // Set after the title and detail are drawn, so an unknown level fades the symbols but not the
    // texts.
    painter.setOpacity(rowOpacity());
    const QRectF line2 = row();
    // With a button in place its label draws this symbol; drawing it here too would lay the
    // translucent ink on twice.
    if (!m_lowButton)
        kRowSymbol.draw(painter, QRectF(line2.left(), line2.top(), kSymbolWidth, line2.height()), m_look.lowSymbol,
                        Ink::white(0.85));
    kRowSymbol.draw(painter, QRectF(line2.right() - kSymbolWidth, line2.top(), kSymbolWidth, line2.height()),
                    m_look.highSymbol, Ink::white(0.85));
}

}  // namespace kelto
