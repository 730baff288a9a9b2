#pragma once

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/sessions/SessionMirror.h"
#include "support/TestHome.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kelto::test {

// A session mirror in a fresh home, with the agents' accounts, tools and
// archives under the test's control: the listing is `listed`, the account
// check answers `usable` (after running `duringVerify`), the tools named in
// `installed` count as installed, and a reply goes to `send`, each reply
// recorded in `sent`. The clock is a manual one set to the real time, so
// session files written now are as old as the test says.
struct MirrorFixture {
    TestHome home;
    Defaults defaults{home.path(QStringLiteral("defaults.json")), plainCommandLine};
    ManualClock clock;

    QMutex mutex;
    QList<ArchiveSession> listed;  // under mutex
    int reads = 0;                 // under mutex
    QList<std::pair<ArchiveSession, QString>> sent;  // under mutex
    SessionMirror::Send send;
    bool usable = true;
    std::function<void(ArchiveAgent)> duringVerify;
    QList<ArchiveAgent> verified;
    QList<ArchiveAgent> installed{ArchiveAgent::Claude, ArchiveAgent::Codex};

    WorkPool pool{QStringLiteral("mirror"), 2};
    ChatProjectTurns projectTurns;
    std::unique_ptr<SessionMirror> mirror;

    MirrorFixture();
    SessionMirror::Functions functions();
    SessionMirror& make(const QList<ArchiveSession>& initial = {});

    void setFingerprint(ArchiveAgent agent, const std::optional<QString>& fingerprint);
    void setListed(const QList<ArchiveSession>& sessions);
    int readCount();
    QList<std::pair<ArchiveSession, QString>> sentReplies();

    // A project folder below the home folder, made when missing.
    QString folder(const QString& name) const;
    // A Claude Code session file below ~/.claude/projects holding a working
    // folder line and one line per text ("user" and "assistant" by turns),
    // last changed `ageSeconds` before the clock's time.
    ArchiveSession claudeSession(const QString& id, const QString& folder, const QStringList& texts,
                                 double ageSeconds);
    // Sets a file's modification time to `ageSeconds` before the clock's time.
    void age(const QString& file, double ageSeconds) const;

    // Runs queued calls and hands back pool results until the mirror neither
    // sends nor loads (or a round limit is reached).
    void settle();
};

// One Claude Code session line of the kind the transcript shows.
QByteArray claudeLine(const QString& role, const QString& text);
// A Claude Code session file: a working folder line, then one line per text,
// "user" and "assistant" by turns.
QByteArray claudeSessionFile(const QString& folder, const QStringList& texts);

// The texts of a transcript, in order.
QStringList messageTexts(const QList<ArchiveMessage>& messages);

}  // namespace kelto::test
