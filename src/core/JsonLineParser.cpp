/*
 * Parses one line at a time with simdjson and takes typed pieces out of the result. object() has
 * to come first: it copies the line into the padded buffer, parses it and returns the root, from
 * which the static helpers pick members or convert them. A failed parse, a missing key or a wrong
 * type becomes an empty optional, since get() returns an error code that is zero only on success.
 */
#include "core/JsonLineParser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstring>

namespace kelto {

std::optional<JsonLineParser::Object> JsonLineParser::object(QByteArrayView line) {
    // The parser reads a little past the end of its input, so each line is
    // copied into a buffer with that much room.
    const size_t needed = size_t(line.size()) + simdjson::SIMDJSON_PADDING;
    // The buffer only grows, so lines no longer than the longest so far need no new memory.
    // Zeroing the padding wipes what a longer earlier line left there.
    if (m_buffer.size() < needed)
        m_buffer.resize(needed);
    std::memcpy(m_buffer.data(), line.data(), size_t(line.size()));
    std::memset(m_buffer.data() + line.size(), 0, simdjson::SIMDJSON_PADDING);
    Element root;
    if (m_parser.parse(m_buffer.data(), size_t(line.size()), false).get(root))
        return std::nullopt;
    Object object;
    if (root.get_object().get(object))
        return std::nullopt;
    return object;
}

std::optional<JsonLineParser::Element> JsonLineParser::member(const Object& object, std::string_view key) {
    Element element;
    if (object.at_key(key).get(element))
        return std::nullopt;
    return element;
}

std::optional<JsonLineParser::Object> JsonLineParser::objectMember(const Object& object, std::string_view key) {
    const std::optional<Element> element = member(object, key);
    Object result;
    if (!element || element->get_object().get(result))
        return std::nullopt;
    return result;
}

QJsonValue JsonLineParser::toJson(const Element& element) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
        QJsonObject object;
        // value_unsafe() skips the error check, which is sound here because the switch has already
        // settled the type.
        const Object members = element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair pair : members)
            object.insert(QString::fromUtf8(pair.key.data(), qsizetype(pair.key.size())), toJson(pair.value));
        return object;
    }
    case simdjson::dom::element_type::ARRAY: {
        QJsonArray array;
        const simdjson::dom::array items = element.get_array().value_unsafe();
        for (const Element item : items)
            array.append(toJson(item));
        return array;
    }
    case simdjson::dom::element_type::STRING: {
        const std::string_view text = element.get_string().value_unsafe();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE:
        // Whole numbers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        // integer() keeps them exact.
        return element.get_double().value_unsafe();
    case simdjson::dom::element_type::BOOL:
        return element.get_bool().value_unsafe();
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    return QJsonValue::Null;
}

std::optional<qint64> JsonLineParser::integer(const Element& element) {
    int64_t number = 0;
    // Goes by how the number was written: 3 is an int64, but 3.0 is a double and gives none, as
    // does a whole number above the int64 range.
    if (!element.is_int64() || element.get_int64().get(number))
        return std::nullopt;
    return qint64(number);
}

}  // namespace kelto
