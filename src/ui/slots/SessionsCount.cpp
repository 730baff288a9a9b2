/*
 * Turns the state of the session store into one row of symbol and text. The size hint and the
 * painting both build it through row(), so they follow the same rules for what is shown. Both
 * store signals lead to follow(), which renews the tooltip and then hands over to SlotView. A
 * finished session goes before the busy count in the tooltip and the row alike.
 */
#include "ui/slots/SessionsCount.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "model/sessions/AgentSessions.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"

#include <QPainter>

namespace kelto {

SessionsCount::SessionsCount(AgentSessions& sessions, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_sessions(sessions) {
    connect(&m_sessions, &AgentSessions::sessionsChanged, this, &SessionsCount::follow);
    connect(&m_sessions, &AgentSessions::finishedChanged, this, &SessionsCount::follow);
    // The signals report later changes only, so this call sets the tooltip for the state found at
    // the start.
    follow();
}

void SessionsCount::follow() {
    if (const std::optional<AgentSession>& finished = m_sessions.finished())
        setToolTip(plainToolTip(L("%@ ist fertig und wartet auf dich", finished->project())));
    else
        setToolTip(L("%lld von %lld Sitzungen arbeiten", qint64(m_sessions.working()),
                     qint64(m_sessions.sessions().size())));
    SlotView::follow();
}

SlotRow SessionsCount::row() const {
    SlotRow row;
    const qreal small = style().base;
    const TextStyle number = TextStyle(small, QFont::DemiBold).withMonospacedDigits();
    if (const std::optional<AgentSession>& finished = m_sessions.finished()) {
        const QColor green = Ink::positive();
        row.symbol(SymbolName("checkmark"), small, green);
        row.text(finished->project(), TextStyle(small, QFont::DemiBold), green);
        return row;
    }
    // With 2 of 3 sessions working the symbol is orange, followed by a 2; with 3 sessions and none
    // working it takes the ink at 0.6 and no number; without sessions the ink drops to 0.35.
    const int working = m_sessions.working();
    const QColor ink = working >= 1                         ? Ink::orange()
                       : !m_sessions.sessions().isEmpty() ? slotInk(style().ink, 0.6)
                                                          : slotInk(style().ink, 0.35);
    row.symbol(SymbolName("rectangle.stack.fill"), small, ink);
    if (working >= 1)
        row.text(QString::number(working), number, ink);
    return row;
}

QSize SessionsCount::sizeHint() const {
    return row().hint(*this);
}

void SessionsCount::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    row().draw(painter, rect());
}

}  // namespace kelto
