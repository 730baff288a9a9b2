#include "model/archives/CodexArchive.h"

#include "core/Text.h"
#include "model/archives/ArchiveLine.h"
#include "model/archives/ClaudeCodeArchiveTail.h"

#include <QRegularExpression>

#include <algorithm>

namespace kelto::CodexArchive {

namespace {

// How much of a session file's end a transcript reads.
constexpr qint64 transcriptBytes = 6000000;

// The command of a shell call as its JSON arguments write it: "cmd", a colon
// and a JSON string (escapes kept as written).
std::optional<QString> command(const QString& arguments) {
    static const QRegularExpression pattern(QStringLiteral(R"re("cmd"\s*:\s*"((?:[^"\\]|\\.)*)")re"));
    const QRegularExpressionMatch match = pattern.match(arguments);
    if (!match.hasMatch())
        return std::nullopt;
    const QString matched = match.captured(0);
    QString value = matched.mid(matched.indexOf(u':') + 1);
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && (value.at(start) == u' ' || value.at(start) == u'"'))
        ++start;
    while (end > start && (value.at(end - 1) == u' ' || value.at(end - 1) == u'"'))
        --end;
    // An escaped line break becomes a blank; other escapes stay as written.
    return value.mid(start, end - start).replace(QStringLiteral("\\n"), QStringLiteral(" "));
}

// The first non-empty line of the arguments, trimmed of blanks.
std::optional<QString> firstLine(const QString& arguments) {
    const QStringList lines = arguments.split(u'\n', Qt::SkipEmptyParts);
    const QString line = lines.isEmpty() ? QString() : Text::trimBlanks(lines.first());
    if (line.isEmpty())
        return std::nullopt;
    return line;
}

// The assistant's prose of a message, unless it is empty or markup.
std::optional<QString> assistantText(const JsonLineParser::Object& payload) {
    const std::optional<QList<ArchiveLine::Object>> content = ArchiveLine::objects(payload, "content");
    if (!content)
        return std::nullopt;
    const QString text = Text::trimBlanksAndNewlines(ArchiveLine::texts(*content).join(u'\n'));
    if (text.isEmpty() || text.startsWith(u'<'))
        return std::nullopt;
    return text;
}

// The message of one line, its id the line's position in the text read.
std::optional<ArchiveMessage> message(JsonLineParser& parser, QByteArrayView raw, qsizetype position) {
    if (!raw.contains(QByteArrayView("\"response_item\"")))
        return std::nullopt;
    const std::optional<JsonLineParser::Object> line = parser.object(raw);
    const std::optional<JsonLineParser::Object> payload =
        line ? JsonLineParser::objectMember(*line, "payload") : std::nullopt;
    if (!payload)
        return std::nullopt;
    const std::optional<QString> type = ArchiveLine::text(*payload, "type");
    if (!type)
        return std::nullopt;
    const auto made = [&](ArchiveMessage::Role role, const QString& text) {
        return ArchiveMessage{QString::number(position), role, text, ArchiveLine::timestamp(*line)};
    };
    if (*type == QStringLiteral("message")) {
        const std::optional<QString> role = ArchiveLine::text(*payload, "role");
        if (role == QStringLiteral("user")) {
            if (const std::optional<QString> text = userText(*payload))
                return made(ArchiveMessage::Role::User, *text);
        } else if (role == QStringLiteral("assistant")) {
            if (const std::optional<QString> text = assistantText(*payload))
                return made(ArchiveMessage::Role::Assistant, *text);
        }
        return std::nullopt;
    }
    if (*type == QStringLiteral("function_call") || *type == QStringLiteral("custom_tool_call"))
        return made(ArchiveMessage::Role::Tool, toolLine(*payload));
    return std::nullopt;
}

}  // namespace

QList<ArchiveMessage> transcript(const ArchiveSession& session, int limit) {
    if (limit <= 0)
        return {};
    const QByteArray utf8 = ClaudeCodeArchiveTail::utf8(session.file, true, transcriptBytes);
    const QList<QByteArrayView> lines = ArchiveLine::linesOfEnd(utf8, transcriptBytes);
    // Read from the end, parsing only the lines that hold the last messages.
    JsonLineParser parser;
    QList<ArchiveMessage> result;
    for (qsizetype position = lines.size() - 1; position >= 0 && result.size() < limit; --position) {
        if (std::optional<ArchiveMessage> found = message(parser, lines[position], position))
            result.append(std::move(*found));
    }
    std::reverse(result.begin(), result.end());
    return result;
}

QString toolLine(const JsonLineParser::Object& payload) {
    const QString name = ArchiveLine::text(payload, "name").value_or(ArchiveLine::unnamedTool());
    std::optional<QString> arguments = ArchiveLine::text(payload, "input");
    if (!arguments)
        arguments = ArchiveLine::text(payload, "arguments");
    const QString written = arguments.value_or(QString());
    std::optional<QString> shown = command(written);
    if (!shown)
        shown = firstLine(written);
    return ArchiveLine::toolLine(name, shown);
}

}  // namespace kelto::CodexArchive
