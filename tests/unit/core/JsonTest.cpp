/*
 * Pins down how JSON values are read, written and parsed, mostly through tables of literals and
 * expected results. The readers are fed Qt JSON values built by jsonValue(), while the typed
 * writer and parser exchange QVariant values and raw bytes. Results are often compared as text
 * from typed(), which names the type beside the value, so an integer 1 and a double 1.0 count as
 * different. Refusal is expressed throughout as an empty optional, and the parser must also give
 * an error text.
 */
#include "core/Json.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "support/TypedText.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <limits>

using namespace kelto;
using kelto::test::typed;

namespace {

// The value of one JSON literal, read through a one-element array.
QJsonValue jsonValue(const QByteArray& literal) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson("[" + literal + "]", &error);
    // A broken literal stops the run. Otherwise the empty document would yield an undefined value,
    // and rows that expect none would pass without testing their literal.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture literal %s", literal.constData());
    return document.array().at(0);
}

}  // namespace

class JsonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Integers count by value, not by spelling: 3.0 and 1e2 are accepted as 3 and 100, while 3.5
    // is refused instead of rounded. The limits of qint64 sit next to the first value beyond them.
    void integerIsExactAndInRange_data() {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<std::optional<qint64>>("expected");
        const auto none = std::optional<qint64>();
        QTest::newRow("integer") << QByteArray("3") << std::optional<qint64>(3);
        QTest::newRow("negative zero") << QByteArray("-0") << std::optional<qint64>(0);
        QTest::newRow("whole double") << QByteArray("3.0") << std::optional<qint64>(3);
        QTest::newRow("exponent") << QByteArray("1e2") << std::optional<qint64>(100);
        // This value has no exact double form; the nearest double is one higher, at 2^63. The row
        // therefore fails if the reader takes a detour through double.
        QTest::newRow("largest") << QByteArray("9223372036854775807")
                                 << std::optional<qint64>(std::numeric_limits<qint64>::max());
        QTest::newRow("smallest") << QByteArray("-9223372036854775808")
                                  << std::optional<qint64>(std::numeric_limits<qint64>::min());
        // This is exactly 2^63, which a double holds exactly but a qint64 cannot, so the range has
        // to be checked before any conversion.
        QTest::newRow("one past largest") << QByteArray("9223372036854775808") << none;
        QTest::newRow("fraction") << QByteArray("3.5") << none;
        QTest::newRow("huge") << QByteArray("1e30") << none;
        QTest::newRow("text") << QByteArray("\"3\"") << none;
        QTest::newRow("bool") << QByteArray("true") << none;
        QTest::newRow("null") << QByteArray("null") << none;
        QTest::newRow("array") << QByteArray("[3]") << none;
    }
    void integerIsExactAndInRange() {
        QFETCH(QByteArray, literal);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(Json::integer(jsonValue(literal)), expected);
        // The overload that looks up a key must agree with the one that takes the value directly.
        const QJsonObject object{{"k", jsonValue(literal)}};
        QCOMPARE(Json::integer(object, "k"), expected);
    }

    // Each reader takes only its own type; null and absent keys are none.
    void readersTakeOnlyTheirType_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("expected");  // empty: none
        QTest::newRow("boolean true") << "boolean" << QByteArray("true") << "bool:true";
        QTest::newRow("boolean false") << "boolean" << QByteArray("false") << "bool:false";
        QTest::newRow("boolean from 1") << "boolean" << QByteArray("1") << "";
        QTest::newRow("boolean from text") << "boolean" << QByteArray("\"true\"") << "";
        QTest::newRow("boolean null") << "boolean" << QByteArray("null") << "";
        QTest::newRow("text") << "text" << QByteArray("\"a/b\"") << "string:a/b";
        // Empty text is a value, not none: it shows as the bare type prefix, whereas a refused
        // value shows as an empty string.
        QTest::newRow("empty text") << "text" << QByteArray("\"\"") << "string:";
        QTest::newRow("text from number") << "text" << QByteArray("3") << "";
        QTest::newRow("text null") << "text" << QByteArray("null") << "";
        // The number reader gives a double even for a whole literal, hence double:3 here, while
        // the 1 inside the object row below stays an integer.
        QTest::newRow("number integer") << "number" << QByteArray("3") << "double:3";
        QTest::newRow("number fraction") << "number" << QByteArray("-0.25") << "double:-0.25";
        QTest::newRow("number from text") << "number" << QByteArray("\"3\"") << "";
        QTest::newRow("number null") << "number" << QByteArray("null") << "";
        QTest::newRow("object") << "object" << QByteArray("{\"a\":1}") << "{a=int:1}";
        QTest::newRow("object from array") << "object" << QByteArray("[1]") << "";
        QTest::newRow("object null") << "object" << QByteArray("null") << "";
        QTest::newRow("array") << "array" << QByteArray("[1,\"x\"]") << "[int:1, string:x]";
        QTest::newRow("array from object") << "array" << QByteArray("{}") << "";
        QTest::newRow("array null") << "array" << QByteArray("null") << "";
    }
    void readersTakeOnlyTheirType() {
        QFETCH(QString, reader);
        QFETCH(QByteArray, literal);
        QFETCH(QString, expected);
        const QJsonObject object{{"k", jsonValue(literal)}};
        // Refused values come back from read() as a null QString, which compares equal to the
        // empty text in the table.
        QCOMPARE(read(reader, object, "k"), expected);
        QCOMPARE(read(reader, object, "absent"), QString());
    }

    // JSON text has no spelling for these values, so jsonValue() cannot produce them and they are
    // put into a QJsonValue directly.
    void numberRefusesNonFiniteValues() {
        QCOMPARE(Json::number(QJsonValue(qInf())), std::nullopt);
        QCOMPARE(Json::number(QJsonValue(qQNaN())), std::nullopt);
        QCOMPARE(Json::integer(QJsonValue(qInf())), std::nullopt);
    }

    void prettyFormIsIndentedSortedAndKeepsSlashes() {
        const QJsonObject document{
            {"name", "Mein Agent"},
            {"chat", QJsonObject{{"command", QJsonArray{"/usr/bin/agent", "{message}"}}, {"http", QJsonObject{}}}},
            {"app", "com.example"},
            {"tokenKeychain", true},
            {"list", QJsonArray{}},
            {"odd", "tab\there \"quoted\" back\\slash \x01 é"},
            {"n", 2.5},
            {"i", 7},
        };
        // Fixes the layout byte for byte: two blanks per level, a blank on both sides of the
        // colon, empty containers on one line and no line break at the end. Control characters are
        // escaped, but slashes stay bare and é is written as its two UTF-8 bytes.
        const QByteArray expected =
            "{\n"
            "  \"app\" : \"com.example\",\n"
            "  \"chat\" : {\n"
            "    \"command\" : [\n"
            "      \"/usr/bin/agent\",\n"
            "      \"{message}\"\n"
            "    ],\n"
            "    \"http\" : {}\n"
            "  },\n"
            "  \"i\" : 7,\n"
            "  \"list\" : [],\n"
            "  \"n\" : 2.5,\n"
            "  \"name\" : \"Mein Agent\",\n"
            "  \"odd\" : \"tab\\there \\\"quoted\\\" back\\\\slash \\u0001 \xC3\xA9\",\n"
            "  \"tokenKeychain\" : true\n"
            "}";
        QCOMPARE(Json::pretty(document), expected);
        // Qt's own parser must read the text back to an equal document, which shows that the
        // escapes are valid JSON and not just the expected bytes.
        QCOMPARE(QJsonDocument::fromJson(Json::pretty(document)).object(), document);
    }

    void compactFormHasNoBlanks() {
        const QJsonObject document{{"b", QJsonArray{1, "x/y", QJsonValue::Null}}, {"a", QJsonObject{{"c", false}}}};
        // The keys are given as b, a but written as a, b, because QJsonObject keeps its keys
        // sorted.
        QCOMPARE(Json::compact(document), QByteArray(R"({"a":{"c":false},"b":[1,"x/y",null]})"));
    }

    // Each row gives a value and its exact compact text. The text has to carry the number's type:
    // a double always shows a point or an exponent, so 1.0 is not written as 1, which would parse
    // back as an integer.
    void typedValuesSurviveWritingAndParsing_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("compact");
        QTest::newRow("whole double") << QVariant(1.0) << QByteArray("1.0");
        QTest::newRow("integer") << QVariant(qint64(1)) << QByteArray("1");
        QTest::newRow("fraction") << QVariant(0.1) << QByteArray("0.1");
        QTest::newRow("negative zero") << QVariant(-0.0) << QByteArray("-0.0");
        QTest::newRow("large double") << QVariant(1e300) << QByteArray("1e+300");
        // Written out in plain digits this double would fit a qint64 and come back as an integer;
        // the exponent keeps it a double.
        QTest::newRow("double above 2^53") << QVariant(1e17) << QByteArray("1e+17");
        QTest::newRow("largest integer") << QVariant(std::numeric_limits<qint64>::max())
                                         << QByteArray("9223372036854775807");
        QTest::newRow("smallest integer") << QVariant(std::numeric_limits<qint64>::min())
                                          << QByteArray("-9223372036854775808");
        QTest::newRow("text with escapes and emoji")
            << QVariant(QStringLiteral("a\"b\\c\n/\u00e9\U0001F600")) << QByteArray("\"a\\\"b\\\\c\\n/\xC3\xA9\xF0\x9F\x98\x80\"");
        // JSON null is represented by a variant holding nullptr, not by an invalid variant, which
        // the writer refuses. The list mixes the integer 2 with the double 2.0 to show that types
        // also survive inside containers.
        QTest::newRow("nested") << QVariant(QVariantMap{{"l", QVariantList{true, qint64(2), 2.0, QVariantMap{}}},
                                                       {"n", QVariant::fromValue(nullptr)}})
                                << QByteArray(R"({"l":[true,2,2.0,{}],"n":null})");
    }
    void typedValuesSurviveWritingAndParsing() {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, compact);
        QCOMPARE(Json::writeTyped(value, Json::Layout::Compact), compact);
        // The bytes are compared for the compact layout only; for the pretty layout it is enough
        // here that the text parses back to the same typed value.
        for (const Json::Layout layout : {Json::Layout::Compact, Json::Layout::Pretty}) {
            const std::optional<QByteArray> text = Json::writeTyped(value, layout);
            QVERIFY(text);
            const std::optional<QVariant> parsed = Json::parseTyped(*text);
            QVERIFY2(parsed, text->constData());
            // Comparing the variants themselves would be too weak, since QVariant treats an
            // integer and a double of equal value as equal.
            QCOMPARE(typed(*parsed), typed(value));
        }
    }

    // A literal with a point or an exponent becomes a double even if its value is whole; other
    // literals become a qint64 while they fit. Past either limit they turn into the nearest double
    // instead of failing, so 9223372036854775808 is accepted with rounded digits in its shown
    // form.
    void numberLiteralDecidesItsType_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << QByteArray("12") << "int:12";
        QTest::newRow("negative zero integer") << QByteArray("-0") << "int:0";
        QTest::newRow("point") << QByteArray("12.0") << "double:12";
        QTest::newRow("exponent") << QByteArray("1e2") << "double:100";
        QTest::newRow("capital exponent") << QByteArray("1E-2") << "double:0.01";
        // Underflow is accepted and keeps its sign as negative zero. Overflow is treated
        // differently: 1e400 is among the refused texts below.
        QTest::newRow("too small for a double") << QByteArray("-1e-400") << "double:-0";
        QTest::newRow("beyond qint64") << QByteArray("9223372036854775808") << "double:9.2233720368547758e+18";
        QTest::newRow("below qint64") << QByteArray("-9223372036854775809") << "double:-9.2233720368547758e+18";
    }
    void numberLiteralDecidesItsType() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        const std::optional<QVariant> parsed = Json::parseTyped(text);
        QVERIFY(parsed);
        QCOMPARE(typed(*parsed), expected);
    }

    void parserRefusesInvalidText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("blank") << QByteArray("  ");
        QTest::newRow("unclosed object") << QByteArray("{\"a\":1");
        QTest::newRow("trailing comma in array") << QByteArray("[1,]");
        QTest::newRow("trailing comma in object") << QByteArray("{\"a\":1,}");
        QTest::newRow("bare key") << QByteArray("{a:1}");
        QTest::newRow("leading zero") << QByteArray("01");
        QTest::newRow("point without digits") << QByteArray("1.");
        QTest::newRow("leading point") << QByteArray(".5");
        QTest::newRow("plus sign") << QByteArray("+1");
        QTest::newRow("NaN") << QByteArray("NaN");
        QTest::newRow("overflowing number") << QByteArray("1e400");
        QTest::newRow("truncated literal") << QByteArray("tru");
        // The parser has to consume the whole text, so a valid value followed by anything but
        // whitespace is refused.
        QTest::newRow("two values") << QByteArray("1 2");
        QTest::newRow("unknown escape") << QByteArray("\"\\x\"");
        QTest::newRow("raw line break in string") << QByteArray("\"a\nb\"");
        QTest::newRow("short unicode escape") << QByteArray("\"\\u12\"");
        QTest::newRow("lone high surrogate") << QByteArray("\"\\ud800\"");
        QTest::newRow("lone low surrogate") << QByteArray("\"\\udc00x\"");
        QTest::newRow("invalid UTF-8") << QByteArray("\"\xff\"");
        QTest::newRow("unterminated string") << QByteArray("\"abc");
        // The brackets are balanced, so nesting depth is the only reason to refuse this text.
        QTest::newRow("too deep") << QByteArray(600, '[') + QByteArray(600, ']');
    }
    void parserRefusesInvalidText() {
        QFETCH(QByteArray, text);
        QString error;
        QCOMPARE(Json::parseTyped(text, &error), std::nullopt);
        // Besides returning none, the parser must fill in the message, whichever way the text is
        // broken.
        QVERIFY(!error.isEmpty());
    }

    void parserReadsEscapesAndWhitespace() {
        const std::optional<QVariant> parsed =
            Json::parseTyped("\xEF\xBB\xBF \r\n\t{ \"k\" : [ \"\\u00e9\\ud83d\\ude00\\/\\b\\f\\t\" , false ] } \n");
        QVERIFY(parsed);
        QCOMPARE(typed(*parsed), QStringLiteral("{k=[string:\u00e9\U0001F600/\b\f\t, bool:false]}"));
    }

    void writerRefusesValuesWithoutJsonForm_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("infinity") << QVariant(qInf());
        QTest::newRow("NaN inside a list") << QVariant(QVariantList{1, qQNaN()});
        QTest::newRow("date") << QVariant(QDateTime::currentDateTimeUtc());
        // Raw bytes are refused instead of being taken for text, so callers have to convert them
        // to a QString first.
        QTest::newRow("bytes") << QVariant(QByteArray("raw"));
        QTest::newRow("invalid") << QVariant();
    }
    void writerRefusesValuesWithoutJsonForm() {
        QFETCH(QVariant, value);
        QCOMPARE(Json::writeTyped(value, Json::Layout::Compact), std::nullopt);
        // One unwritable value makes the whole write fail, however it is nested; the member is not
        // dropped or replaced by null.
        QCOMPARE(Json::writeTyped(QVariantMap{{"k", value}}, Json::Layout::Pretty), std::nullopt);
    }

private:
    // Runs the reader named in the table and renders its result as text, so that one test function
    // can cover readers with different return types. A name not listed here aborts, so a typing
    // error in a row cannot pass as none.
    static QString read(const QString& reader, const QJsonObject& object, const QString& key) {
        const auto show = [](const auto& value) { return value ? typed(toVariant(*value)) : QString(); };
        if (reader == "boolean")
            return show(Json::boolean(object, key));
        if (reader == "text")
            return show(Json::text(object, key));
        if (reader == "number")
            return show(Json::number(object, key));
        if (reader == "object")
            return show(Json::object(object, key));
        if (reader == "array")
            return show(Json::array(object, key));
        qFatal("unknown reader");
    }

    // Objects and arrays are converted to variant maps and lists so that typed() shows their
    // contents. For these two types the plain overloads win over the template, which wraps the
    // remaining results unchanged.
    static QVariant toVariant(const QJsonObject& value) { return value.toVariantMap(); }
    static QVariant toVariant(const QJsonArray& value) { return value.toVariantList(); }
    template <typename T>
    static QVariant toVariant(const T& value) { return QVariant::fromValue(value); }
};

KELTO_TEST(JsonTest)
#include "JsonTest.moc"
