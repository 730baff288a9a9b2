#include "model/archives/ClaudeCodeArchive.h"

#include "core/Text.h"
#include "model/archives/ArchiveLine.h"
#include "model/archives/ClaudeCodeArchiveTail.h"

#include <QUuid>

#include <algorithm>
#include <utility>

namespace kelto::ClaudeCodeArchive {

namespace {

// How much of a session file's end a transcript reads.
constexpr qint64 transcriptBytes = 6000000;

using Part = std::pair<ArchiveMessage::Role, QString>;

// The most telling argument of a tool call: its command, the name of its
// file, its search pattern, its description or its URL.
std::optional<QString> argument(const JsonLineParser::Object& input) {
    if (std::optional<QString> command = ArchiveLine::text(input, "command"))
        return command;
    // A file path that is not text hides "path".
    const bool hasFilePath = JsonLineParser::member(input, "file_path").has_value();
    if (const std::optional<QString> file = ArchiveLine::text(input, hasFilePath ? "file_path" : "path"))
        return ArchiveLine::lastPathComponent(*file);
    for (const char* key : {"pattern", "description", "url"}) {
        if (std::optional<QString> value = ArchiveLine::text(input, key))
            return value;
    }
    return std::nullopt;
}

// The prose and the tool calls of one line of the agent, in block order.
QList<Part> parts(const JsonLineParser::Object& line) {
    QList<Part> result;
    const std::optional<JsonLineParser::Object> message = JsonLineParser::objectMember(line, "message");
    const std::optional<QList<ArchiveLine::Object>> blocks =
        message ? ArchiveLine::objects(*message, "content") : std::nullopt;
    if (!blocks)
        return result;
    for (const ArchiveLine::Object& block : *blocks) {
        const std::optional<QString> type = ArchiveLine::text(block, "type");
        if (type == QStringLiteral("text")) {
            const QString text = Text::trimBlanksAndNewlines(ArchiveLine::text(block, "text").value_or(QString()));
            if (!text.isEmpty())
                result.append({ArchiveMessage::Role::Assistant, text});
        } else if (type == QStringLiteral("tool_use")) {
            result.append({ArchiveMessage::Role::Tool, toolLine(block)});
        }
    }
    return result;
}

// The messages of one line, or none.
QList<ArchiveMessage> messages(JsonLineParser& parser, QByteArrayView raw) {
    if (!raw.contains(QByteArrayView("\"type\":\"user\"")) && !raw.contains(QByteArrayView("\"type\":\"assistant\"")))
        return {};
    const std::optional<JsonLineParser::Object> line = parser.object(raw);
    if (!line || ArchiveLine::isTrue(*line, "isSidechain") || ArchiveLine::isTrue(*line, "isMeta"))
        return {};
    const std::optional<QString> type = ArchiveLine::text(*line, "type");
    if (!type)
        return {};
    // Without an id of its own a line's messages get new ids on every reading.
    const std::optional<QString> uuid = ArchiveLine::text(*line, "uuid");
    const QString id = uuid ? *uuid : QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::optional<QDateTime> date = ArchiveLine::timestamp(*line);
    if (*type == QStringLiteral("user")) {
        const std::optional<QString> text = messageText(*line);
        if (!text || text->startsWith(u'<'))
            return {};
        return {ArchiveMessage{id, ArchiveMessage::Role::User, *text, date}};
    }
    QList<ArchiveMessage> result;
    const QList<Part> lineParts = parts(*line);
    for (qsizetype index = 0; index < lineParts.size(); ++index) {
        const auto& [role, text] = lineParts[index];
        result.append({QString(id % u'-' % QString::number(index)), role, text, date});
    }
    return result;
}

}  // namespace

QList<ArchiveMessage> transcript(const ArchiveSession& session, int limit) {
    if (limit <= 0)
        return {};
    const QByteArray utf8 = ClaudeCodeArchiveTail::utf8(session.file, true, transcriptBytes);
    const QList<QByteArrayView> lines = ArchiveLine::linesOfEnd(utf8, transcriptBytes);
    // Read from the end, parsing only the lines that hold the last messages.
    JsonLineParser parser;
    QList<QList<ArchiveMessage>> newestFirst;
    qsizetype count = 0;
    for (qsizetype index = lines.size() - 1; index >= 0 && count < limit; --index) {
        QList<ArchiveMessage> found = messages(parser, lines[index]);
        count += found.size();
        if (!found.isEmpty())
            newestFirst.append(std::move(found));
    }
    QList<ArchiveMessage> result;
    for (auto group = newestFirst.crbegin(); group != newestFirst.crend(); ++group)
        result.append(*group);
    return result.mid(std::max<qsizetype>(0, result.size() - limit));
}

QString toolLine(const JsonLineParser::Object& block) {
    const QString name = ArchiveLine::text(block, "name").value_or(ArchiveLine::unnamedTool());
    const std::optional<JsonLineParser::Object> input = JsonLineParser::objectMember(block, "input");
    std::optional<QString> shown = input ? argument(*input) : std::nullopt;
    if (shown)
        shown->replace(u'\n', u' ');
    return ArchiveLine::toolLine(name, shown);
}

}  // namespace kelto::ClaudeCodeArchive
