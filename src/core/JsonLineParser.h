#pragma once

#include <QByteArrayView>
#include <QJsonValue>

#include <simdjson.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kelto {

// Reads single lines of JSON Lines files quickly: the agents' session files
// run to gigabytes. One parser is reused for every line it is given, so keep
// one per thread; what it hands out stays valid until its next line.
class JsonLineParser {
public:
    using Element = simdjson::dom::element;
    using Object = simdjson::dom::object;

    // The line as a JSON object; none when it is not valid JSON (a line cut
    // short, for example) or not an object.
    std::optional<Object> object(QByteArrayView line);

    // A member of an object; none when it is missing.
    static std::optional<Element> member(const Object& object, std::string_view key);
    // A member that is itself an object.
    static std::optional<Object> objectMember(const Object& object, std::string_view key);
    // A value as Qt JSON (numbers as doubles).
    static QJsonValue toJson(const Element& element);
    // A whole number; none for a fraction, a text or anything else.
    static std::optional<qint64> integer(const Element& element);

private:
    simdjson::dom::parser m_parser;
    std::vector<char> m_buffer;
};

// Calls `visit` with each non-empty line of `text` (split at "\n"), from the
// last line to the first when `backwards` is set, until it returns false.
template <class Visit>
void forEachLine(QByteArrayView text, bool backwards, Visit&& visit) {
    if (!backwards) {
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf('\n', start);
            if (end < 0)
                end = text.size();
            if (end > start && !visit(text.sliced(start, end - start)))
                return;
            start = end + 1;
        }
        return;
    }
    qsizetype end = text.size();
    while (end > 0) {
        const qsizetype newline = text.lastIndexOf('\n', end - 1);
        const qsizetype start = newline + 1;
        if (end > start && !visit(text.sliced(start, end - start)))
            return;
        end = newline < 0 ? 0 : newline;
    }
}

}  // namespace kelto
