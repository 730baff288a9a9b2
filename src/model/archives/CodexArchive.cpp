#include "model/archives/CodexArchive.h"

#include "core/FileTreeWalk.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "model/archives/ArchiveLine.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/ClaudeCodeArchiveTail.h"
#include "model/archives/SessionMemo.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace kelto::CodexArchive {

namespace {

// How much of a session file's head is read: its session record comes first
// and the first request soon after.
constexpr qint64 headBytes = 400000;
// Characters of the first request that make a title.
constexpr qsizetype titleLength = 80;

ArchiveRoot& archiveRoot() {
    static ArchiveRoot root(QStringLiteral(".codex"));
    return root;
}

// What a session file's head says. The title is not part of it: the index
// that names sessions changes without their files changing.
struct Head {
    QString id;
    QString folder;
    bool fromApp = false;
    std::optional<QString> firstRequest;
};

SessionMemo<std::optional<Head>>& memo() {
    static SessionMemo<std::optional<Head>> remembered;
    return remembered;
}

std::optional<Head> readHead(const QString& path) {
    const QByteArray utf8 = ClaudeCodeArchiveTail::chunk(path, false, headBytes).toUtf8();
    std::optional<QString> id;
    std::optional<QString> folder;
    bool fromApp = false;
    std::optional<QString> firstRequest;
    JsonLineParser parser;
    forEachLine(QByteArrayView(utf8), false, [&](QByteArrayView raw) {
        const std::optional<JsonLineParser::Object> line = parser.object(raw);
        const std::optional<JsonLineParser::Object> payload =
            line ? JsonLineParser::objectMember(*line, "payload") : std::nullopt;
        const std::optional<QString> type = line ? ArchiveLine::text(*line, "type") : std::nullopt;
        if (!payload || !type)
            return true;
        if (*type == QStringLiteral("session_meta")) {
            id = ArchiveLine::text(*payload, "id");
            folder = ArchiveLine::text(*payload, "cwd");
            // The program that started the session: the command-line tool, an
            // editor, or the desktop application.
            const QString originator = ArchiveLine::text(*payload, "originator").value_or(QString());
            fromApp = originator.contains(QStringLiteral("desktop"), Qt::CaseInsensitive);
        } else if (*type == QStringLiteral("response_item") && !firstRequest &&
                   ArchiveLine::text(*payload, "type") == QStringLiteral("message") &&
                   ArchiveLine::text(*payload, "role") == QStringLiteral("user")) {
            firstRequest = userText(*payload);
        }
        return !(id && firstRequest);
    });
    if (!id || !folder)
        return std::nullopt;
    return Head{*id, *folder, fromApp, firstRequest};
}

struct Candidate {
    QString path;
    QDateTime updated;
};

QList<Candidate> candidates() {
    QList<FileTreeWalk::File> files = FileTreeWalk(FileTreeWalk::isJsonLines)
                                          .includingHidden(true)
                                          .files(QFile::encodeName(archiveRoot().path() + QStringLiteral("/sessions")));
    std::stable_sort(files.begin(), files.end(), [](const FileTreeWalk::File& a, const FileTreeWalk::File& b) {
        return a.modifiedMs() > b.modifiedMs();
    });
    QList<Candidate> result;
    result.reserve(files.size());
    for (const FileTreeWalk::File& file : files)
        result.append({QFile::decodeName(file.path), QDateTime::fromMSecsSinceEpoch(file.modifiedMs(), Qt::UTC)});
    return result;
}

}  // namespace

QList<ArchiveSession> sessions(int limit) {
    QList<ArchiveSession> result;
    if (limit <= 0)
        return result;
    const QList<Candidate> found = candidates();
    // Files that are gone or no longer listed leave the memo.
    memo().keepOnly(found);
    const QHash<QString, QString> names = threadNames();
    for (const Candidate& candidate : found) {
        std::optional<ArchiveSession> read = session(candidate.path, candidate.updated, names);
        if (!read || ClaudeCodeArchive::isInTemporaryFolder(read->folder))
            continue;
        result.append(std::move(*read));
        if (result.size() >= limit)
            break;
    }
    return result;
}

std::optional<ArchiveSession> session(const QString& path, const QDateTime& updated,
                                      const QHash<QString, QString>& names) {
    const std::optional<Head> head = memo().value(path, updated, [&] { return readHead(path); });
    if (!head)
        return std::nullopt;
    ArchiveSession session;
    session.agent = ArchiveAgent::Codex;
    session.id = head->id;
    session.file = path;
    session.folder = head->folder;
    if (const auto name = names.constFind(head->id); name != names.cend())
        session.title = *name;
    else if (head->firstRequest)
        session.title = Text::graphemePrefix(*head->firstRequest, titleLength);
    else
        session.title = L("Ohne Titel");
    session.updated = updated;
    session.fromApp = head->fromApp;
    return session;
}

QHash<QString, QString> threadNames() {
    QHash<QString, QString> names;
    QFile file(archiveRoot().path() + QStringLiteral("/session_index.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QByteArray utf8 = file.readAll();
    if (!simdjson::validate_utf8(utf8.constData(), size_t(utf8.size())))
        utf8 = QString::fromUtf8(utf8).toUtf8();
    JsonLineParser parser;
    forEachLine(QByteArrayView(utf8), false, [&](QByteArrayView raw) {
        if (const std::optional<JsonLineParser::Object> line = parser.object(raw)) {
            const std::optional<QString> id = ArchiveLine::text(*line, "id");
            const std::optional<QString> name = ArchiveLine::text(*line, "thread_name");
            if (id && name && !name->isEmpty())
                names.insert(*id, *name);
        }
        return true;
    });
    return names;
}

void setRootOverride(const std::optional<QString>& folder) {
    archiveRoot().setOverride(folder);
}

std::optional<QString> userText(const JsonLineParser::Object& payload) {
    const std::optional<QList<ArchiveLine::Object>> content = ArchiveLine::objects(payload, "content");
    if (!content)
        return std::nullopt;
    const QStringList parts = ArchiveLine::texts(*content);
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        const QString text = Text::trimBlanksAndNewlines(*part);
        if (!text.isEmpty() && !text.startsWith(u'<') && !text.startsWith(u'#'))
            return text;
    }
    return std::nullopt;
}

}  // namespace kelto::CodexArchive
