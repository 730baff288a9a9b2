/*
 * Lists sessions by reading at most one chunk from each end of a session file. The listing asks
 * the index for the newest files, filters them, and gets each session through the memo, which
 * calls readSession when it has no result for that file and date. The head chunk decides whether
 * there is a session at all, and the end chunk can only change its title. messageText is shared
 * with the transcript, so a change to it affects both titles and messages.
 */
#include "model/archives/ClaudeCodeArchive.h"

#include "core/AppPaths.h"
#include "core/Localization.h"
#include "core/SessionFileIndex.h"
#include "core/SessionMemo.h"
#include "core/Text.h"
#include "model/archives/ArchiveLine.h"
#include "model/archives/ArchiveListing.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchiveTail.h"

#include <QDir>
#include <QFileInfo>

namespace kelto::ClaudeCodeArchive {

namespace {

// How much of a session file's head and of its end is read: the head names
// the working folder and the first request, the end the latest custom title.
constexpr qint64 chunkBytes = 96000;
// Characters of the first request that make a title.
constexpr qsizetype titleLength = 80;

// Every root folder is taken as a project folder; its own files (not those
// of deeper folders) are the candidates. Files directly in the root are not,
// nor are empty files.
QList<FileTreeWalk::File> newestFiles(const SessionFileIndex& index, const QByteArray& root, qsizetype count) {
    return index.newest(FileTreeWalk(FileTreeWalk::isJsonLines).includingHidden(true).descending(1), root, count);
}

bool isCandidate(const FileTreeWalk::File& file, const QByteArray& root) {
    // The last slash of a file directly in the root stands at the root's length: with root
    // "/r/projects" (11 characters), "/r/projects/x.jsonl" has it at 11 and is refused,
    // "/r/projects/p/x.jsonl" at 13 and is kept. This needs a root without a trailing slash.
    return file.status.st_size >= 1 && file.path.lastIndexOf('/') != root.size();
}

struct Head {
    std::optional<QString> folder;
    std::optional<QString> entryPoint;
    std::optional<QString> firstRequest;
};

// The working folder, the entry point and the first request, each from the
// first line that has it.
Head scanHead(JsonLineParser& parser, const QByteArray& utf8) {
    Head head;
    forEachLine(QByteArrayView(utf8), false, [&](QByteArrayView raw) {
        const std::optional<JsonLineParser::Object> line = parser.object(raw);
        // The chunk can end inside a line; what does not parse is skipped and the scan goes on.
        if (!line)
            return true;
        if (!head.folder)
            head.folder = ArchiveLine::text(*line, "cwd");
        if (!head.entryPoint)
            head.entryPoint = ArchiveLine::text(*line, "entrypoint");
        const bool request = ArchiveLine::text(*line, "type") == QStringLiteral("user");
        if (!head.firstRequest && request && !ArchiveLine::isTrue(*line, "isMeta")) {
            const std::optional<QString> text = messageText(*line);
            // A text that begins with "<" is not taken as the request, and a later user line can
            // still supply it.
            if (text && !text->startsWith(u'<'))
                head.firstRequest = text;
        }
        // Returning false ends the scan once all three are found; if one never appears, the whole
        // chunk is scanned.
        return !(head.folder && head.entryPoint && head.firstRequest);
    });
    return head;
}

// The latest non-empty custom title of the file's end.
std::optional<QString> customTitle(JsonLineParser& parser, const QByteArray& utf8) {
    std::optional<QString> title;
    forEachLine(QByteArrayView(utf8), true, [&](QByteArrayView raw) {
        // This byte search spares parsing the lines that cannot hold a title. A match alone proves
        // nothing, so the member is still read below.
        if (!raw.contains(QByteArrayView("\"custom-title\"")))
            return true;
        if (const std::optional<JsonLineParser::Object> line = parser.object(raw)) {
            const std::optional<QString> text = ArchiveLine::text(*line, "customTitle");
            if (text && !text->isEmpty())
                title = text;
        }
        // Lines come last to first, so the first usable title is the latest; an empty one lets the
        // search go on to older lines.
        return !title;
    });
    return title;
}

}  // namespace

std::optional<ArchiveSession> readSession(const QString& path, const QDateTime& updated) {
    JsonLineParser parser;
    const Head head = scanHead(parser, ClaudeCodeArchiveTail::utf8(path, false, chunkBytes));
    // Leaving here also saves the second read of the file.
    if (!head.folder)
        return std::nullopt;
    ArchiveSession session;
    session.agent = ArchiveAgent::Claude;
    // Only the last suffix is removed: "a.b.jsonl" gives "a.b".
    session.id = QFileInfo(path).completeBaseName();
    session.file = path;
    session.folder = *head.folder;
    const QByteArray tail = ClaudeCodeArchiveTail::utf8(path, true, chunkBytes);
    // A custom title wins and is kept at full length; only the first request is cut, to 80
    // characters.
    if (std::optional<QString> custom = customTitle(parser, tail))
        session.title = *custom;
    else if (head.firstRequest)
        session.title = Text::graphemePrefix(*head.firstRequest, titleLength);
    else
        session.title = L("Ohne Titel");
    session.updated = updated;
    session.fromApp = head.entryPoint == QStringLiteral("claude-desktop");
    return session;
}

QList<ArchiveSession> sessions(int limit, const SessionFileIndex& files, const ArchiveRoot& root, Memo& memo) {
    if (limit <= 0)
        return {};
    // The root is read once, so the walk and the filter use the same folder even if another thread
    // sets an override meanwhile.
    const QByteArray folder = QFile::encodeName(root.path());
    return ArchiveListing::newest(
        [&](qsizetype count) { return newestFiles(files, folder, count); },
        [&folder](const FileTreeWalk::File& file) { return isCandidate(file, folder); }, limit, memo,
        [&memo](const QString& path, const QDateTime& updated) { return session(path, updated, memo); });
}

std::optional<ArchiveSession> session(const QString& path, const QDateTime& updated, Memo& memo) {
    return memo.value(path, updated, [&] { return readSession(path, updated); });
}


bool isInTemporaryFolder(const QString& folder) {
    QString temporary = QDir::tempPath();
    // The closing slash keeps the match to whole folder names: "/tmp/" matches "/tmp/work" but not
    // "/tmpwork".
    if (!temporary.isEmpty() && !temporary.endsWith(u'/'))
        temporary += u'/';
    for (const QString& prefix : {temporary, QStringLiteral("/tmp/"), QStringLiteral("/var/tmp/")}) {
        // Every text starts with an empty prefix, so without this test an empty one would mark
        // every folder as temporary.
        if (!prefix.isEmpty() && folder.startsWith(prefix))
            return true;
    }
    return AppPaths::isInRuntimeFolders(folder);
}

std::optional<QString> messageText(const JsonLineParser::Object& line) {
    const std::optional<JsonLineParser::Object> message = JsonLineParser::objectMember(line, "message");
    if (!message)
        return std::nullopt;
    QString text;
    if (const std::optional<QString> content = ArchiveLine::text(*message, "content")) {
        text = Text::trimBlanksAndNewlines(*content);
    } else if (const std::optional<QList<ArchiveLine::Object>> blocks = ArchiveLine::objects(*message, "content")) {
        QList<ArchiveLine::Object> textBlocks;
        for (const ArchiveLine::Object& block : *blocks) {
            // Blocks of other types are left out even when they carry a "text" member.
            if (ArchiveLine::text(block, "type") == QStringLiteral("text"))
                textBlocks.append(block);
        }
        text = Text::trimBlanksAndNewlines(ArchiveLine::texts(textBlocks).join(u'\n'));
    }
    // Content of neither form, content without text blocks and content of blanks alone all end
    // here as none.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

}  // namespace kelto::ClaudeCodeArchive
