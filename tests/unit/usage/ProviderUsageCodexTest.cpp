/*
 * Checks how ProviderUsageReader::codex turns session logs below a temporary home into one status
 * card. The helpers at the top build the JSON from the inside out: window() gives one limit,
 * record() wraps limits into a log line, and writeSession() stores lines with a chosen
 * modification time. codexWith() does all of this for the common case of one signed-in home with
 * one file, and tests that need several files or no login build the home themselves. The reader
 * gets a ManualClock set to the same `now` as the records, so ages and resets are exact. Where no
 * catalogue is installed, the expected texts are the German source texts.
 */
#include "core/Clock.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "model/usage/ProviderUsageReader.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

// Drops the milliseconds, because window() writes resets as whole epoch seconds. A reset derived
// from this time therefore comes back from the JSON unchanged and can be compared directly.
QDateTime codexCurrentSecond() {
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
}

// An absent optional leaves its member out instead of writing null, so window(42, 300,
// std::nullopt) gives {"used_percent":42,"window_minutes":300}. The result is a bare object, and
// the caller puts the "primary" or "secondary" key in front.
QByteArray window(double used, std::optional<double> minutes, std::optional<QDateTime> resets) {
    QByteArray json = "{\"used_percent\":" + QByteArray::number(used);
    if (minutes)
        json += ",\"window_minutes\":" + QByteArray::number(*minutes);
    if (resets)
        json += ",\"resets_at\":" + QByteArray::number(resets->toSecsSinceEpoch());
    return json + '}';
}

// A token-count line as Codex writes it; `rateLimits` is the object's inside.
QByteArray record(const std::optional<QDateTime>& time, const QByteArray& rateLimits) {
    QByteArray line = "{";
    // Without a time the member is missing altogether, which the "no timestamp: stale" row depends
    // on.
    if (time)
        line += "\"timestamp\":\"" + time->toString(Qt::ISODateWithMs).toUtf8() + "\",";
    // The line ends in a newline, so further lines can be appended directly to form a longer log.
    return line + "\"type\":\"event_msg\",\"payload\":{\"type\":\"token_count\",\"rate_limits\":{" + rateLimits +
           "}}}\n";
}

// Stores `lines` as a session file of the given age. QVERIFY leaves only this helper when it
// fails: the test is marked as failed, but the caller still runs on.
void writeSession(const TestHome& home, const QString& name, const QByteArray& lines, const QDateTime& modified) {
    const QString relative = QStringLiteral(".codex/sessions/2026/12/16/") + name;
    home.writeFile(relative, lines);
    // The time is set after the content, since writing would move it to the present again. QFile
    // needs an open file for setFileTime, and ReadWrite opens it without emptying it.
    QFile file(home.path(relative));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Reads the card for a home whose single session file was modified one minute before `now`. The
// auth.json stands for a login; installedToolWithoutLoginAsksToSignIn leaves it out to get the
// sign-in card. The home lasts until the function returns, so callers can look at the card but no
// longer at the files.
std::optional<ProviderStatus> codexWith(const QByteArray& lines, const QDateTime& now) {
    TestHome home;
    home.writeFile(".codex/auth.json", "{}");
    writeSession(home, "rollout-a.jsonl", lines, now.addSecs(-60));
    ManualClock clock(now);
    return ProviderUsageReader::codex(home.sessionFiles(), clock);
}

}  // namespace

class ProviderUsageCodexTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:
    // Back to the source texts, which the other tests read.
    void cleanup() { m_language.remove(); }

    // The day and time of a reset read in the language of the text around
    // them; a reset today is only its time.
    void resetTimesReadInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QString>("detail");
        // The test's fixed day is a Wednesday, so one day ahead has to read "Do." in German and
        // "Thu" in English.
        QTest::newRow("German, today") << "de" << 0 << "5 Stunden · bis 14:25";
        QTest::newRow("German, tomorrow") << "de" << 1 << "5 Stunden · bis Do. 14:25";
        QTest::newRow("English, today") << "en" << 0 << "5 hours · until 14:25";
        QTest::newRow("English, tomorrow") << "en" << 1 << "5 hours · until Thu 14:25";
    }

    void resetTimesReadInTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(int, daysAhead);
        QFETCH(QString, detail);
        // install() has to return the requested language. Otherwise the texts below would be
        // compared against a language that was not put in place.
        QCOMPARE(m_language.install({language}), language);
        // Both times are local, because the card shows wall-clock time. The reset travels through
        // the JSON as epoch seconds and still reads 14:25 in whatever zone the test runs.
        const QDateTime now(QDate(2026, 12, 16), QTime(10, 0));  // a Wednesday
        const QDateTime resets(QDate(2026, 12, 16).addDays(daysAhead), QTime(14, 25));
        const std::optional<ProviderStatus> card =
            codexWith(record(now, "\"primary\":" + window(42, 300, resets)), now);
        QVERIFY(card);
        QCOMPARE(card->detail, detail);
    }

    // The card's own words, and its percentages, read in the interface
    // language too.
    void headlinesReadInTheInterfaceLanguage() {
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        const QDateTime now = codexCurrentSecond();
        QCOMPARE(codexWith(record(now, "\"credits\":{\"unlimited\":true}"), now)->headline, QStringLiteral("free"));
        // The only window was reset ten seconds ago, so its 95 percent no longer count. English
        // writes "0%" without the blank of the German "0 %".
        QCOMPARE(codexWith(record(now.addSecs(-60), "\"primary\":" + window(95, 300, now.addSecs(-10))), now)->headline,
                 QStringLiteral("0%"));  // every window has been reset
        // This home has no auth.json, and the fake tool makes codex look installed. The sign-in
        // texts then take the place of the 5 percent in the session file.
        TestHome home;
        writeSession(home, "a.jsonl", record(now, "\"primary\":" + window(5, 300, std::nullopt)), now);
        test::FakeTool tool(QStringLiteral("codex"));
        ManualClock clock(now);
        const std::optional<ProviderStatus> card = ProviderUsageReader::codex(home.sessionFiles(), clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("sign in"));
        QCOMPARE(card->detail, QStringLiteral("not signed in"));
    }

    // The primary window leads with 42 against 12.5 percent and supplies headline, fraction and
    // reset time. The other window is appended to the detail with its rounded share, 12.5 becoming
    // "13 %".
    void liveWindows() {
        const QDateTime now = codexCurrentSecond();
        const QDateTime primaryReset = now.addSecs(3600);
        const std::optional<ProviderStatus> card = codexWith(
            record(now.addSecs(-60), "\"primary\":" + window(42, 300, primaryReset) + ",\"secondary\":" +
                                         window(12.5, 10080, now.addDays(4))),
            now);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("42 %"));
        QCOMPARE(card->fraction, 0.42);
        // The reset text is taken from resetText(), since it depends on the hour at which the test
        // runs and on whether the reset falls on the next day.
        QCOMPARE(card->detail, QStringLiteral("5 Stunden · bis ") + ProviderUsageReader::resetText(primaryReset, now) +
                                   QStringLiteral(" · 7 Tage 13 %"));
        QVERIFY(!card->blocked);
        QVERIFY(!card->stale);
        QCOMPARE(card->windows.size(), 2);
        // A window's id is its length in minutes. Its label uses the short name and the detail the
        // long one, so 10080 minutes are "Woche" here but "7 Tage" above.
        QCOMPARE(card->windows[0].id, QStringLiteral("300"));
        QCOMPARE(card->windows[0].label, QStringLiteral("5 h"));
        QCOMPARE(card->windows[1].id, QStringLiteral("10080"));
        QCOMPARE(card->windows[1].headline, QStringLiteral("13 %"));
        QCOMPARE(card->windows[1].label, QStringLiteral("Woche"));
    }

    void cardForms_data() {
        QTest::addColumn<QByteArray>("rateLimits");
        QTest::addColumn<qint64>("recordAge");  // seconds; negative = no timestamp
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detailStart");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("stale");
        // The rows are built slightly before cardForms() takes its own `now`. Half an hour ahead
        // and ten seconds back leave enough room for that gap not to change which side of `now` a
        // reset is on.
        const QDateTime soon = codexCurrentSecond().addSecs(1800);
        const QDateTime passed = codexCurrentSecond().addSecs(-10);
        QTest::newRow("secondary leads") << "\"primary\":" + window(30, 300, soon) +
                                                ",\"secondary\":" + window(90, 10080, soon)
                                         << qint64(60) << "90 %"
                                         << "7 Tage · bis " << false << false;
        // From 100 percent on the card is blocked, the headline is a word instead of a number, and
        // the reset is announced with "frei ab" instead of "bis".
        QTest::newRow("full") << "\"primary\":" + window(100, 300, soon) << qint64(60) << "voll"
                              << "5 Stunden · frei ab " << true << false;
        QTest::newRow("above full") << "\"primary\":" + window(120, 300, soon) << qint64(60) << "voll"
                                    << "5 Stunden · frei ab " << true << false;
        // 99.6 rounds to 100 for display, but blocking looks at the unrounded value, so the card
        // stays open.
        QTest::newRow("almost full") << "\"primary\":" + window(99.6, 300, soon) << qint64(60) << "100 %"
                                     << "5 Stunden · bis " << false << false;
        // Equal shares leave the primary window in front. Neither window gives its length here,
        // and the names show what is assumed: five hours for the primary, seven days for the
        // secondary.
        QTest::newRow("equal: primary first") << "\"primary\":" + window(50, std::nullopt, std::nullopt) +
                                                     ",\"secondary\":" + window(50, std::nullopt, std::nullopt)
                                              << qint64(60) << "50 %" << "5 Stunden · 7 Tage 50 %" << false << false;
        // Two windows of the same length would carry the same name, so the detail mentions just
        // the leading one.
        QTest::newRow("same lengths: no second") << "\"primary\":" + window(20, 300, std::nullopt) +
                                                        ",\"secondary\":" + window(10, 300, std::nullopt)
                                                 << qint64(60) << "20 %" << "5 Stunden" << false << false;
        // A window whose reset has passed counts as zero, so 40 percent beats the former 95.
        QTest::newRow("primary passed") << "\"primary\":" + window(95, 300, passed) + ",\"secondary\":" +
                                               window(40, 10080, soon)
                                        << qint64(60) << "40 %" << "7 Tage · bis " << false << false;
        QTest::newRow("all passed") << "\"primary\":" + window(95, 300, passed) +
                                           ",\"secondary\":" + window(40, 10080, passed)
                                    << qint64(60) << "0 %"
                                    << "5 Stunden zurückgesetzt" << false << false;
        // A record is stale once it is older than its window: 300 minutes are 18000 seconds, so
        // 18001 is stale and 18000 in the next row is not.
        QTest::newRow("stale after the window") << "\"primary\":" + window(10, 300, std::nullopt) << qint64(18001)
                                                << "10 %" << "5 Stunden" << false << true;
        QTest::newRow("not stale at the window") << "\"primary\":" + window(10, 300, std::nullopt) << qint64(18000)
                                                 << "10 %" << "5 Stunden" << false << false;
        QTest::newRow("no timestamp: stale") << "\"primary\":" + window(10, 300, std::nullopt) << qint64(-1) << "10 %"
                                             << "5 Stunden" << false << true;
        // A percentage given as text is not converted. The window drops out, and the card reports
        // no usage data.
        QTest::newRow("percent as text") << QByteArray("\"primary\":{\"used_percent\":\"42\"}") << qint64(60) << "—"
                                         << "keine Nutzungsdaten" << false << false;
        QTest::newRow("unlimited credits") << QByteArray("\"credits\":{\"unlimited\":true}") << qint64(60) << "frei"
                                           << "kein Fensterlimit" << false << false;
        QTest::newRow("limited credits") << QByteArray("\"credits\":{\"unlimited\":false}") << qint64(60) << "—"
                                         << "keine Nutzungsdaten" << false << false;
    }

    void cardForms() {
        QFETCH(QByteArray, rateLimits);
        QFETCH(qint64, recordAge);
        const QDateTime now = codexCurrentSecond();
        const std::optional<QDateTime> time =
            recordAge < 0 ? std::nullopt : std::optional<QDateTime>(now.addSecs(-recordAge));
        const std::optional<ProviderStatus> card = codexWith(record(time, rateLimits), now);
        QVERIFY(card);
        QTEST(card->headline, "headline");
        // A detail ending in a blank continues with a reset time; others are whole.
        QFETCH(QString, detailStart);
        if (detailStart.endsWith(u' '))
            QVERIFY2(card->detail.startsWith(detailStart), qPrintable(card->detail));
        else
            QCOMPARE(card->detail, detailStart);
        QTEST(card->blocked, "blocked");
        QTEST(card->stale, "stale");
        // Only the "all passed" row has this headline. Both windows must still be listed, and the
        // first must show zero instead of its old 95 percent.
        if (card->headline == QLatin1String("0 %")) {
            QCOMPARE(card->windows.size(), 2);
            QCOMPARE(card->windows[0].headline, QStringLiteral("0 %"));
        }
    }

    // A credits-only record does not end the search. The windows in a file nine minutes older
    // still win; the credits alone would have given "frei".
    void windowsWinOverNewerCredits() {
        TestHome home;
        home.writeFile(".codex/auth.json", "{}");
        const QDateTime now = codexCurrentSecond();
        writeSession(home, "older.jsonl",
                     record(now.addSecs(-600), "\"primary\":" + window(33, std::nullopt, std::nullopt)),
                     now.addSecs(-600));
        // The newest file ends with a credits-only record, a cut line and a non-object.
        writeSession(home, "newer.jsonl",
                     record(now, "\"credits\":{\"unlimited\":true}") + "[\"rate_limits\"]\n{\"rate_limits\": {",
                     now.addSecs(-60));
        ManualClock clock(now);
        const std::optional<ProviderStatus> card = ProviderUsageReader::codex(home.sessionFiles(), clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("33 %"));
    }

    void whereNothingIsRead() {
        const QDateTime now = codexCurrentSecond();
        ManualClock clock(now);
        {
            TestHome home;  // no sessions folder: no card, even signed in
            home.writeFile(".codex/auth.json", "{}");
            QVERIFY(!ProviderUsageReader::codex(home.sessionFiles(), clock));
        }
        {
            TestHome home;  // only old files, or records beyond the 14 newest files
            home.writeFile(".codex/auth.json", "{}");
            // 691201 seconds are eight days and one second. Both this file and "fifteenth.jsonl"
            // hold 5 percent, so reading either would change the headline.
            writeSession(home, "old.jsonl", record(now, "\"primary\":" + window(5, 300, std::nullopt)),
                         now.addSecs(-691201));
            // These files are 0 to 13 seconds old and hold no limits. They take up the 14 newest
            // places, which pushes the file of 100 seconds to the fifteenth.
            for (int i = 0; i < 14; ++i)
                writeSession(home, QStringLiteral("new%1.jsonl").arg(i), "{}\n", now.addSecs(-i));
            writeSession(home, "fifteenth.jsonl", record(now, "\"primary\":" + window(5, 300, std::nullopt)),
                         now.addSecs(-100));
            const std::optional<ProviderStatus> card = ProviderUsageReader::codex(home.sessionFiles(), clock);
            // The sessions folder exists, so there is a card, but with a dash for its headline.
            QVERIFY(card);
            QCOMPARE(card->headline, QStringLiteral("—"));
        }
    }

    // The same home is read twice, and only the tool's presence differs. The first read has to
    // come before FakeTool is created, because from then on the missing login decides the card.
    void installedToolWithoutLoginAsksToSignIn() {
        TestHome home;
        const QDateTime now = codexCurrentSecond();
        writeSession(home, "a.jsonl", record(now, "\"primary\":" + window(5, 300, std::nullopt)), now);
        ManualClock clock(now);
        QCOMPARE(ProviderUsageReader::codex(home.sessionFiles(), clock)->headline,
                 QStringLiteral("5 %"));  // no tool: files are read
        test::FakeTool tool(QStringLiteral("codex"));
        const std::optional<ProviderStatus> card = ProviderUsageReader::codex(home.sessionFiles(), clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("anmelden"));
        QVERIFY(card->signIn);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
KELTO_TEST(ProviderUsageCodexTest)
#include "ProviderUsageCodexTest.moc"
