/*
 * Checks how typed text becomes a timer length in minutes. One table pairs each input with an
 * optional result, and a single slot parses the text and compares. Accepted input is either plain
 * minutes or hours and minutes around one colon, with a total from 1 to 720; anything else must
 * yield an empty optional.
 */
#include "model/timer/TimerDuration.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <optional>

using namespace kelto;

class TimerDurationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesMinutesOrHoursAndMinutes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("minutes");
        // Rows need a value of the column's exact type, so rejected inputs share this empty
        // optional and accepted ones wrap their number.
        const std::optional<int> none;
        QTest::newRow("minutes") << "97" << std::optional<int>(97);
        QTest::newRow("hours and minutes") << "1:37" << std::optional<int>(97);
        QTest::newRow("leading zeros") << "0090" << std::optional<int>(90);
        // Whitespace is dropped only at the ends; the rows with a blank inside are rejected.
        QTest::newRow("blanks and line breaks around") << " \t45 \n" << std::optional<int>(45);
        QTest::newRow("no hours") << "0:30" << std::optional<int>(30);
        QTest::newRow("one-digit minutes") << "1:5" << std::optional<int>(65);
        QTest::newRow("zero-padded both") << "00:05" << std::optional<int>(5);
        QTest::newRow("twelve hours") << "12:00" << std::optional<int>(720);
        QTest::newRow("most minutes") << "720" << std::optional<int>(720);
        QTest::newRow("least") << "1" << std::optional<int>(1);
        QTest::newRow("zero") << "0" << none;
        QTest::newRow("above twelve hours") << "721" << none;
        QTest::newRow("zero as H:MM") << "0:00" << none;
        // 12 * 60 + 1 = 721, so the upper limit applies to the total, not just to the hours.
        QTest::newRow("a minute past twelve hours") << "12:01" << none;
        QTest::newRow("thirteen hours") << "13:00" << none;
        // Minutes after a colon stop at 59, although 1:60 would total an allowed 120.
        QTest::newRow("sixty minutes") << "1:60" << none;
        QTest::newRow("decimal point") << "1.5" << none;
        QTest::newRow("German decimal comma") << "1,5" << none;
        QTest::newRow("sign") << "-5" << none;
        QTest::newRow("plus sign") << "+5" << none;
        QTest::newRow("blank inside") << "4 5" << none;
        QTest::newRow("blank beside the colon") << "1: 30" << none;
        QTest::newRow("three pieces") << "1:30:00" << none;
        QTest::newRow("nothing after the colon") << "1:" << none;
        QTest::newRow("nothing before the colon") << ":30" << none;
        QTest::newRow("colon alone") << ":" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blanks only") << "   " << none;
        // Twenty digits overflow a 64-bit integer, and the result must be empty, not a wrapped
        // number.
        QTest::newRow("too large for 64 bits") << "99999999999999999999" << none;
        QTest::newRow("huge hours") << "99999999999999999999:00" << none;
        // Qt's QChar::isDigit also accepts digits of other scripts, so this row and the next hold
        // the parser to ASCII digits.
        QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\x99\xef\xbc\x97") << none;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\xd9\xa9\xd9\xa7") << none;
        QTest::newRow("unit letters") << "90m" << none;
    }
    void parsesMinutesOrHoursAndMinutes() {
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, minutes);
        QCOMPARE(TimerDuration::parse(typed), minutes);
    }
};

KELTO_TEST(TimerDurationTest)
#include "TimerDurationTest.moc"
