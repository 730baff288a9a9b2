/*
 * Shows camera and microphone use as two symbols fed by one polled reading. WhileShowing starts
 * the poll when the view appears and stops it when it goes, and a new reading triggers a repaint.
 */
#include "ui/slots/PrivacySlot.h"

#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>

namespace kelto {

namespace {
constexpr double privacySlotInterval = 3;
constexpr qreal privacySlotSpacing = Spacing::small;
}  // namespace

PrivacySlot::PrivacySlot(SlotReadings& readings, const SlotStyle& style, QWidget* parent)
    : QWidget(parent),
      m_style(style),
      m_reading(
          readings.clock(), privacySlotInterval, [&readings](auto done) { readings.readPrivacy(std::move(done)); },
          [this] { update(); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_showing = std::make_unique<WhileShowing>(*this, [this] { m_reading.start(); }, [this] { m_reading.stop(); });
}

// Ends the watch on visibility first, because its stop callback uses m_reading.
PrivacySlot::~PrivacySlot() { m_showing.reset(); }

void PrivacySlot::setStyle(const SlotStyle& style) {
    if (style == m_style)
        return;
    m_style = style;
    updateGeometry();
    update();
}

qreal PrivacySlot::symbolSide() const { return SymbolStyle(m_style.base - 1).side(); }

QSize PrivacySlot::sizeHint() const {
    return QSizeF(2 * symbolSide() + privacySlotSpacing, symbolSide()).toSize() + QSize(1, 1);
}

void PrivacySlot::paintEvent(QPaintEvent*) {
    // Until a first reading arrives a default state stands in, so both symbols can be drawn
    // straight away.
    const PrivacyState state = m_reading.value().value_or(PrivacyState{});
    QColor idle = m_style.ink;
    idle.setAlphaF(idle.alphaF() * 0.3);
    const qreal side = symbolSide();
    // Centres the pair: 27 wide in a view of 31 it starts at 2. In a narrower view the value turns
    // negative, and both ends are cut equally.
    const qreal left = (width() - (2 * side + privacySlotSpacing)) / 2;
    const SymbolStyle symbol(m_style.base - 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    symbol.draw(painter, QRectF(left, 0, side, height()),
                state.camera ? QStringLiteral("video.fill") : QStringLiteral("video"),
                state.camera ? Ink::green() : idle);
    symbol.draw(painter, QRectF(left + side + privacySlotSpacing, 0, side, height()),
                state.microphone ? QStringLiteral("mic.fill") : QStringLiteral("mic"),
                state.microphone ? Ink::orange() : idle);
}

}  // namespace kelto
