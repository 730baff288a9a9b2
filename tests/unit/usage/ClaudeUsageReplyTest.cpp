/*
 * Checks how a usage reply, already parsed to a JSON object, becomes a list of windows, how a
 * single reset time is read and how a list is put into one line of text. Each test is a table and
 * one call to a static function, so no state passes between them. Unusable input shows up as a
 * shorter list or an empty optional, and percentages stay as sent until the summary cuts them to
 * whole numbers.
 */
#include "core/Localization.h"
#include "model/usage/ClaudeUsageReply.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QTest>

using namespace kelto;

using Windows = QList<ClaudeUsageReading::Window>;
using OptionalTime = std::optional<QDateTime>;
Q_DECLARE_METATYPE(Windows)

namespace {

// Broken JSON ends up as an empty object here, the same as an empty reply, so rows that expect no
// windows need well-formed JSON to mean anything.
QJsonObject object(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

ClaudeUsageReading::Window fiveHour(double used, OptionalTime resets = std::nullopt) {
    return {"300", "5 h", used, resets};
}

ClaudeUsageReading::Window week(double used, OptionalTime resets = std::nullopt) {
    return {"10080", L("Woche"), used, resets};
}

// The sample reply carries .123456 s; QDateTime holds milliseconds, which leaves 123.
const QDateTime resetAt = QDateTime(QDate(2025, 5, 1), QTime(14, 30, 0, 123), Qt::UTC);

}  // namespace

class ClaudeUsageReplyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windows_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Windows>("expected");
        QTest::newRow("both, fraction and whole number")
            << QByteArray(R"({"five_hour":{"utilization":37.5,"resets_at":"2025-05-01T14:30:00.123456+00:00"},)"
                          R"("seven_day":{"utilization":12}})")
            << Windows{fiveHour(37.5, resetAt), week(12)};
        QTest::newRow("only the week") << QByteArray(R"({"seven_day":{"utilization":80}})") << Windows{week(80)};
        QTest::newRow("order follows the windows, not the keys")
            << QByteArray(R"({"seven_day":{"utilization":2},"five_hour":{"utilization":1}})")
            << Windows{fiveHour(1), week(2)};
        QTest::newRow("empty object") << QByteArray("{}") << Windows{};
        // Without a number for the use, a window is left out even if its reset time is good.
        QTest::newRow("no utilization") << QByteArray(R"({"five_hour":{"resets_at":"2025-05-01T14:30:00Z"}})")
                                        << Windows{};
        QTest::newRow("utilization as text") << QByteArray(R"({"five_hour":{"utilization":"37"}})") << Windows{};
        QTest::newRow("utilization null") << QByteArray(R"({"seven_day":{"utilization":null}})") << Windows{};
        QTest::newRow("window not an object") << QByteArray(R"({"five_hour":37})") << Windows{};
        QTest::newRow("over 100 and negative kept as sent")
            << QByteArray(R"({"five_hour":{"utilization":104.5},"seven_day":{"utilization":-1}})")
            << Windows{fiveHour(104.5), week(-1)};
        QTest::newRow("other keys ignored")
            << QByteArray(R"({"seven_day_opus":{"utilization":5},"five_hour":{"utilization":3,"x":1}})")
            << Windows{fiveHour(3)};
    }

    void windows() {
        QFETCH(QByteArray, reply);
        QFETCH(Windows, expected);
        QCOMPARE(ClaudeUsageReply::windows(object(reply)), expected);
    }

    void resetTime_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<OptionalTime>("expected");
        const QDateTime whole(QDate(2025, 5, 1), QTime(14, 30), Qt::UTC);
        QTest::newRow("fraction") << QJsonValue("2025-05-01T14:30:00.5Z") << OptionalTime(whole.addMSecs(500));
        QTest::newRow("no fraction") << QJsonValue("2025-05-01T14:30:00Z") << OptionalTime(whole);
        // 16:30 at two hours ahead of UTC is 14:30 UTC. QDateTime compares the instants, not the
        // zones.
        QTest::newRow("zone offset") << QJsonValue("2025-05-01T16:30:00+02:00") << OptionalTime(whole);
        // These are the Unix seconds of the same 14:30 UTC, yet a number gives no result.
        QTest::newRow("number") << QJsonValue(1746109800) << OptionalTime();
        QTest::newRow("not a date") << QJsonValue("morgen") << OptionalTime();
        // Without a zone the instant would depend on the local setting of the machine, so there is
        // no result.
        QTest::newRow("no zone") << QJsonValue("2025-05-01T14:30:00") << OptionalTime();
        QTest::newRow("null") << QJsonValue() << OptionalTime();
    }

    void resetTime() {
        QFETCH(QJsonValue, value);
        QFETCH(OptionalTime, expected);
        QCOMPARE(ClaudeUsageReply::resetTime(value), expected);
    }

    void summary_data() {
        QTest::addColumn<Windows>("windows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two windows") << Windows{fiveHour(37.5), week(12)} << "300=37% 10080=12%";
        QTest::newRow("cut, not rounded") << Windows{week(99.99)} << "10080=99%";
        // Cutting -0.4 gives zero, which has to print without a minus sign.
        QTest::newRow("small negative") << Windows{fiveHour(-0.4)} << "300=0%";
        // 1e20 is above the qint64 limit of about 9.2e18, so the whole part cannot go through such
        // an integer. A double holds 1e20 exactly, which is why all its digits can be compared.
        QTest::newRow("beyond 64 bits") << Windows{fiveHour(1e20)} << "300=100000000000000000000%";
        QTest::newRow("none") << Windows{} << "";
    }

    void summary() {
        QFETCH(Windows, windows);
        QFETCH(QString, expected);
        QCOMPARE(ClaudeUsageReply::summary(windows), expected);
    }
};

KELTO_TEST(ClaudeUsageReplyTest)
#include "ClaudeUsageReplyTest.moc"
