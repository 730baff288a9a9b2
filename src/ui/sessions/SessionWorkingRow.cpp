/*
 * Paints a single line of text beside an agent's mark whose strength swings while the widget is
 * visible. One animated value drives this: each change repaints the row, and each time the value
 * settles pulseOn() starts the next half swing, so the loop feeds itself. Showing the row starts
 * the loop, and hiding it clears m_pulsing, which ends it.
 */
#include "ui/sessions/SessionWorkingRow.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Motion.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/sessions/AgentMark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle sessionWorkingRowStyle = TextRole::footnote;

}  // namespace

SessionWorkingRow::SessionWorkingRow(Animator& animator, ArchiveAgent agent, const QString& appName,
                                     QWidget* parent)
    : QWidget(parent),
      m_agent(agent),
      m_text(L("%@ arbeitet …", appName)),
      m_pulse(new MotionValue(animator, 1, this)) {
    setAccessibleName(m_text);
    connect(m_pulse, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    connect(m_pulse, &MotionValue::settled, this, &SessionWorkingRow::pulseOn);
}

SessionWorkingRow::~SessionWorkingRow() = default;

qreal SessionWorkingRow::pulse() const { return m_pulse->value(); }

// The pulse swings between full and faint for as long as the row is shown.
void SessionWorkingRow::pulseOn() {
    if (!m_pulsing)
        return;
    // The midpoint decides the direction: with a low of 0.3 it is 0.65, so a value at 1 heads for
    // 0.3 and one at 0.3 heads back to 1.
    m_pulse->animateTo(m_pulse->value() > (1 + kPulseLow) / 2 ? kPulseLow : 1, Motion::easeInOut(kPulseSeconds));
}

void SessionWorkingRow::showEvent(QShowEvent*) {
    m_pulsing = true;
    pulseOn();
}

void SessionWorkingRow::hideEvent(QHideEvent*) {
    // The flag falls before the reset, so a settled signal during the reset cannot start another
    // swing.
    m_pulsing = false;
    m_pulse->setValue(1);
}

int SessionWorkingRow::heightForWidth(int) const {
    return int(std::ceil(std::max(AgentMark::side(), sessionWorkingRowStyle.lineHeight(*this))));
}

QSize SessionWorkingRow::sizeHint() const {
    return {int(std::ceil(AgentMark::side() + kSpacing + sessionWorkingRowStyle.lineWidth(m_text, *this))),
            heightForWidth(0)};
}

void SessionWorkingRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = AgentMark::side();
    AgentMark::paint(painter, QRectF(0, (height() - side) / 2, side, side), m_agent, m_pulse->value());
    const qreal left = side + kSpacing;
    // A row narrower than the mark gets an empty text area instead of a negative width.
    sessionWorkingRowStyle.drawLine(painter, QRectF(left, 0, std::max<qreal>(width() - left, 0), height()), m_text,
                                    Ink::primary(kTextOpacity), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
