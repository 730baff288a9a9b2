/*
 * Chooses a colour and a symbol by agent and draws them, with side() and paint() sharing kPoints
 * so that the measured square fits the mark.
 */
#include "ui/sessions/AgentMark.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/sessions/SessionRow.h"

#include <QPainter>

namespace kelto::AgentMark {

QColor color(ArchiveAgent agent) {
    return agent == ArchiveAgent::Codex ? Ink::white(0.85) : SessionRow::claudeColor();
}

qreal side() { return SymbolStyle(kPoints).side(); }

void paint(QPainter& painter, const QRectF& frame, ArchiveAgent agent, qreal opacity) {
    QColor ink = color(agent);
    // Scales the colour's own alpha: Codex's 0.85 at opacity 0.5 gives 0.425.
    ink.setAlphaF(float(ink.alphaF() * opacity));
    const QString symbol = agent == ArchiveAgent::Codex ? QStringLiteral("chevron.left.forwardslash.chevron.right")
                                                        : QStringLiteral("asterisk");
    SymbolStyle(kPoints).draw(painter, frame, symbol, ink);
}

}  // namespace kelto::AgentMark
