/*
 * Checks how a ClaudeUsageReading is turned into JSON bytes and back. One test parses the output
 * of toJson with Qt alone, which pins the stored keys and units that a round trip could not show.
 * The round trip then feeds such output to fromJson, and a table of handwritten inputs checks what
 * the decoder accepts and what it answers with an empty optional.
 */
#include "model/usage/ClaudeUsageReading.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kelto;

Q_DECLARE_METATYPE(kelto::ClaudeUsageReading)
using OptionalReading = std::optional<ClaudeUsageReading>;
Q_DECLARE_METATYPE(OptionalReading)

namespace {

// 2025-05-01T12:00:00Z is 767793600 s after 2001-01-01.
const QDateTime fetched = QDateTime(QDate(2025, 5, 1), QTime(12, 0), Qt::UTC);
const QDateTime resets = QDateTime(QDate(2025, 5, 1), QTime(14, 30, 0, 250), Qt::UTC);

// One window with a reset time and one without, so that each test using this sample covers both
// forms.
ClaudeUsageReading twoWindows() {
    return {{{"300", "5 h", 37.5, resets}, {"10080", "Woche", 12, std::nullopt}}, fetched};
}

}  // namespace

class ClaudeUsageReadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storedFormHasReferenceSecondsAndNoAbsentResetTime() {
        const QJsonObject stored = QJsonDocument::fromJson(twoWindows().toJson()).object();
        QCOMPARE(stored.value("fetched").toDouble(), 767793600.0);
        const QJsonObject five = stored.value("windows").toArray().at(0).toObject();
        QCOMPARE(five.value("id").toString(), QStringLiteral("300"));
        QCOMPARE(five.value("label").toString(), QStringLiteral("5 h"));
        QCOMPARE(five.value("used").toDouble(), 37.5);
        // The reset is 2 h 30 min and 250 ms after the fetch: 767793600 + 9000 + 0.25 =
        // 767802600.25. Milliseconds must survive as a fraction.
        QCOMPARE(five.value("resets").toDouble(), 767793600.0 + 2.5 * 3600 + 0.25);
        const QJsonObject week = stored.value("windows").toArray().at(1).toObject();
        // contains() would also be true for a null value, so this asks for the key to be left out
        // altogether.
        QVERIFY(!week.contains("resets"));
    }

    void roundTrip_data() {
        QTest::addColumn<ClaudeUsageReading>("reading");
        QTest::newRow("two windows") << twoWindows();
        QTest::newRow("no windows") << ClaudeUsageReading{{}, fetched};
        // A share above 100 has to come back as it was, not clamped.
        QTest::newRow("share over 100") << ClaudeUsageReading{{{"10080", "Woche", 104.25, resets}}, fetched};
    }

    void roundTrip() {
        QFETCH(ClaudeUsageReading, reading);
        QCOMPARE(ClaudeUsageReading::fromJson(reading.toJson()), std::optional(reading));
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalReading>("expected");
        const OptionalReading week = ClaudeUsageReading{{{"10080", "Woche", 12, std::nullopt}}, fetched};
        // Left without its closing brace so that a row can append further keys before it closes
        // the window itself.
        const QByteArray window = R"({"id":"10080","label":"Woche","used":12)";
        QTest::newRow("written by hand") << QByteArray(R"({"windows":[)" + window + R"(}],"fetched":767793600})")
                                         << week;
        QTest::newRow("reset time null") << QByteArray(R"({"windows":[)" + window +
                                                       R"(,"resets":null}],"fetched":767793600})")
                                         << week;
        QTest::newRow("unknown keys ignored")
            << QByteArray(R"({"windows":[)" + window + R"(,"x":1}],"fetched":767793600,"y":"z"})") << week;
        QTest::newRow("not JSON") << QByteArray("{\"windows\": [") << OptionalReading();
        QTest::newRow("empty") << QByteArray() << OptionalReading();
        QTest::newRow("array") << QByteArray("[]") << OptionalReading();
        // An empty window list is valid, as the round trip shows, so it is the missing time that
        // fails here.
        QTest::newRow("no fetched") << QByteArray(R"({"windows":[]})") << OptionalReading();
        QTest::newRow("fetched as text") << QByteArray(R"({"windows":[],"fetched":"2025-05-01T12:00:00Z"})")
                                         << OptionalReading();
        QTest::newRow("no windows key") << QByteArray(R"({"fetched":767793600})") << OptionalReading();
        // One unusable window rejects the whole reading; it is not just dropped from the list.
        QTest::newRow("window without id")
            << QByteArray(R"({"windows":[{"label":"Woche","used":12}],"fetched":767793600})") << OptionalReading();
        QTest::newRow("used as text")
            << QByteArray(R"({"windows":[{"id":"300","label":"5 h","used":"12"}],"fetched":767793600})")
            << OptionalReading();
        // Null counts as no reset time, but a value of the wrong type is an error, even if it is a
        // readable date.
        QTest::newRow("reset time as text")
            << QByteArray(R"({"windows":[)" + window + R"(,"resets":"2025-05-01T14:30:00Z"}],"fetched":767793600})")
            << OptionalReading();
        QTest::newRow("window not an object") << QByteArray(R"({"windows":[12],"fetched":767793600})")
                                              << OptionalReading();
    }

    void decoding() {
        QFETCH(QByteArray, json);
        QFETCH(OptionalReading, expected);
        QCOMPARE(ClaudeUsageReading::fromJson(json), expected);
    }
};

KELTO_TEST(ClaudeUsageReadingTest)
#include "ClaudeUsageReadingTest.moc"
