/*
 * Turns members of parsed JSON lines into Qt values and builds the short texts of tool calls. A
 * missing or wrongly typed member reads as none or false. Texts are copied out of the parser's
 * memory, so they outlive the parsed line, while linesOfEnd returns views without copying.
 */
#include "model/archives/ArchiveLine.h"

#include "core/Dates.h"
#include "core/Localization.h"
#include "core/Text.h"

namespace kelto::ArchiveLine {

namespace {

// Characters of a tool call's argument shown on its line.
constexpr qsizetype toolArgumentLength = 90;

QString fromView(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

}  // namespace

std::optional<QString> text(const Object& object, std::string_view key) {
    const std::optional<JsonLineParser::Element> element = JsonLineParser::member(object, key);
    std::string_view value;
    // simdjson's get returns an error code, so true here means the member is not text.
    if (!element || element->get_string().get(value))
        return std::nullopt;
    return fromView(value);
}

bool isTrue(const Object& object, std::string_view key) {
    const std::optional<JsonLineParser::Element> element = JsonLineParser::member(object, key);
    bool value = false;
    return element && !element->get_bool().get(value) && value;
}

std::optional<QList<Object>> objects(const Object& object, std::string_view key) {
    const std::optional<JsonLineParser::Element> element = JsonLineParser::member(object, key);
    simdjson::dom::array array;
    if (!element || element->get_array().get(array))
        return std::nullopt;
    QList<Object> result;
    for (const JsonLineParser::Element item : array) {
        Object itemObject;
        // One element of another kind discards the whole list; an empty array gives an empty list,
        // not none.
        if (item.get_object().get(itemObject))
            return std::nullopt;
        result.append(itemObject);
    }
    return result;
}

QStringList texts(const QList<Object>& objects) {
    QStringList result;
    for (const Object& object : objects) {
        if (const std::optional<QString> part = text(object, "text"))
            result.append(*part);
    }
    return result;
}

std::optional<QDateTime> timestamp(const Object& line) {
    const std::optional<QString> written = text(line, "timestamp");
    // yyyy-MM-ddTHH:mm:ss is 19 characters; a fraction must follow.
    constexpr qsizetype fractionPosition = 19;
    // The size test keeps at() in range. A time ending in 04:05.678Z has its point at index 19 and
    // passes; 04:05Z has the Z there and gives none.
    if (!written || written->size() <= fractionPosition || written->at(fractionPosition) != u'.')
        return std::nullopt;
    return Dates::parseIso8601(*written);
}

// The views point into `utf8`, which must outlive the returned list.
QList<QByteArrayView> linesOfEnd(const QByteArray& utf8, qint64 budget) {
    QList<QByteArrayView> lines;
    forEachLine(QByteArrayView(utf8), false, [&lines](QByteArrayView line) {
        lines.append(line);
        return true;
    });
    if (utf8.size() >= budget && !lines.isEmpty())
        lines.removeFirst();
    return lines;
}

QString toolLine(const QString& name, const std::optional<QString>& argument) {
    if (!argument)
        return name;
    return QString(name % u" · " % Text::graphemePrefix(*argument, toolArgumentLength));
}

QString unnamedTool() {
    return L("Werkzeug");
}

QString lastPathComponent(const QString& path) {
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/')
        --end;
    if (end == 1 && path.at(0) == u'/')
        return QStringLiteral("/");
    // For "/a/b/" `end` is now 4 and the slash is found at 2, which leaves the one character at 3,
    // "b". Without a slash the index is -1 and the text is taken from its start.
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

}  // namespace kelto::ArchiveLine
