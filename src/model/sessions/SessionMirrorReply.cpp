/*
 * Takes one reply from the open transcript to the agent and settles the mirror's state afterwards.
 * reply() claims the project, shows the text at once and queues verifyTurn(), which checks the
 * account and the file's date; sendTurn() then runs the agent on the pool, and finishTurn() or
 * refuseTurn() handles the result on the main thread. A Turn is copied through these callbacks, so
 * later steps compare against what was noted at the start and not against the current selection.
 * Success and refusal both lead to endTurn(), which gives the project back.
 */
#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "core/WorkPool.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/sessions/SessionMirror.h"

#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

namespace kelto {

// One reply on its way: what was noted when it started.
struct SessionMirror::Turn {
    ArchiveSession session;
    QString text;
    // Noted at the start, so a refused text returns to the draft of the account it was written
    // under, even if the fingerprint has changed since.
    QString draftKey;
    std::optional<QDateTime> before;  // the session file's date at the start
    // Empty when reply() builds the turn; verifyTurn() fills it in, and it is compared after the
    // account check and again after the agent has run.
    std::optional<QString> account;   // the agent's fingerprint when the turn began
};

// What came back from the pool: the agent's outcome and, on success, the
// session the conversation continues in and its file's date right after.
struct SessionMirror::Sent {
    Outcome outcome;
    // Empty when continuedSession() finds no new session; finishTurn() then goes on with the
    // turn's own one.
    std::optional<ArchiveSession> next;
    std::optional<QDateTime> revision;
};

namespace {

QString toolMissing(ArchiveAgent agent) {
    return agent == ArchiveAgent::Codex ? L("Codex-CLI nicht gefunden") : L("Claude Code nicht gefunden");
}

// Claude Code may go on in a new session, written next to the old file. Its
// id is checked before it names a file.
std::optional<ArchiveSession> continuedSession(const ArchiveSession& session, const QString& id,
                                               const QDateTime& now) {
    // An unchanged id means there is no second file to look for. The UUID form rules out slashes
    // and dots, so the path built below stays in the old file's folder.
    if (id == session.id || session.agent != ArchiveAgent::Claude || !SessionMirror::isSessionId(id))
        return std::nullopt;
    const QString file = QFileInfo(session.file).absolutePath() + u'/' + id + QStringLiteral(".jsonl");
    return ClaudeCodeArchive::readSession(file, now);
}

}  // namespace

std::optional<QDateTime> SessionMirror::modificationDate(const QString& file) {
    if (file.isEmpty())
        return std::nullopt;
    // A new QFileInfo for each call reads the date afresh, where a kept one could answer from its
    // cache. A missing file gives an invalid date, which becomes none.
    const QDateTime date = QFileInfo(file).lastModified().toUTC();
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

bool SessionMirror::isSessionId(const QString& id) {
    // \A and \z bind the whole text; with $ instead, an id followed by a line break would still
    // match.
    static const QRegularExpression uuid(
        QStringLiteral("\\A[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    return uuid.match(id).hasMatch();
}

bool SessionMirror::isProjectFolder(const QString& folder) {
    return folder.startsWith(u'/') && !folder.contains(QChar(u'\0')) && QFileInfo(folder).isDir();
}

bool SessionMirror::projectBusy(const ArchiveSession& session) const {
    // This must be the same pair of agent and folder that reply() passes to begin() and endTurn()
    // to end(), or a running turn would be missed.
    return m_projectTurns.isRunning(toRaw(session.agent), session.folder);
}

bool SessionMirror::canReply(const ArchiveSession& session) const {
    // The test for a missing function must come before the call, since calling an empty
    // std::function throws.
    if (projectBusy(session) || !isSessionId(session.id) || !isProjectFolder(session.folder) ||
        !m_functions.available || !m_functions.available(session.agent))
        return false;
    const QDateTime changed = modificationDate(session.file).value_or(session.updated);
    // Only an exact match of the dates lifts the quiet time. If the mirror's reply left the file
    // at 12:00:00, the next reply may start at once; if another program writes at 12:00:05, the
    // dates differ and replies wait until 12:01:35.
    const auto own = m_completedRevisions.constFind(session.workspaceId());
    if (own != m_completedRevisions.cend() && *own == changed)
        return true;
    // 89,999 ms are refused and 90,000 ms are enough. A date in the future gives a negative span
    // and is refused as well.
    return changed.isValid() && changed.msecsTo(m_clock.now()) >= quietSeconds * 1000;
}

QString SessionMirror::unavailableReason(const ArchiveSession& session) const {
    // These tests mirror canReply(). A condition added there needs its own message here, or it
    // falls through to the last text, which blames a recent write.
    if (!isSessionId(session.id))
        return L("Diese Sitzungskennung kann nicht fortgesetzt werden.");
    if (!isProjectFolder(session.folder))
        return L("Der ursprüngliche Projektordner ist nicht mehr verfügbar.");
    if (!m_functions.available || !m_functions.available(session.agent))
        return L("Installiere die %@-Kommandozeile, um hier zu antworten.",
                 session.agent == ArchiveAgent::Codex ? QStringLiteral("Codex") : QStringLiteral("Claude-Code"));
    if (projectBusy(session))
        return L("Im Projekt läuft bereits eine Antwort in Kelto.");
    return L("Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.");
}

void SessionMirror::reply(const QString& text) {
    const QString trimmed = Text::trimBlanksAndNewlines(text);
    if (trimmed.isEmpty() || m_sending || !m_selected)
        return;
    const ArchiveSession session = *m_selected;
    // begin() stands last so that a reply refused by canReply() leaves no claim behind. Once it
    // succeeds, the turn has to reach endTurn(), or the project stays busy.
    if (!canReply(session) || !m_projectTurns.begin(toRaw(session.agent), session.folder))
        return;
    const Turn turn{session, trimmed, draftKey(session), modificationDate(session.file), std::nullopt};
    setSending(session.workspaceId());
    setProblem({});
    QList<ArchiveMessage> shown = m_messages;
    // The random id belongs to this provisional entry only; after a success finishTurn() loads the
    // transcript again.
    shown.append({QUuid::createUuid().toString(QUuid::WithoutBraces), ArchiveMessage::Role::User, trimmed,
                  m_clock.now()});
    setMessages(shown);
    // The view empties its draft right after this call; a refusal that
    // restores it must come after that.
    QMetaObject::invokeMethod(this, [this, turn] { verifyTurn(turn); }, Qt::QueuedConnection);
}

void SessionMirror::verifyTurn(const Turn& started) {
    Turn turn = started;
    // Taken before the check starts, so that an account change during the check shows up as a
    // difference.
    turn.account = fingerprint(turn.session.agent);
    const QString changed = L("Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.");
    if (!m_functions.verify) {
        refuseTurn(turn, changed);
        return;
    }
    // The answer may come after the mirror is gone; the pointer is null then and the callback does
    // nothing.
    const QPointer<SessionMirror> self(this);
    m_functions.verify(turn.session.agent, [self, turn, changed](bool usable) {
        if (!self)
            return;
        // Being usable is not enough: if the user switched from account A to B during the check, B
        // is signed in too, but the reply was meant for A.
        if (!usable || self->fingerprint(turn.session.agent) != turn.account) {
            self->refuseTurn(turn, changed);
            return;
        }
        // The check may have taken a while. A new date means the transcript the user answered is
        // no longer the latest; two unreadable dates count as equal.
        if (modificationDate(turn.session.file) != turn.before) {
            self->refuseTurn(turn, L("Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen."));
            return;
        }
        self->sendTurn(turn);
    });
}

void SessionMirror::sendTurn(const Turn& turn) {
    // The pool's work gets copies of all it needs, including the time, because the members belong
    // to the main thread.
    m_pool.run(
        this,
        [send = m_functions.send, session = turn.session, text = turn.text, now = m_clock.now()] {
            Sent sent{send ? send(session, text) : Outcome::failure(toolMissing(session.agent)), {}, {}};
            if (sent.outcome.succeeded) {
                // The next session must be known before the date is read: when session X continues
                // as Y, the date of Y's file is the one that counts.
                sent.next = continuedSession(session, sent.outcome.text, now);
                sent.revision = modificationDate(sent.next ? sent.next->file : session.file);
            }
            return sent;
        },
        [this, turn](const Sent& sent) { finishTurn(turn, sent); });
}

void SessionMirror::finishTurn(const Turn& turn, const Sent& sent) {
    if (!sent.outcome.succeeded) {
        refuseTurn(turn, sent.outcome.text);
        return;
    }
    const ArchiveSession next = sent.next.value_or(turn.session);
    // Noted before the selection is checked, so the session is free for another reply even if the
    // user has moved on meanwhile.
    if (sent.revision)
        m_completedRevisions.insert(next.workspaceId(), *sent.revision);
    // With another session open or another account signed in, this transcript must not replace
    // what is shown; only the list is read again.
    if (!isSelected(turn.session) || fingerprint(turn.session.agent) != turn.account) {
        reload();
        endTurn(turn);
        return;
    }
    setSelected(next);
    const QPointer<SessionMirror> self(this);
    // The turn ends only after the transcript has loaded, so reply() keeps refusing until the new
    // messages are there.
    loadTranscript(next, [self, turn] {
        if (!self)
            return;
        self->reload();
        self->endTurn(turn);
    });
}

void SessionMirror::refuseTurn(const Turn& turn, const QString& problem) {
    // The view has emptied its draft by now, so the text is put back; the signal is sent only if
    // that changes the stored draft.
    if (m_drafts.value(turn.draftKey) != turn.text || !m_drafts.contains(turn.draftKey)) {
        m_drafts.insert(turn.draftKey, turn.text);
        Q_EMIT draftsChanged();
    }
    // The message stands under the open transcript, so it is left out when another session is
    // open.
    if (isSelected(turn.session))
        setProblem(problem);
    endTurn(turn);
}

void SessionMirror::endTurn(const Turn& turn) {
    m_projectTurns.end(toRaw(turn.session.agent), turn.session.folder);
    setSending({});
}

void SessionMirror::setSending(const QString& session) {
    // An empty id means that nothing is being sent, so both members follow from this one argument
    // and cannot disagree.
    if (session == m_sendingSession && m_sending == !session.isEmpty())
        return;
    m_sendingSession = session;
    m_sending = !session.isEmpty();
    Q_EMIT sendingChanged();
}

}  // namespace kelto
