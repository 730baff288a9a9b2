#pragma once

#include "model/archives/ArchiveAgent.h"

#include <QString>

class QPainter;
class QRectF;
class QWidget;

namespace kelto {

class AgentSessions;
class ProviderIcons;
class Defaults;
class SessionMirror;
class WhileShowing;
struct AgentSession;

// What the sessions views share: how a running session is opened, how the
// session watch follows their page, and the words for a session's state.
namespace SessionsOpening {

// Claude for a Claude Code process, Codex for any other.
ArchiveAgent agentOf(const AgentSession& session);
// Lists the session's project of its agent in the mirror and brings the
// chat card forward.
void open(SessionMirror& mirror, const AgentSession& session);
// "arbeitet" while busy, "wartet" otherwise, localised.
QString stateWord(const AgentSession& session);
// Keeps the watch on its close rescan while `view`'s page is shown, and
// hands it back to the side places' rule when the page is left (stops it
// when there are no settings to read the rule from). The stop reaches only
// the stores, so it may run while the view is torn down.
// The agent's icon fitted into `frame`, or the terminal symbol when it has
// none.
void paintAgentIcon(QPainter& painter, const QRectF& frame, ProviderIcons* icons, ArchiveAgent agent);
WhileShowing* watchWhileShowing(QWidget& view, AgentSessions& sessions, const Defaults* defaults);

}  // namespace SessionsOpening
}  // namespace kelto
