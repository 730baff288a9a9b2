#pragma once

#include "model/archives/ArchiveAgent.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace kelto {

// The small mark of a session's agent beside the transcript's working row
// and reply box: an asterisk in Claude's warm red, or a code bracket in
// white for Codex, at 11 points.
namespace AgentMark {

constexpr qreal kPoints = 11;

QColor color(ArchiveAgent agent);
// The side of the square the mark is drawn in.
qreal side();
// Draws the mark centred in `frame` at `opacity` of its colour.
void paint(QPainter& painter, const QRectF& frame, ArchiveAgent agent, qreal opacity = 1);

}  // namespace AgentMark
}  // namespace kelto
