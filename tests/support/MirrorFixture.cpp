/*
 * Builds a SessionMirror whose outside calls land in the fixture's own fields, and writes session
 * files for it to find. make() wires functions() into the mirror; tests then change fields such as
 * `usable` or `listed` and call settle() to let queued calls and pool work finish. The listing,
 * its read counter and the sent replies are shared under one mutex.
 */
#include "support/MirrorFixture.h"

#include "core/settings/RawDefaults.h"
#include "model/tasks/TaskScopes.h"
#include "support/QueuedWork.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QUuid>

namespace kelto::test {

QByteArray claudeLine(const QString& role, const QString& text) {
    // The person's text stands as it is, the agent's in text blocks.
    const QJsonValue content = role == QLatin1String("user")
                                   ? QJsonValue(text)
                                   : QJsonValue(QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                                                       {QStringLiteral("text"), text}}});
    const QJsonObject line{{QStringLiteral("type"), role},
                           {QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                           {QStringLiteral("message"), QJsonObject{{QStringLiteral("content"), content}}}};
    // Compact JSON escapes line breaks inside the text, so even a text of several lines stays one
    // line of the file.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray claudeSessionFile(const QString& folder, const QStringList& texts) {
    QByteArray content = QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("system")},
                                                   {QStringLiteral("cwd"), folder}})
                             .toJson(QJsonDocument::Compact) +
                         '\n';
    for (qsizetype i = 0; i < texts.size(); ++i)
        content += claudeLine(i % 2 == 0 ? QStringLiteral("user") : QStringLiteral("assistant"), texts.at(i));
    return content;
}

QStringList messageTexts(const QList<ArchiveMessage>& messages) {
    QStringList texts;
    for (const ArchiveMessage& message : messages)
        texts << message.text;
    return texts;
}

MirrorFixture::MirrorFixture() { clock.setNow(QDateTime::currentDateTimeUtc()); }

// The functions capture the fixture and look at its fields when called, so a test can change
// `usable`, `installed` or `send` after make(). The fixture must outlive whatever holds them; the
// mirror is its last member and so is destroyed first.
SessionMirror::Functions MirrorFixture::functions() {
    SessionMirror::Functions functions;
    functions.verify = [this](ArchiveAgent agent, std::function<void(bool)> done) {
        verified << agent;
        // Runs before `usable` is read, so the hook can still change the answer of the check in
        // progress.
        if (duringVerify)
            duringVerify(agent);
        done(usable);
    };
    functions.send = [this](const ArchiveSession& session, const QString& text) {
        {
            // The lock covers the recording only. It is released before `send` runs, because a
            // test's `send` that calls sentReplies() would otherwise deadlock on this
            // non-recursive mutex.
            QMutexLocker lock(&mutex);
            sent.append({session, text});
        }
        return send ? send(session, text) : SessionMirror::Outcome::success(session.id);
    };
    functions.available = [this](ArchiveAgent agent) { return installed.contains(agent); };
    // Loaded anew on each call, so scopes changed in the defaults after make() are picked up.
    functions.scopes = [this] { return TaskScopes::load(defaults).entries(); };
    functions.read = [this] {
        QMutexLocker lock(&mutex);
        ++reads;
        return listed;
    };
    return functions;
}

SessionMirror& MirrorFixture::make(const QList<ArchiveSession>& initial) {
    // On a second call the new mirror is built before the assignment destroys the old one, so both
    // exist for a moment on the same defaults and pool.
    mirror = std::make_unique<SessionMirror>(defaults, clock, pool, projectTurns, functions(), initial);
    return *mirror;
}

void MirrorFixture::setFingerprint(ArchiveAgent agent, const std::optional<QString>& fingerprint) {
    // All agents share one dictionary, so it is read, changed in one entry and written back whole;
    // the other agents' fingerprints stay. Without a fingerprint the agent's entry is removed, not
    // left empty.
    QVariantMap map =
        RawDefaults(defaults).dictionary(QStringLiteral("notchAccountFingerprints")).value_or(QVariantMap());
    if (fingerprint)
        map.insert(toRaw(agent), *fingerprint);
    else
        map.remove(toRaw(agent));
    RawDefaults(defaults).set(QStringLiteral("notchAccountFingerprints"), map);
}

void MirrorFixture::setListed(const QList<ArchiveSession>& sessions) {
    QMutexLocker lock(&mutex);
    listed = sessions;
}

int MirrorFixture::readCount() {
    QMutexLocker lock(&mutex);
    return reads;
}

QList<std::pair<ArchiveSession, QString>> MirrorFixture::sentReplies() {
    QMutexLocker lock(&mutex);
    return sent;
}

QString MirrorFixture::folder(const QString& name) const {
    const QString path = home.path(QStringLiteral("work/") + name);
    QDir().mkpath(path);
    return path;
}

ArchiveSession MirrorFixture::claudeSession(const QString& id, const QString& folder, const QStringList& texts,
                                            double ageSeconds) {
    const QString relative = QStringLiteral(".claude/projects/p/") + id + QStringLiteral(".jsonl");
    home.writeFile(relative, claudeSessionFile(folder, texts));
    // Must follow the write, which would set the modification time to the present again. The
    // returned session gets the same moment: an age of 90 gives the clock's time minus 90,000 ms
    // in both places.
    age(home.path(relative), ageSeconds);
    return {ArchiveAgent::Claude, id,   home.path(relative), folder, texts.value(0),
            clock.now().addMSecs(qint64(-ageSeconds * 1000)), false};
}

void MirrorFixture::age(const QString& file, double ageSeconds) const {
    QFile handle(file);
    // setFileTime() needs an open file, and ReadWrite opens it without cutting off its content.
    if (!handle.open(QIODevice::ReadWrite) ||
        !handle.setFileTime(clock.now().addMSecs(qint64(-ageSeconds * 1000)), QFileDevice::FileModificationTime))
        qFatal("MirrorFixture: cannot date %s", qPrintable(file));
}

void MirrorFixture::settle() {
    // The first two rounds run even if the mirror reports nothing to do, since a call still in the
    // queue may be what starts its work. Queued calls go first so that the pool work they start is
    // finished in the same round. Without a mirror nothing runs.
    for (int round = 0; round < 200 && mirror && (mirror->isSending() || mirror->isLoading() || round < 2); ++round) {
        runQueuedCalls();
        finishWork(pool);
    }
}

}  // namespace kelto::test
