/*
 * Opens sessions, words and draws their state and agent, and ties the session watch to a view's
 * time on screen, all in free functions that keep no state of their own. agentOf() turns a
 * session's agent name into the kind that open() passes on to the mirror.
 */
#include "ui/widgets/SessionsOpening.h"

#include "core/Localization.h"
#include "model/sessions/AgentSession.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderKind.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionMirror.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/WhileShowing.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace kelto::SessionsOpening {

ArchiveAgent agentOf(const AgentSession& session) {
    return session.agent == QStringLiteral("Claude") ? ArchiveAgent::Claude : ArchiveAgent::Codex;
}

void open(SessionMirror& mirror, const AgentSession& session) { mirror.openProject(session.folder, agentOf(session)); }

QString stateWord(const AgentSession& session) { return session.busy ? L("arbeitet") : L("wartet"); }

void paintAgentIcon(QPainter& painter, const QRectF& frame, ProviderIcons* icons, ArchiveAgent agent) {
    const ProviderKind kind = agent == ArchiveAgent::Claude ? ProviderKind::claude() : ProviderKind::codex();
    const std::optional<QImage> image = icons ? icons->image(kind) : std::nullopt;
    // A missing icon store, no image for the agent and an empty image all end in the same symbol.
    if (!image || image->isNull()) {
        SymbolStyle(frame.height() * 0.6).draw(painter, frame, QStringLiteral("terminal.fill"), Ink::white(0.7));
        return;
    }
    // Keeps the proportions and centres the result: a 100 by 50 image in a 20 by 20 frame becomes
    // 20 by 10, with 5 free above and below.
    const QSizeF fitted = QSizeF(image->size()).scaled(frame.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), *image);
    painter.restore();
}

WhileShowing* watchWhileShowing(QWidget& view, AgentSessions& sessions, const Defaults* defaults) {
    // The stores are held by reference or pointer and used again when the page is left, so they
    // must outlive the returned object.
    return new WhileShowing(
        view, [&sessions] { sessions.watch(true); },
        [&sessions, defaults] {
            if (defaults)
                SessionWatchPolicy::update(*defaults, sessions);
            else
                sessions.stop();
        });
}

}  // namespace kelto::SessionsOpening
