/*
 * Turns a provider's status and the clock into the label's text, tooltip and accessible name.
 * Setters store their input and lead to evaluate(), which picks the text for the current
 * availability. Two timers keep it current: one re-evaluates each minute while an exhausted card
 * is on the active page, the other redraws the countdown each second while one is shown.
 */
#include "ui/usage/AgentAllowanceValue.h"

#include "core/Localization.h"
#include "model/usage/AgentAllowance.h"

#include <QLocale>

namespace kelto {

namespace {

constexpr int evaluationIntervalMs = 60 * 1000;
constexpr int countdownIntervalMs = 1000;

// Hours, minutes and seconds left, counting down; hours stand on their own.
QString countdownText(qint64 seconds) {
    // A target already passed shows 0:00:00 rather than negative parts.
    seconds = std::max<qint64>(0, seconds);
    // 3725 seconds give 1:02:05, and 360000 give 100:00:00, as hours are neither padded nor
    // wrapped into days.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString releaseTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QLocale locale = Localization::locale();
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' + locale.toString(local.time(), QLocale::ShortFormat);
}

}  // namespace

AgentAllowanceValue::AgentAllowanceValue(const Clock& clock, QWidget* parent) : QLabel(parent), m_clock(clock) {
    setTextFormat(Qt::PlainText);
    m_evaluation.setInterval(evaluationIntervalMs);
    m_countdown.setInterval(countdownIntervalMs);
    connect(&m_evaluation, &QTimer::timeout, this, &AgentAllowanceValue::evaluate);
    connect(&m_countdown, &QTimer::timeout, this, &AgentAllowanceValue::showCountdown);
    reconsider();
}

void AgentAllowanceValue::setStatus(const ProviderStatus& status) {
    m_status = status;
    reconsider();
}

void AgentAllowanceValue::setNormal(const QString& normal) {
    m_normal = normal;
    evaluate();
}

void AgentAllowanceValue::setActive(bool active) {
    // Repeating the same value must not restart the minute timer, which would put off its next
    // evaluation.
    if (active == m_active)
        return;
    m_active = active;
    reconsider();
}

// Only an exhausted card on the page being shown ticks; the schedule starts
// afresh whenever the card or the page changes.
void AgentAllowanceValue::reconsider() {
    m_ticking = m_active && AgentAllowance::looksExhausted(m_status);
    if (m_ticking)
        m_evaluation.start();
    else
        m_evaluation.stop();
    // Runs after m_ticking is settled, because evaluate() reads it to choose between a countdown
    // and the plain word.
    evaluate();
}

void AgentAllowanceValue::evaluate() {
    const AgentAllowance::Availability availability = AgentAllowance::availability(m_status, m_clock.now());
    using Kind = AgentAllowance::Availability::Kind;
    // Every evaluation starts without a countdown; only the reset case below sets a target and
    // starts the timer again, so leaving that state needs no clean-up of its own.
    m_countdownTarget = {};
    m_countdown.stop();
    QString help;
    QString spoken;
    switch (availability.kind) {
    case Kind::Available:
        setText(m_normal);
        break;
    case Kind::Unknown:
        setText(L("voll"));
        help = L("Limit erreicht · keine Freigabezeit gemeldet");
        break;
    case Kind::Refreshing:
        setText(L("↻"));
        spoken = L("Freigabezeit erreicht · Nutzungsdaten werden aktualisiert");
        break;
    case Kind::Reset:
        // Off the active page nothing would keep a countdown moving, so the fixed word stands in
        // for it.
        if (!m_ticking) {
            setText(L("voll"));
            break;
        }
        help = L("Wieder verfügbar ab %@", releaseTime(availability.at));
        m_countdownTarget = availability.at;
        showCountdown();
        m_countdown.start();
        break;
    }
    setToolTip(help);
    // The refreshing state shows only a symbol, so it supplies words to be read aloud; other
    // states use their visible text.
    setAccessibleName(spoken.isEmpty() ? text() : spoken);
}

// Needs a valid m_countdownTarget, which evaluate() sets before the first call and before starting
// the timer.
void AgentAllowanceValue::showCountdown() {
    setText(countdownText(m_clock.now().secsTo(m_countdownTarget)));
    setAccessibleName(text());
}

}  // namespace kelto
