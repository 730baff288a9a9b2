/*
 * Shows how long it is until the primary provider's usage window resets, as an arrow and a short
 * text in one centred row. text() decides the state: when it has no value, the colour, size and
 * painting switch to a lone idle arrow and the tooltip is empty. Changes to the model or settings
 * arrive through follow(), and a timer that runs only while the widget is showing calls it again
 * at each minute boundary.
 */
#include "ui/slots/AgentResetSlot.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/notchview/AgentSlotSelection.h"
#include "model/usage/ProviderColor.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/WhileShowing.h"

#include <QLocale>
#include <QPainter>


namespace kelto {

namespace {

const QString kResetSymbol = QStringLiteral("arrow.clockwise");
constexpr qreal kResetRowSpacing = Spacing::xSmall;
constexpr SymbolStyle kResetIdleSymbol = SymbolRole::label;
constexpr qreal kResetIdleOpacity = 0.3;

// Shared by rowWidth, sizeHint and paintEvent, so text is measured and drawn in the same style.
// Digits of equal width keep the row steady as the number changes.
TextStyle resetTextStyle(bool open) {
    return (open ? TextRole::body : TextRole::footnote)
        .withWeight(QFont::DemiBold)
        .withMonospacedDigits()
        .withMinimumScale(0.6);
}

SymbolStyle resetSymbolStyle(bool open) {
    return open ? SymbolRole::footnote : SymbolRole::label;
}

QString abbreviatedDateAndTime(const QDateTime& time) {
    const QLocale locale = Localization::locale();
    const QDateTime local = time.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(local.time(), QLocale::ShortFormat);
}

}  // namespace

AgentResetSlot::AgentResetSlot(const NotchModel& notch, const Defaults& defaults, const Clock& clock,
                               const SlotStyle& style, QWidget* parent)
    : AgentSlotView(notch, defaults, style, parent), m_clock(clock), m_minute(clock.makeTimer()) {
    m_minute->setPrecise(true);
    // Each timeout computes the next wait anew from the clock, so small delays do not add up.
    connect(m_minute.get(), &ClockTimer::timeout, this, [this] {
        follow();
        scheduleNextMinute();
    });
    m_showing = new WhileShowing(*this, [this] { startMinutes(); }, [this] { m_minute->stop(); });
    follow();
}

AgentResetSlot::~AgentResetSlot() {
    // Its stop reaches the minute timer, which goes before the children do.
    delete m_showing;
}

std::optional<QString> AgentResetSlot::text() const {
    const std::optional<ProviderStatus> primary = primaryStatus();
    if (!primary)
        return std::nullopt;
    const std::optional<UsageWindow> window = AgentSlotSelection::bindingWindow(*primary);
    // A window may be known without a reset time; both cases leave the arrow idle.
    if (!window || !window->resets)
        return std::nullopt;
    return AgentSlotSelection::resetText(*window->resets, m_clock.now());
}

QColor AgentResetSlot::color() const {
    // Without a reset time to show the arrow stands idle in the primary
    // colour, whoever the primary provider is.
    if (!text())
        return Ink::primary(kResetIdleOpacity);
    // text() has a value only if there is a primary status, so the dereference holds.
    return providerColor(primaryStatus()->id);
}

bool AgentResetSlot::isFollowingTheClock() const {
    return m_minute->isActive();
}

QString AgentResetSlot::helpText() const {
    if (!text())
        return {};
    // A value from text() proves that the primary status, its binding window and the reset time
    // all exist, so none of the three is checked again.
    const ProviderStatus primary = *primaryStatus();
    const UsageWindow window = *AgentSlotSelection::bindingWindow(primary);
    return L("%@ · %@ neu %@", primary.label, window.label, abbreviatedDateAndTime(*window.resets));
}

// The row at full text size; paintEvent compares it with the widget's width to decide whether the
// arrow fits.
qreal AgentResetSlot::rowWidth(const QString& text) const {
    const bool open = style().open;
    return resetSymbolStyle(open).side() + kResetRowSpacing + resetTextStyle(open).lineWidth(text, *this);
}

QSize AgentResetSlot::sizeHint() const {
    const std::optional<QString> shown = text();
    if (!shown) {
        const qreal side = kResetIdleSymbol.side();
        return wholeSize(QSizeF(side, side));
    }
    const bool open = style().open;
    const qreal height = std::max(resetSymbolStyle(open).side(), resetTextStyle(open).lineHeight(*this));
    return wholeSize(QSizeF(rowWidth(*shown), height));
}

void AgentResetSlot::follow() {
    setToolTip(helpText());
    AgentSlotView::follow();
}

void AgentResetSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF frame = rect();
    const QColor ink = color();
    const std::optional<QString> shown = text();
    if (!shown) {
        kResetIdleSymbol.draw(painter, frame, kResetSymbol, ink);
        return;
    }
    const bool open = style().open;
    const TextStyle textStyle = resetTextStyle(open);
    const qreal row = rowWidth(*shown);
    if (row > frame.width()) {
        // No room for the arrow: the time alone, shrinking if it must.
        textStyle.drawLine(painter, frame, *shown, ink);
        return;
    }
    const SymbolStyle symbol = resetSymbolStyle(open);
    // Half the row to the left of the centre: in a frame centred at 40, a row of 50 starts at 15.
    const qreal left = frame.center().x() - row / 2;
    symbol.draw(painter, QRectF(left, frame.top(), symbol.side(), frame.height()), kResetSymbol, ink);
    const qreal textLeft = left + symbol.side() + kResetRowSpacing;
    textStyle.drawLine(painter, QRectF(textLeft, frame.top(), frame.right() - textLeft, frame.height()), *shown, ink,
                       Qt::AlignLeft | Qt::AlignVCenter);
}

void AgentResetSlot::startMinutes() {
    // Refreshes at once, because the text may have aged while the slot was hidden and the timer
    // stopped.
    follow();
    scheduleNextMinute();
}

void AgentResetSlot::scheduleNextMinute() {
    // The remainder of a negative number is negative in C++, so a time before 1970 needs the
    // second addition and modulo: -1 becomes 59,999. At 45,500 ms into a minute the timer gets
    // 14.5 seconds; exactly on the boundary it gets the full 60.
    const qint64 intoMinute = ((m_clock.now().toMSecsSinceEpoch() % 60'000) + 60'000) % 60'000;
    m_minute->start((60'000 - intoMinute) / 1000.0);
}

}  // namespace kelto
