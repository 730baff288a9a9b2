/*
 * Reads Qt JSON values strictly, and turns typed QVariant trees into JSON text and back. The
 * readers test a value's type before taking it; their object forms look the key up and pass the
 * value on. For output, writeTyped() runs a Writer that recurses through the tree and gives up at
 * the first value it cannot express; compact() and pretty() convert their QJsonValue and go the
 * same way. For input, parseTyped() runs a recursive descent Parser whose methods share one
 * position and one error text. A Writer or Parser serves a single call, as its state is not reset.
 */
#include "core/Json.h"

#include <QStringDecoder>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace kelto::Json {

// --- Strict readers ----------------------------------------------------------

namespace {

// 2^63: the first double above the range of qint64.
constexpr double twoToThe63 = 9223372036854775808.0;

// The upper bound is exclusive because the largest qint64, 2^63 - 1, has no double of its own and
// would round up to 2^63, while -2^63 is exact. The check has to come before the cast, which is
// undefined for a double out of range.
bool isIntegralInRange(double value) {
    return std::isfinite(value) && value == std::trunc(value) && value >= -twoToThe63 && value < twoToThe63;
}

}  // namespace

std::optional<qint64> integer(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    // Integers that JSON text held exactly come back exactly; a double only
    // when it is a whole number that qint64 can hold.
    const QVariant exact = value.toVariant();
    // Going through a double would round integers above 2^53, such as 9007199254740993, so a value
    // held as an integer leaves here.
    if (exact.typeId() == QMetaType::LongLong)
        return exact.toLongLong();
    const double number = value.toDouble();
    if (!isIntegralInRange(number))
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::optional<bool> boolean(const QJsonValue& value) {
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<QString> text(const QJsonValue& value) {
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<double> number(const QJsonValue& value) {
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

std::optional<QJsonObject> object(const QJsonValue& value) {
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

std::optional<QJsonArray> array(const QJsonValue& value) {
    return value.isArray() ? std::optional<QJsonArray>(value.toArray()) : std::nullopt;
}

std::optional<qint64> integer(const QJsonObject& object, const QString& key) { return integer(object.value(key)); }
std::optional<bool> boolean(const QJsonObject& object, const QString& key) { return boolean(object.value(key)); }
std::optional<QString> text(const QJsonObject& object, const QString& key) { return text(object.value(key)); }
std::optional<double> number(const QJsonObject& object, const QString& key) { return number(object.value(key)); }
std::optional<QJsonObject> object(const QJsonObject& object, const QString& key) {
    return Json::object(object.value(key));
}
std::optional<QJsonArray> array(const QJsonObject& object, const QString& key) { return array(object.value(key)); }

// --- Writer ------------------------------------------------------------------

namespace {

// Works on the UTF-8 bytes rather than on characters: bytes from 0x80 up belong to multi-byte
// sequences and pass through unchanged. The unsigned copy matters, because as a signed char such a
// byte would be negative and fall under the test for control characters.
QByteArray escaped(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                out += "\\u00" + QByteArray::number(c, 16).rightJustified(2, '0');
            else
                out += byte;
        }
    }
    out += '"';
    return out;
}

// Shortest text that reads back as the same double, always marked as a
// double by a "." or an exponent.
std::optional<QByteArray> doubleText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Zero is written by hand to keep its sign: -0.0 == 0 holds, so signbit() has to tell the two
    // apart.
    if (value == 0)
        return std::signbit(value) ? QByteArray("-0.0") : QByteArray("0.0");
    QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    // 1.0 comes out of number() as "1" and needs the ".0" to read back as a double; 1e+30 has its
    // exponent and stays as it is.
    if (!text.contains('.') && !text.contains('e') && !text.contains('E'))
        text += ".0";
    return text;
}

// Only the unsigned types that can be 64 bits wide need the range test. A value above 2^63 - 1
// gives none, which makes the whole write fail instead of wrapping to a negative number.
std::optional<qint64> integralValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::UShort:
        return static_cast<qint64>(value.toULongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(value.toULongLong());
    default:
        return std::nullopt;
    }
}

class Writer {
public:
    explicit Writer(Layout layout) : m_pretty(layout == Layout::Pretty) {}

    // Appends the text of one value and returns false for a type it cannot express, an invalid
    // QVariant included, so null must be given as a std::nullptr_t. After a false, m_out may hold
    // text cut off midway; the enclosing lists and maps pass the false up, and writeTyped() drops
    // the text. `depth` serves the indentation only.
    bool write(const QVariant& value, int depth) {
        switch (value.typeId()) {
        case QMetaType::Nullptr: m_out += "null"; return true;
        case QMetaType::Bool: m_out += value.toBool() ? "true" : "false"; return true;
        case QMetaType::Double:
        case QMetaType::Float: return writeDouble(value.toDouble());
        case QMetaType::QString: m_out += escaped(value.toString()); return true;
        case QMetaType::QStringList: return writeList(QVariant(value.toStringList()).toList(), depth);
        case QMetaType::QVariantList: return writeList(value.toList(), depth);
        case QMetaType::QVariantMap: return writeMap(value.toMap(), depth);
        default: break;
        }
        const std::optional<qint64> integral = integralValue(value);
        if (!integral)
            return false;
        m_out += QByteArray::number(*integral);
        return true;
    }

    QByteArray result() const { return m_out; }

private:
    bool writeDouble(double value) {
        const std::optional<QByteArray> text = doubleText(value);
        if (text)
            m_out += *text;
        return text.has_value();
    }

    bool writeList(const QVariantList& list, int depth) {
        // An empty list stays "[]" in both layouts; the general path would put its brackets on
        // separate lines when pretty.
        if (list.isEmpty()) {
            m_out += "[]";
            return true;
        }
        m_out += '[';
        for (qsizetype i = 0; i < list.size(); ++i) {
            separate(i, depth + 1);
            if (!write(list.at(i), depth + 1))
                return false;
        }
        close(']', depth);
        return true;
    }

    bool writeMap(const QVariantMap& map, int depth) {
        if (map.isEmpty()) {
            m_out += "{}";
            return true;
        }
        m_out += '{';
        qsizetype index = 0;
        for (auto it = map.cbegin(); it != map.cend(); ++it, ++index) {
            separate(index, depth + 1);
            m_out += escaped(it.key());
            m_out += m_pretty ? " : " : ":";
            if (!write(it.value(), depth + 1))
                return false;
        }
        close('}', depth);
        return true;
    }

    // Before the element `index` of a container whose members sit at `depth`.
    void separate(qsizetype index, int depth) {
        if (index > 0)
            m_out += ',';
        newLine(depth);
    }

    // The bracket sits one level less deep than the members: for {"a":[1]} in the pretty layout, 1
    // is indented by four blanks, "]" by two and "}" by none.
    void close(char bracket, int depth) {
        newLine(depth);
        m_out += bracket;
    }

    void newLine(int depth) {
        if (m_pretty)
            m_out += '\n' + QByteArray(2 * depth, ' ');
    }

    bool m_pretty;
    QByteArray m_out;
};

// QJsonValue keeps no difference between 1 and 1.0; both are written as 1.
QVariant typedFromJson(const QJsonValue& value) {
    // An undefined value would turn into an invalid QVariant, which the writer refuses, so it is
    // made null first.
    return value.isUndefined() ? QVariant::fromValue(nullptr) : value.toVariant();
}

}  // namespace

std::optional<QByteArray> writeTyped(const QVariant& value, Layout layout) {
    Writer writer(layout);
    if (!writer.write(value, 0))
        return std::nullopt;
    return writer.result();
}

// If the writer refuses any part of the tree, the whole result is "null", not just that part.
QByteArray compact(const QJsonValue& value) {
    return writeTyped(typedFromJson(value), Layout::Compact).value_or(QByteArray("null"));
}

QByteArray pretty(const QJsonValue& value) {
    return writeTyped(typedFromJson(value), Layout::Pretty).value_or(QByteArray("null"));
}

// --- Parser ------------------------------------------------------------------

namespace {

// Each level of nesting is a level of recursion, so without a limit a long run of "[" could
// exhaust the stack. The outermost value has depth 0, so 513 nested arrays still parse when the
// innermost is empty, and any value inside that one is refused.
constexpr int maximumDepth = 512;

// Keeps only a view of the text, which must outlive it. The parse methods start at m_pos and leave
// it after what they have read; when one gives none, m_error is already set, and its caller just
// passes the none up.
class Parser {
public:
    explicit Parser(QByteArrayView text) : m_text(text) {}

    std::optional<QVariant> parseDocument() {
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        std::optional<QVariant> value = parseValue(0);
        if (!value)
            return std::nullopt;
        skipWhitespace();
        // This is also what refuses the text 01: parseNumber() stops after the 0 and leaves the 1
        // behind.
        if (m_pos != m_text.size())
            return fail("unexpected text after the value");
        return value;
    }

    QString error() const { return m_error; }

private:
    std::optional<QVariant> parseValue(int depth) {
        if (depth > maximumDepth)
            return fail("nested too deeply");
        skipWhitespace();
        if (atEnd())
            return fail("unexpected end of text");
        switch (peek()) {
        case '{': return parseObject(depth);
        case '[': return parseArray(depth);
        case '"': {
            std::optional<QString> text = parseString();
            return text ? std::optional<QVariant>(*text) : std::nullopt;
        }
        case 't': return literal("true", true);
        case 'f': return literal("false", false);
        case 'n': return literal("null", QVariant::fromValue(nullptr));
        default: return parseNumber();
        }
    }

    std::optional<QVariant> parseObject(int depth) {
        ++m_pos;  // {
        QVariantMap map;
        skipWhitespace();
        if (consume('}'))
            return map;
        while (true) {
            skipWhitespace();
            if (atEnd() || peek() != '"')
                return fail("expected a member name");
            std::optional<QString> key = parseString();
            if (!key)
                return std::nullopt;
            skipWhitespace();
            if (!consume(':'))
                return fail("expected ':'");
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            // A repeated name replaces the earlier value: {"a":1,"a":2} gives 2 for "a".
            map.insert(*key, *value);
            skipWhitespace();
            if (consume('}'))
                return map;
            if (!consume(','))
                return fail("expected ',' or '}'");
        }
    }

    std::optional<QVariant> parseArray(int depth) {
        ++m_pos;  // [
        QVariantList list;
        skipWhitespace();
        if (consume(']'))
            return list;
        while (true) {
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            list.append(*value);
            skipWhitespace();
            if (consume(']'))
                return list;
            if (!consume(','))
                return fail("expected ',' or ']'");
        }
    }

    // Collects the string as UTF-8 bytes, raw ones and those made from escapes alike, and decodes
    // them in one go at the closing quote. Looking at single bytes works because in UTF-8 neither
    // the quote nor the backslash can be part of a longer sequence.
    std::optional<QString> parseString() {
        ++m_pos;  // "
        QByteArray utf8;
        while (!atEnd()) {
            const auto c = static_cast<unsigned char>(m_text[m_pos++]);
            if (c == '"')
                return decodeUtf8(utf8);
            if (c < 0x20)
                return failText("control character in a string");
            if (c != '\\') {
                utf8 += char(c);
                continue;
            }
            if (!appendEscape(utf8))
                return std::nullopt;
        }
        return failText("unterminated string");
    }

    bool appendEscape(QByteArray& utf8) {
        if (atEnd())
            return refuse("unterminated escape");
        const char c = m_text[m_pos++];
        switch (c) {
        case '"': utf8 += '"'; return true;
        case '\\': utf8 += '\\'; return true;
        case '/': utf8 += '/'; return true;
        case 'b': utf8 += '\b'; return true;
        case 'f': utf8 += '\f'; return true;
        case 'n': utf8 += '\n'; return true;
        case 'r': utf8 += '\r'; return true;
        case 't': utf8 += '\t'; return true;
        case 'u': return appendCodePoint(utf8);
        default: return refuse("unknown escape");
        }
    }

    // After "\u": one code point, a surrogate pair taking two escapes.
    bool appendCodePoint(QByteArray& utf8) {
        const std::optional<char16_t> first = hexUnit();
        if (!first)
            return false;
        char32_t codePoint = *first;
        if (QChar::isLowSurrogate(*first))
            return refuse("unpaired surrogate");
        if (QChar::isHighSurrogate(*first)) {
            if (!m_text.sliced(m_pos).startsWith("\\u"))
                return refuse("unpaired surrogate");
            m_pos += 2;
            const std::optional<char16_t> second = hexUnit();
            if (!second)
                return false;
            if (!QChar::isLowSurrogate(*second))
                return refuse("unpaired surrogate");
            codePoint = QChar::surrogateToUcs4(*first, *second);
        }
        utf8 += QString::fromUcs4(&codePoint, 1).toUtf8();
        return true;
    }

    // Moves m_pos only after all four digits have been read, so an error points at the first of
    // them. The digits 00e9 build up as 0, 0, 14, 233.
    std::optional<char16_t> hexUnit() {
        if (m_pos + 4 > m_text.size())
            return failUnit();
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(m_text[m_pos + i]);
            if (digit < 0)
                return failUnit();
            unit = char16_t(unit * 16 + digit);
        }
        m_pos += 4;
        return unit;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::optional<QString> decodeUtf8(const QByteArray& utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // decode() returns a proxy that does its work on conversion to QString, so the type must
        // be spelled out and hasError() asked afterwards. Stateless makes a sequence cut short at
        // the end an error, and ConvertInitialBom keeps a leading U+FEFF as part of the text.
        QString text = decoder.decode(utf8);
        if (decoder.hasError())
            return failText("invalid UTF-8 in a string");
        return text;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    std::optional<QVariant> parseNumber() {
        const qsizetype start = m_pos;
        consume('-');
        if (!consume('0') && !skipDigits())
            return fail("unexpected character");
        bool isDouble = false;
        if (consume('.')) {
            isDouble = true;
            if (!skipDigits())
                return fail("expected digits after '.'");
        }
        if (consume('e') || consume('E')) {
            isDouble = true;
            if (!consume('+'))
                consume('-');
            if (!skipDigits())
                return fail("expected digits in the exponent");
        }
        // The copy ends in a null byte, which strtod_l() needs and the view does not promise.
        const QByteArray numberText = m_text.sliced(start, m_pos - start).toByteArray();
        // An integer too large for qint64 falls through and becomes a double: 9223372036854775808
        // is one too many for toLongLong() and is read as 2^63.
        if (!isDouble) {
            bool fits = false;
            const qint64 integer = numberText.toLongLong(&fits);
            if (fits)
                return QVariant(integer);
        }
        const std::optional<double> number = cDouble(numberText);
        if (!number)
            return fail("number out of range");
        return QVariant(*number);
    }

    // The C library's reading in the C locale: it rounds a value too small
    // for a double to zero, and reports one too large as HUGE_VAL.
    static std::optional<double> cDouble(const QByteArray& numberText) {
        static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        // errno is cleared first because a successful call leaves it as it was. ERANGE can also
        // report a result too small, so the size of the result decides: 1e400 gives none, and
        // fabs() covers -1e400.
        errno = 0;
        const double number = ::strtod_l(numberText.constData(), nullptr, cLocale);
        if (errno == ERANGE && std::fabs(number) == HUGE_VAL)
            return std::nullopt;
        return number;
    }

    bool skipDigits() {
        const qsizetype start = m_pos;
        while (!atEnd() && peek() >= '0' && peek() <= '9')
            ++m_pos;
        return m_pos > start;
    }

    std::optional<QVariant> literal(QByteArrayView word, const QVariant& value) {
        if (!m_text.sliced(m_pos).startsWith(word))
            return fail("unexpected character");
        m_pos += word.size();
        return value;
    }

    void skipWhitespace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    bool consume(char c) {
        if (atEnd() || peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text[m_pos]; }

    // The returned nullopt converts to any optional, so a method can record its reason and return
    // in one statement. The position is m_pos at that moment, which for a control character in a
    // string is the byte after it.
    std::nullopt_t fail(const char* reason) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at byte %2").arg(QLatin1String(reason)).arg(m_pos);
        return std::nullopt;
    }
    bool refuse(const char* reason) {
        fail(reason);
        return false;
    }
    std::optional<QString> failText(const char* reason) { return fail(reason); }
    std::optional<char16_t> failUnit() { return fail("expected four hexadecimal digits"); }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

}  // namespace

std::optional<QVariant> parseTyped(QByteArrayView text, QString* error) {
    Parser parser(text);
    std::optional<QVariant> value = parser.parseDocument();
    if (!value && error)
        *error = parser.error();
    return value;
}

}  // namespace kelto::Json
