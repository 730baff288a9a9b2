/*
 * Checks how ProviderUsageReader builds the Claude usage card from its possible sources: a fetched
 * reading, the local session files, or the outcome of a failed attempt. claudeStatus() formats a
 * reading, claude() estimates usage from token counts and recorded limits in the files, and
 * claudeCard() chooses between them. The tests write transcripts into a temporary home, set their
 * modification times and pass in a manual clock, so window edges can be hit to the second. A memo
 * carries lines already read from one claude() call to the next. Expected texts are the German
 * source texts, except in the test that installs a language.
 */
#include "core/Clock.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "model/usage/ProviderUsageReader.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

// Whole seconds, so file times and line times compare exactly.
QDateTime currentSecond() {
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
}

// Converting to UTC first makes the text end in "Z", so the instant does not depend on the time
// zone of the machine.
QByteArray isoTime(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs).toUtf8();
}

// One complete JSON line with its line break, so results can be joined into a file. Input, output
// and cache creation count towards the estimate; cacheRead is written to show that it does not.
QByteArray usageLine(const QDateTime& time, qint64 input, qint64 output, qint64 cacheCreation, qint64 cacheRead = 0) {
    return "{\"type\":\"assistant\",\"timestamp\":\"" + isoTime(time) +
           "\",\"message\":{\"role\":\"assistant\",\"content\":[{\"type\":\"text\",\"text\":\"ok\"}],"
           "\"usage\":{\"input_tokens\":" + QByteArray::number(input) + ",\"output_tokens\":" +
           QByteArray::number(output) + ",\"cache_creation_input_tokens\":" + QByteArray::number(cacheCreation) +
           ",\"cache_read_input_tokens\":" + QByteArray::number(cacheRead) + "}}}\n";
}

// Carries no token usage, so it affects the card through its status and reset time alone.
QByteArray rejectedLine(const QDateTime& time, const QDateTime& resets) {
    return "{\"timestamp\":\"" + isoTime(time) + "\",\"quotaLimits\":{\"status\":\"rejected\",\"resetsAt\":\"" +
           isoTime(resets) + "\"}}\n";
}

// A session file below ~/.claude/projects, last changed at `modified`.
void writeTranscript(const TestHome& home, const QString& name, const QByteArray& lines, const QDateTime& modified) {
    const QString relative = QStringLiteral(".claude/projects/-home-me-work/") + name;
    home.writeFile(relative, lines);
    // The time is set after the contents, since writing would move it again. setFileTime() needs
    // an open file, and ReadWrite opens it without truncating what was just written.
    QFile file(home.path(relative));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

ClaudeUsageReading reading(const QDateTime& fetched, QList<ClaudeUsageReading::Window> windows) {
    return ClaudeUsageReading{std::move(windows), fetched};
}

}  // namespace

class ProviderUsageClaudeTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:
    // Back to the source texts, which the other tests read.
    void cleanup() { m_language.remove(); }

    void readingLeadsWithTheFullestWindow() {
        // A fixed date instead of currentSecond(), because the expected detail contains a weekday:
        // three days after this Wednesday is "Sa.".
        const QDateTime now(QDate(2026, 12, 16), QTime(10, 0));  // a Wednesday
        ManualClock clock(now);
        const QDateTime weekly = now.addDays(3);
        // The fuller window stands second, so a card that simply took the first one would show 42
        // % and fail.
        const ProviderStatus card = ProviderUsageReader::claudeStatus(
            reading(now, {{"300", "5 h", 42, now.addSecs(3600)}, {"10080", "Woche", 60, weekly}}), clock);
        QCOMPARE(card.id, QStringLiteral("claude"));
        QCOMPARE(card.headline, QStringLiteral("60 %"));
        QCOMPARE(card.fraction, 0.6);
        QVERIFY(!card.blocked);
        // A reset days away names its day, not only a time that reads as today's.
        QCOMPARE(card.detail, QStringLiteral("Woche · bis Sa. 10:00"));
        QCOMPARE(card.windows.size(), 2);
    }

    void readingForms_data() {
        QTest::addColumn<double>("used");
        QTest::addColumn<qint64>("resetsIn");  // seconds; 0 = no reset time; negative = passed
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("detailStart");
        QTest::addColumn<bool>("stale");
        // At 100 % the headline becomes a word and the card is blocked. Just the start of the
        // detail is given, since the time after it depends on when the test runs.
        QTest::newRow("full with reset") << 100.0 << qint64(600) << qint64(0) << "voll" << true << "5 h · frei ab "
                                         << false;
        // Once the reset time has passed, the 80 % belong to a finished window and the card reads
        // 0 %.
        QTest::newRow("reset passed") << 80.0 << qint64(-1) << qint64(0) << "0 %" << false << "5 h" << false;
        // Covers two edges at once: 37.5 is rounded up to 38 %, and an age of exactly 900 s is not
        // yet stale. The next row is one second older and is.
        QTest::newRow("no reset time") << 37.5 << qint64(0) << qint64(900) << "38 %" << false << "5 h" << false;
        QTest::newRow("stale after 900 s") << 10.0 << qint64(0) << qint64(901) << "10 %" << false << "5 h" << true;
    }

    void readingForms() {
        QFETCH(double, used);
        QFETCH(qint64, resetsIn);
        QFETCH(qint64, age);
        const QDateTime now = currentSecond();
        ManualClock clock(now);
        std::optional<QDateTime> resets;
        // Zero leaves the optional empty, which is different from a reset time equal to now.
        if (resetsIn != 0)
            resets = now.addSecs(resetsIn);
        const ProviderStatus card =
            ProviderUsageReader::claudeStatus(reading(now.addSecs(-age), {{"300", "5 h", used, resets}}), clock);
        QTEST(card.headline, "headline");
        QTEST(card.blocked, "blocked");
        // Fetched by hand because QTEST compares for equality, while this column holds a prefix.
        QFETCH(QString, detailStart);
        QVERIFY2(card.detail.startsWith(detailStart), qPrintable(card.detail));
        QTEST(card.stale, "stale");
        // The window inside the card is cleared too, not just the headline: its share drops to
        // zero and the old reset time is removed.
        if (resetsIn < 0) {
            QCOMPARE(card.windows.first().fraction, 0.0);
            QVERIFY(!card.windows.first().resets);
        }
    }

    void readingWithoutWindows() {
        ManualClock clock(currentSecond());
        const ProviderStatus card = ProviderUsageReader::claudeStatus(reading(clock.now(), {}), clock);
        QCOMPARE(card.headline, QStringLiteral("—"));
        QVERIFY(card.detail.isEmpty());
        // Unknown usage is an absent fraction, not 0.0, which would claim that nothing was used.
        QVERIFY(!card.fraction);
    }

    void estimateCountsTheLastFiveHours() {
        TestHome home;
        ProviderUsageReader::ClaudeLinesMemo memo;
        const QDateTime now = currentSecond();
        ManualClock clock(now);
        // Counted are 100000 + 50000 + 25000 from the hour-old line and 50000 + 25000 from the
        // newest, 250000 in all, a quarter of the budget. The cut line is not valid JSON; it is
        // skipped without losing the line after it.
        const QByteArray lines = usageLine(now.addSecs(-6 * 3600), 1000000, 0, 0) +                 // before the window
                                 usageLine(now.addSecs(-3600), 100000, 50000, 25000, 999999) +  // cache reads not counted
                                 "{\"timestamp\":\"" + isoTime(now) +
                                 "\",\"message\":{\"usage\":{\"input_tokens\":7000\n" +  // cut
                                 usageLine(now.addSecs(-60), 50000, 25000, 0);
        writeTranscript(home, "a.jsonl", lines, now.addSecs(-600));
        // The line itself is recent, but the file was last changed seven hours ago, so it is
        // passed over by its modification time. Its 7000000 tokens would otherwise swamp the
        // result.
        writeTranscript(home, "old.jsonl", usageLine(now.addSecs(-60), 7000000, 0, 0), now.addSecs(-7 * 3600));
        const std::optional<ProviderStatus> card = ProviderUsageReader::claude(1000000, home.sessionFiles(), memo, clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("250k"));
        QCOMPARE(card->fraction, 0.25);
        QCOMPARE(card->detail, QStringLiteral("von 1.0M in 5 Stunden"));

        // Later rounds: lines read before count by the moved window, a new
        // file counts, and a file that grew is read again even when its
        // modification time was kept.
        clock.setNow(now.addSecs(16200));  // the hour-old line leaves the window
        QCOMPARE(ProviderUsageReader::claude(1000000, home.sessionFiles(), memo, clock)->headline, QStringLiteral("75k"));
        writeTranscript(home, "b.jsonl", usageLine(clock.now().addSecs(-60), 5000, 0, 0), clock.now());
        QCOMPARE(ProviderUsageReader::claude(1000000, home.sessionFiles(), memo, clock)->headline, QStringLiteral("80k"));
        // The added 20000 tokens raise 80k to 100k. The modification time is the same as before,
        // so a memo that relied on it alone would still give 80k.
        writeTranscript(home, "a.jsonl", lines + usageLine(clock.now().addSecs(-30), 20000, 0, 0), now.addSecs(-600));
        QCOMPARE(ProviderUsageReader::claude(1000000, home.sessionFiles(), memo, clock)->headline, QStringLiteral("100k"));
    }

    void estimateForms_data() {
        QTest::addColumn<qint64>("tokens");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<std::optional<double>>("fraction");
        QTest::newRow("nothing, no budget") << qint64(0) << qint64(0) << "0" << "in 5 Stunden nichts verbraucht"
                                            << std::optional<double>();
        // Thousands are cut and not rounded: 1500 reads "1k". With a budget of zero there is
        // nothing to measure against, so the fraction stays empty.
        QTest::newRow("some, no budget") << qint64(1500) << qint64(0) << "1k" << "in 5 Stunden · kein Limit hinterlegt"
                                         << std::optional<double>();
        // The share would be 1.5 and is capped at 1.0, while the headline keeps the real amount.
        QTest::newRow("over budget") << qint64(1500000) << qint64(1000000) << "1.5M" << "von 1.0M in 5 Stunden"
                                     << std::optional<double>(1.0);
    }

    void estimateForms() {
        QFETCH(qint64, tokens);
        QFETCH(qint64, budget);
        TestHome home;
        ProviderUsageReader::ClaudeLinesMemo memo;
        const QDateTime now = currentSecond();
        ManualClock clock(now);
        // Zero tokens still get a file with an empty JSON object, so the row tests a session
        // without usage and not a home without sessions.
        writeTranscript(home, "a.jsonl", tokens ? usageLine(now.addSecs(-60), tokens, 0, 0) : QByteArray("{}\n"), now);
        const std::optional<ProviderStatus> card = ProviderUsageReader::claude(budget, home.sessionFiles(), memo, clock);
        QVERIFY(card);
        QTEST(card->headline, "headline");
        QTEST(card->detail, "detail");
        QTEST(card->fraction, "fraction");
    }

    void recordedLimitWinsWithItsLatestReset() {
        TestHome home;
        ProviderUsageReader::ClaudeLinesMemo memo;
        const QDateTime now = currentSecond();
        ManualClock clock(now);
        const QDateTime later = now.addSecs(7200);
        // Of the three resets, in one hour, in two hours and a second ago, the one in two hours
        // must win. The passed one is written last, so taking the last line of the file would
        // fail.
        writeTranscript(home, "a.jsonl",
                     rejectedLine(now.addSecs(-8 * 3600), now.addSecs(3600)) +  // old line, future reset: counts
                         rejectedLine(now.addSecs(-60), later) + rejectedLine(now.addSecs(-60), now.addSecs(-1)) +
                         usageLine(now.addSecs(-60), 10, 0, 0),
                     now);
        const std::optional<ProviderStatus> card = ProviderUsageReader::claude(0, home.sessionFiles(), memo, clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("voll"));
        QVERIFY(card->blocked);
        // The budget is zero here, which gives an estimate no fraction; the recorded limit sets a
        // full one regardless.
        QCOMPARE(card->fraction, 1.0);
        // The expected time comes from resetText() itself, because its wording can change with the
        // time of day at which the test runs.
        QCOMPARE(card->detail,
                 QStringLiteral("Limit erreicht · frei ab ") + ProviderUsageReader::resetText(later, now));
    }

    void onlyTheNewestFilesAreRead() {
        TestHome home;
        ProviderUsageReader::ClaudeLinesMemo memo;
        const QDateTime now = currentSecond();
        ManualClock clock(now);
        // 30 recent files of 1000 tokens each: only the 24 newest count.
        for (int i = 0; i < 30; ++i)
            writeTranscript(home, QStringLiteral("s%1.jsonl").arg(i), usageLine(now.addSecs(-60), 1000, 0, 0),
                         now.addSecs(-i * 10));
        // An upper-case extension is no session file.
        writeTranscript(home, "upper.JSONL", usageLine(now.addSecs(-60), 900000, 0, 0), now);
        const std::optional<ProviderStatus> card = ProviderUsageReader::claude(0, home.sessionFiles(), memo, clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("24k"));
    }

    void tailDropsTheCutFirstLine() {
        TestHome home;
        const QByteArray line = QByteArray(99, 'x') + '\n';  // 100 bytes
        // 5242 lines of 100 bytes plus 88 make exactly 524288. A file of this size is returned
        // whole, with no first line dropped.
        home.writeFile("exact.jsonl", line.repeated(5242) + QByteArray(87, 'y') + '\n');  // 524288 bytes
        // Two bytes for the umlaut and 600000 for the lines. The last 524288 bytes of that begin
        // with 88 bytes of a broken line; without those, 524200 remain, which is whole lines.
        home.writeFile("long.jsonl", "ä" + line.repeated(6000));
        const std::optional<QByteArray> exact = ProviderUsageReader::tail(home.path("exact.jsonl"));
        QVERIFY(exact);
        QCOMPARE(exact->size(), 524288);
        const std::optional<QByteArray> longer = ProviderUsageReader::tail(home.path("long.jsonl"));
        QVERIFY(longer);
        QVERIFY(longer->startsWith(line));
        QCOMPARE(longer->size() % 100, 0);
        // A missing file gives an empty optional, which callers can tell from an empty text.
        QVERIFY(!ProviderUsageReader::tail(home.path("missing.jsonl")));
    }

    void tailReplacesCutCharacters() {
        TestHome home;
        // 0xC3 opens a two-byte UTF-8 character whose second byte is absent, as in a file read
        // while it is being written. The text must still come back, with the replacement character
        // at its end after decoding.
        home.writeFile("cut.jsonl", QByteArray("{\"a\":1}\n{\"b\":\"\xC3"));
        const std::optional<QByteArray> text = ProviderUsageReader::tail(home.path("cut.jsonl"));
        QVERIFY(text);
        QVERIFY(QString::fromUtf8(*text).endsWith(QChar::ReplacementCharacter));
    }

    void roundCardForms_data() {
        QTest::addColumn<bool>("withReading");
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<QString>("headline");  // empty: no card
        QTest::addColumn<QString>("detail");
        // The rows fix the precedence: signed out comes before a reading, a reading before a
        // problem, and a problem before the estimate from the files.
        QTest::newRow("signed out beats a reading") << true << true << "" << true << "anmelden" << "nicht angemeldet";
        QTest::newRow("signed out without anything") << false << false << "" << true << "anmelden"
                                                     << "nicht angemeldet";
        QTest::newRow("problem over the estimate") << false << true << "Anthropic nicht erreichbar" << false
                                                   << "nicht verbunden" << "Anthropic nicht erreichbar";
        // A problem alone makes no card. It takes a session folder, as in the row above, for the
        // problem to be shown.
        QTest::newRow("problem without the folder") << false << false << "Anthropic nicht erreichbar" << false << ""
                                                    << "";
        QTest::newRow("a reading shown despite a problem") << true << false << "Anthropic antwortet 500" << false
                                                           << "20 %" << "5 h";
        QTest::newRow("nothing at all") << false << false << "" << false << "" << "";
    }

    // The signed-out card asks to sign in in the interface language.
    void signedOutCardReadsInTheInterfaceLanguage() {
        // Has to come before claudeCard(), which puts the texts into the card. cleanup() removes
        // the language even if a check below fails and leaves the test early.
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        TestHome home;
        ManualClock clock(currentSecond());
        ClaudeUsageAttempt attempt;
        attempt.signedOut = true;
        ProviderUsageReader::ClaudeLinesMemo memo;
        const std::optional<ProviderStatus> card =
            ProviderUsageReader::claudeCard(attempt, 0, home.sessionFiles(), memo, clock);
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("sign in"));
        QCOMPARE(card->detail, QStringLiteral("not signed in"));
    }

    void roundCardForms() {
        QFETCH(bool, withReading);
        QFETCH(bool, withFolder);
        QFETCH(QString, problem);
        QFETCH(bool, signedOut);
        QFETCH(QString, headline);
        TestHome home;
        ProviderUsageReader::ClaudeLinesMemo memo;
        const QDateTime now = currentSecond();
        ManualClock clock(now);
        if (withFolder)
            writeTranscript(home, "a.jsonl", usageLine(now.addSecs(-60), 500, 0, 0), now);
        ClaudeUsageAttempt attempt;
        if (withReading)
            attempt.reading = reading(now, {{"300", "5 h", 20, std::nullopt}});
        // An empty column leaves the problem unset instead of setting it to an empty text.
        if (!problem.isEmpty())
            attempt.problem = problem;
        attempt.signedOut = signedOut;
        const std::optional<ProviderStatus> card =
            ProviderUsageReader::claudeCard(attempt, 0, home.sessionFiles(), memo, clock);
        // An empty headline column stands for "no card", so presence is compared first and the
        // function returns before the optional is dereferenced.
        QCOMPARE(bool(card), !headline.isEmpty());
        if (!card)
            return;
        QCOMPARE(card->headline, headline);
        QTEST(card->detail, "detail");
        QCOMPARE(card->signIn, signedOut);
        // These cards show no usage at all. For the signed-out row with a reading this means that
        // its 20 % must not leak into the card.
        if (headline == QLatin1String("nicht verbunden") || signedOut) {
            QVERIFY(!card->fraction);
            QVERIFY(card->windows.isEmpty());
        }
    }
};

KELTO_TEST(ProviderUsageClaudeTest)
#include "ProviderUsageClaudeTest.moc"
