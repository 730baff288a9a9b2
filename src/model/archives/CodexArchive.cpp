/*
 * Builds the session list from two sources: the head of each session's JSON Lines file and the
 * index of names. sessions() loads the names first, then lets ArchiveListing::newest fetch files
 * through newestFiles() and turn them into entries through session(). Parsed heads and names pass
 * through the caller's Memo, while titles are put together anew in each call. Input that is
 * missing or holds no session ends in an empty optional or an empty hash.
 */
#include "model/archives/CodexArchive.h"

#include "core/BoundedRead.h"
#include "core/Localization.h"
#include "core/SessionFileIndex.h"
#include "core/Text.h"
#include "model/archives/ArchiveLine.h"
#include "model/archives/ArchiveListing.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/ClaudeCodeArchiveTail.h"

#include <QDir>
#include <QFile>

namespace kelto::CodexArchive {

namespace {

// How much of a session file's head is read: its session record comes first
// and the first request soon after.
constexpr qint64 headBytes = 400000;
// Characters of the first request that make a title.
constexpr qsizetype titleLength = 80;
// How much of the end of the index of session names is read.
constexpr qint64 indexBytes = 16 * 1024 * 1024;

// Folder and origin come from the same record as the id, so the walk may stop once the id and a
// first request are known. Without a usable request it goes on through all the bytes read.
std::optional<Head> readHead(const QString& path) {
    const QByteArray utf8 = ClaudeCodeArchiveTail::utf8(path, false, headBytes);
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
            // A user message that holds only added context gives nothing here, so firstRequest
            // stays empty and the next user message is tried.
            firstRequest = userText(*payload);
        }
        return !(id && firstRequest);
    });
    // A missing request does not reject the file: session() then falls back to another title.
    if (!id || !folder)
        return std::nullopt;
    return Head{*id, *folder, fromApp, firstRequest};
}

QList<FileTreeWalk::File> newestFiles(const SessionFileIndex& index, const ArchiveRoot& root, qsizetype count) {
    return index.newest(FileTreeWalk(FileTreeWalk::isJsonLines).includingHidden(true),
                        QFile::encodeName(root.path() + QStringLiteral("/sessions")), count);
}

QHash<QString, QString> readThreadNames(const QString& path) {
    QHash<QString, QString> names;
    std::optional<BoundedRead::Part> index = BoundedRead::tail(path, indexBytes);
    if (!index)
        return names;
    // If a cut part holds no newline, indexOf() gives -1 and remove(0, 0) takes nothing away.
    QByteArray& utf8 = index->bytes;
    // A later line names a session anew, so the newest lines are read; the
    // first of them may be cut.
    if (index->cut)
        utf8.remove(0, utf8.indexOf('\n') + 1);
    // Runs after the cut line is gone, since that line may begin in the middle of a multibyte
    // character.
    utf8 = Text::validUtf8(std::move(utf8));
    JsonLineParser parser;
    forEachLine(QByteArrayView(utf8), false, [&](QByteArrayView raw) {
        if (const std::optional<JsonLineParser::Object> line = parser.object(raw)) {
            const std::optional<QString> id = ArchiveLine::text(*line, "id");
            const std::optional<QString> name = ArchiveLine::text(*line, "thread_name");
            // An empty name is passed over, so an earlier one survives: "Plan" followed by ""
            // keeps "Plan", while "Plan" followed by "Build" gives "Build".
            if (id && name && !name->isEmpty())
                names.insert(*id, *name);
        }
        return true;
    });
    return names;
}

}  // namespace

QList<ArchiveSession> sessions(int limit, const SessionFileIndex& files, const ArchiveRoot& root, Memo& memo) {
    if (limit <= 0)
        return {};
    const QHash<QString, QString> names = threadNames(root, memo);
    return ArchiveListing::newest([&](qsizetype count) { return newestFiles(files, root, count); },
                                  [](const FileTreeWalk::File&) { return true; }, limit, memo.heads,
                                  [&names, &memo](const QString& path, const QDateTime& updated) {
                                      return session(path, updated, names, memo);
                                  });
}

std::optional<ArchiveSession> session(const QString& path, const QDateTime& updated,
                                      const QHash<QString, QString>& names, Memo& memo) {
    // The date passed in must be the file's modification date: it decides whether a remembered
    // head still holds, so an outdated one could bring back an outdated head.
    const std::optional<Head> head = memo.heads.value(path, updated, [&] { return readHead(path); });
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

// The index grows with every named session and changes seldom: it is parsed
// again only when it changed.
QHash<QString, QString> threadNames(const ArchiveRoot& root, Memo& memo) {
    const QString path = root.path() + QStringLiteral("/session_index.jsonl");
    struct stat status {};
    // The stamp is taken before the index is read. A line added in between is then stored under
    // the older stamp, and the next call sees a different one and reads again.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return memo.names.value(path, FileStamp::of(status), [&path] { return readThreadNames(path); });
}

std::optional<QString> userText(const JsonLineParser::Object& payload) {
    const std::optional<QList<ArchiveLine::Object>> content = ArchiveLine::objects(payload, "content");
    if (!content)
        return std::nullopt;
    const QStringList parts = ArchiveLine::texts(*content);
    // Walks backwards and trims before testing, so blanks ahead of a "<" do not hide it. The parts
    // "<context>", " Fix the build " and "# notes" give "Fix the build": the last part is skipped
    // and the first is never reached.
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        const QString text = Text::trimBlanksAndNewlines(*part);
        if (!text.isEmpty() && !text.startsWith(u'<') && !text.startsWith(u'#'))
            return text;
    }
    return std::nullopt;
}

}  // namespace kelto::CodexArchive
