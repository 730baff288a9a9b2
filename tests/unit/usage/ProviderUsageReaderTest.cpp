/*
 * Checks the building blocks of ProviderUsageReader that need no files: merging a usage document
 * into a card, choosing the leading window, reading dates, naming windows and shortening token
 * counts. For the merge, read() parses a JSON text, lays it over givenCard() and uses a clock
 * fixed at readerNow, so each result depends on the document alone. Most tests are tables whose
 * rows sit on either side of a limit. No catalogue is installed, so the expected texts are the
 * German source texts.
 */
#include "core/Clock.h"
#include "model/usage/ProviderUsageReader.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace kelto;

namespace {

// Now for every document below: 2027-01-15T08:00:00Z.
const QDateTime readerNow = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

// A typing error in a test's JSON stops the program through qFatal. Otherwise it would pass as an
// empty object and look like a document without windows.
QJsonObject document(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test document: %s", json.constData());
    return parsed.object();
}

// The card that exists before a document is merged in. Its values differ from what the documents
// supply, so a test can tell kept fields from replaced ones; the window "old" in particular must
// be gone after each merge.
ProviderStatus givenCard() {
    ProviderStatus card;
    card.id = QStringLiteral("mein-agent");
    card.label = QStringLiteral("Mein Agent");
    card.monogram = QStringLiteral("MA");
    card.accent = ProviderAccent::Neutral;
    card.headline = QStringLiteral("nicht verbunden");
    card.detail = QStringLiteral("keine Nutzung gemeldet");
    card.signIn = true;
    card.windows = {UsageWindow{QStringLiteral("old"), QStringLiteral("alt"), 0.5, QStringLiteral("50 %"), {}, false}};
    return card;
}

ProviderStatus read(const QByteArray& json, bool detailFromWindow = true) {
    ManualClock clock(readerNow);
    return ProviderUsageReader::usage(document(json), givenCard(), detailFromWindow, clock);
}

// Wraps the inside of one window object. Members placed in front of others have to bring their own
// comma.
QByteArray oneWindow(const QByteArray& members) {
    return "{\"windows\": [{" + members + "}]}";
}

}  // namespace

class ProviderUsageReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usedPercentBecomesShareAndHeadline_data() {
        QTest::addColumn<QByteArray>("usedPercent");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("blocked");
        // 42.5 is divided by 100 for the share and rounded to a whole number for the headline,
        // which gives 0.425 and "43 %".
        QTest::newRow("half rounds away from zero") << QByteArray("42.5") << 0.425 << "43 %" << false;
        QTest::newRow("below half rounds down") << QByteArray("42.49") << 0.4249 << "42 %" << false;
        QTest::newRow("integer") << QByteArray("7") << 0.07 << "7 %" << false;
        // The headline rounds up to 100, but "voll" and blocking need a real 100, so this window
        // stays open.
        QTest::newRow("just below full") << QByteArray("99.6") << 0.996 << "100 %" << false;
        QTest::newRow("full") << QByteArray("100") << 1.0 << "voll" << true;
        // Shares are limited to the range from 0 to 1: 150 becomes 1.0 here, and -5 in the next
        // row becomes 0.0.
        QTest::newRow("above full") << QByteArray("150") << 1.0 << "voll" << true;
        QTest::newRow("negative") << QByteArray("-5") << 0.0 << "0 %" << false;
    }
    void usedPercentBecomesShareAndHeadline() {
        QFETCH(QByteArray, usedPercent);
        QFETCH(double, fraction);
        QFETCH(QString, headline);
        QFETCH(bool, blocked);
        const ProviderStatus card = read(oneWindow("\"used_percent\": " + usedPercent));
        QCOMPARE(card.windows.size(), 1);
        const UsageWindow& window = card.windows.first();
        QCOMPARE(window.fraction, std::optional<double>(fraction));
        QCOMPARE(window.headline, headline);
        QCOMPARE(window.blocked, blocked);
        // With a single window the card has to repeat that window's share, headline and blocking.
        QCOMPARE(card.fraction, window.fraction);
        QCOMPARE(card.headline, headline);
        QCOMPARE(card.blocked, blocked);
    }

    void resetTimeDecidesWhetherTheWindowStartedAfresh_data() {
        QTest::addColumn<QByteArray>("resetsAt");
        QTest::addColumn<std::optional<QDateTime>>("resets");
        QTest::addColumn<QString>("headline");
        QTest::newRow("in the past") << QByteArray("\"2027-01-15T07:59:59Z\"") << std::optional<QDateTime>() << "0 %";
        // A reset at this very second counts as passed. The window then starts at zero, and its
        // reset time is dropped because it no longer lies ahead.
        QTest::newRow("exactly now") << QByteArray("1800000000") << std::optional<QDateTime>() << "0 %";
        QTest::newRow("in the future") << QByteArray("1800000060")
                                       << std::optional<QDateTime>(readerNow.addSecs(60)) << "voll";
        // An unreadable time is treated as no reset time at all, so the window keeps its 100
        // percent and stays blocked.
        QTest::newRow("unreadable") << QByteArray("\"tomorrow\"") << std::optional<QDateTime>() << "voll";
    }
    void resetTimeDecidesWhetherTheWindowStartedAfresh() {
        QFETCH(QByteArray, resetsAt);
        QFETCH(std::optional<QDateTime>, resets);
        QFETCH(QString, headline);
        // The window is full, so the headline tells the two outcomes apart: "voll" if the usage
        // still counts, "0 %" if the window has started afresh.
        const ProviderStatus card = read(oneWindow("\"used_percent\": 100, \"resets_at\": " + resetsAt));
        QCOMPARE(card.windows.first().resets, resets);
        QCOMPARE(card.windows.first().headline, headline);
        QCOMPARE(card.windows.first().blocked, headline == QLatin1String("voll"));
    }

    // The id is the position in the original array, counted before elements are dropped. Elements
    // 1 (a percentage as text) and 3 (no percentage) are skipped, so the remaining ids are 0 and 2
    // and not 0 and 1.
    void skippedElementsKeepTheirPositions() {
        const ProviderStatus card = read(
            R"({"windows": [{"used_percent": 10}, {"used_percent": "20"}, {"used_percent": 30}, {"label": "x"}]})");
        QCOMPARE(card.windows.size(), 2);
        QCOMPARE(card.windows[0].id, QStringLiteral("0"));
        QCOMPARE(card.windows[1].id, QStringLiteral("2"));
    }

    void windowsThatAreNotAllObjectsGiveNone_data() {
        QTest::addColumn<QByteArray>("json");
        // One element that is not an object discards the whole list, including the valid window
        // before it. This is stricter than for an object without a usable percentage, which is
        // merely skipped.
        QTest::newRow("an element is a number") << QByteArray(R"({"windows": [{"used_percent": 10}, 5]})");
        QTest::newRow("an object instead of an array") << QByteArray(R"({"windows": {"used_percent": 10}})");
        QTest::newRow("missing") << QByteArray(R"({"updated_at": 1800000000})");
        QTest::newRow("empty") << QByteArray(R"({"windows": []})");
    }
    void windowsThatAreNotAllObjectsGiveNone() {
        QFETCH(QByteArray, json);
        const ProviderStatus card = read(json);
        // Without windows the given headline, detail and sign-in flag stay, but the old windows
        // are still removed.
        ProviderStatus expected = givenCard();
        expected.windows.clear();
        QCOMPARE(card, expected);
    }

    void labels_data() {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << QByteArray() << "Limit";
        QTest::newRow("empty") << QByteArray(R"("label": "", )") << "Limit";
        QTest::newRow("not text") << QByteArray(R"("label": 7, )") << "Limit";
        // "WEEK" and "week" both become "Woche", so case does not matter. The last row shows that
        // blanks do: "week " is not recognised and is passed through unchanged.
        QTest::newRow("WEEK") << QByteArray(R"("label": "WEEK", )") << "Woche";
        QTest::newRow("week") << QByteArray(R"("label": "week", )") << "Woche";
        QTest::newRow("Woche") << QByteArray(R"("label": "Woche", )") << "Woche";
        QTest::newRow("other") << QByteArray(R"("label": "Monat", )") << "Monat";
        QTest::newRow("week with a blank") << QByteArray(R"("label": "week ", )") << "week ";
    }
    void labels() {
        QFETCH(QByteArray, label);
        QFETCH(QString, expected);
        // The label rows end in a comma because the percentage follows directly; the empty row
        // adds no member at all. The only window also leads, so its label becomes the card's
        // detail.
        const ProviderStatus card = read(oneWindow(label + "\"used_percent\": 5"));
        QCOMPARE(card.windows.first().label, expected);
        QCOMPARE(card.detail, expected);
    }

    void leadingWindowHasTheGreatestShare_data() {
        QTest::addColumn<QByteArray>("windows");
        QTest::addColumn<QString>("detail");
        QTest::newRow("equal: the first") << QByteArray(R"([{"label": "a", "used_percent": 80},
                                                           {"label": "b", "used_percent": 80}])") << "a";
        QTest::newRow("greater later") << QByteArray(R"([{"label": "a", "used_percent": 30},
                                                        {"label": "b", "used_percent": 90}])") << "b";
        // Shares are compared after being limited to the range. -3 counts as 0 and ties with the
        // first window, just as 400 ties with 100 in the next row, and a tie goes to the first.
        QTest::newRow("all at zero") << QByteArray(R"([{"label": "a", "used_percent": 0},
                                                      {"label": "b", "used_percent": -3}])") << "a";
        QTest::newRow("over full equals full") << QByteArray(R"([{"label": "a", "used_percent": 100},
                                                                {"label": "b", "used_percent": 400}])") << "a";
    }
    void leadingWindowHasTheGreatestShare() {
        QFETCH(QByteArray, windows);
        QFETCH(QString, detail);
        QCOMPARE(read("{\"windows\": " + windows + "}").detail, detail);
    }

    // Calls leadingWindow() directly, because a merged document skips windows without a percentage
    // and so cannot produce an absent share.
    void leadingWindowCountsAnAbsentShareAsZero() {
        const QList<UsageWindow> windows{
            UsageWindow{QStringLiteral("0"), QStringLiteral("a"), std::nullopt, QString(), {}, false},
            UsageWindow{QStringLiteral("1"), QStringLiteral("b"), 0.0, QString(), {}, false},
            UsageWindow{QStringLiteral("2"), QStringLiteral("c"), 0.01, QString(), {}, false},
        };
        QCOMPARE(ProviderUsageReader::leadingWindow(windows)->id, QStringLiteral("2"));
        // Without the third window an absent share and 0.0 are equal, so the first one leads. An
        // empty list has no leader.
        QCOMPARE(ProviderUsageReader::leadingWindow(windows.mid(0, 2))->id, QStringLiteral("0"));
        QVERIFY(!ProviderUsageReader::leadingWindow({}));
    }

    // With the flag off, the window still supplies the headline and only the detail is kept from
    // the given card.
    void detailComesFromTheWindowOnlyWhenAsked() {
        const ProviderStatus card = read(oneWindow(R"("label": "Monat", "used_percent": 5)"), false);
        QCOMPARE(card.detail, givenCard().detail);
        QCOMPARE(card.headline, QStringLiteral("5 %"));
    }

    // The given card has signIn set, so a merge that cleared the flag would be noticed here.
    void identityIsNeverChanged() {
        const ProviderStatus card = read(oneWindow(R"("used_percent": 5)"));
        const ProviderStatus given = givenCard();
        QCOMPARE(card.id, given.id);
        QCOMPARE(card.label, given.label);
        QCOMPARE(card.monogram, given.monogram);
        QCOMPARE(card.accent, given.accent);
        QCOMPARE(card.signIn, given.signIn);
    }

    void staleAfterSixHours_data() {
        QTest::addColumn<QByteArray>("updatedAt");
        QTest::addColumn<bool>("givenStale");
        QTest::addColumn<bool>("stale");
        // Six hours are 21600 seconds, and 1800000000 - 21600 = 1799978400. This age is still
        // fresh; the next rows go beyond it by a second and by a millisecond.
        QTest::newRow("exactly six hours") << QByteArray("1799978400") << false << false;
        QTest::newRow("one second more") << QByteArray("1799978399") << false << true;
        QTest::newRow("a millisecond more") << QByteArray("1799978399.999") << false << true;
        QTest::newRow("as text") << QByteArray("\"2027-01-15T01:59:59Z\"") << false << true;
        // A readable time decides the flag in both directions, so it also clears an earlier stale
        // mark. A time in the future counts as fresh.
        QTest::newRow("fresh clears a stale card") << QByteArray("1800000000") << true << false;
        QTest::newRow("in the future") << QByteArray("1900000000") << true << false;
        // Without a readable time there is nothing to judge, and the given flag stays as it was.
        QTest::newRow("absent keeps stale") << QByteArray() << true << true;
        QTest::newRow("absent keeps fresh") << QByteArray() << false << false;
        QTest::newRow("unreadable keeps stale") << QByteArray("\"gestern\"") << true << true;
    }
    void staleAfterSixHours() {
        QFETCH(QByteArray, updatedAt);
        QFETCH(bool, givenStale);
        QFETCH(bool, stale);
        ProviderStatus given = givenCard();
        given.stale = givenStale;
        // The member is left out entirely for the "absent" rows. The windows are empty in each
        // case, since staleness does not depend on them.
        const QByteArray json = updatedAt.isEmpty() ? QByteArray(R"({"windows": []})")
                                                    : R"({"windows": [], "updated_at": )" + updatedAt + "}";
        ManualClock clock(readerNow);
        QCOMPARE(ProviderUsageReader::usage(document(json), given, true, clock).stale, stale);
    }

    void dates_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("milliseconds");  // -1: no date
        QTest::newRow("whole seconds") << QJsonValue(1740830400) << qint64(1740830400000);
        QTest::newRow("seconds with fraction") << QJsonValue(1740830400.25) << qint64(1740830400250);
        QTest::newRow("UTC") << QJsonValue("2025-03-01T12:00:00Z") << qint64(1740830400000);
        QTest::newRow("fractional seconds") << QJsonValue("2025-03-01T12:00:00.123Z") << qint64(1740830400123);
        // The offset is subtracted: 12:00 at +01:00 is 11:00 UTC, so the result is 3600 seconds
        // below the "UTC" row, plus 250 milliseconds.
        QTest::newRow("with offset") << QJsonValue("2025-03-01T12:00:00.250+01:00") << qint64(1740826800250);
        QTest::newRow("no T") << QJsonValue("2025-03-01 12:00") << qint64(-1);
        QTest::newRow("blank for T") << QJsonValue("2025-03-01 12:00:00Z") << qint64(-1);
        // A text needs both the "T" and a zone. Without a zone the moment would depend on the
        // machine's local time.
        QTest::newRow("no zone") << QJsonValue("2025-03-01T12:00:00") << qint64(-1);
        // Epoch seconds are accepted as a JSON number but not as text.
        QTest::newRow("digits as text") << QJsonValue("1740830400") << qint64(-1);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(-1);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(-1);
        QTest::newRow("bool") << QJsonValue(true) << qint64(-1);
        // The value is a valid JSON number, but its milliseconds do not fit into 64 bits, so it
        // must be rejected before conversion.
        QTest::newRow("beyond any calendar") << QJsonValue(1e300) << qint64(-1);
    }
    void dates() {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, milliseconds);
        const std::optional<QDateTime> date = ProviderUsageReader::date(value);
        // -1 can stand for "no date" because the expected dates all lie after 1970.
        QCOMPARE(date ? date->toMSecsSinceEpoch() : qint64(-1), milliseconds);
    }

    void windowNames_data() {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::newRow("45") << 45.0 << "45 min" << "45 Minuten";
        QTest::newRow("89.9") << 89.9 << "89 min" << "89 Minuten";
        // From 90 minutes on the names count in hours, and they round differently: 1.5 hours
        // become "2 h" in the short name but are cut to "1 Stunden" in the long one. The 330 row
        // shows the same with 5.5 hours.
        QTest::newRow("90") << 90.0 << "2 h" << "1 Stunden";
        QTest::newRow("300") << 300.0 << "5 h" << "5 Stunden";
        QTest::newRow("330") << 330.0 << "6 h" << "5 Stunden";
        QTest::newRow("1440") << 1440.0 << "1 Tage" << "1 Tage";
        // 10080 minutes are 7 times 1440. Only the short name calls this a week; twice that length
        // is given in days by both.
        QTest::newRow("10080") << 10080.0 << "Woche" << "7 Tage";
        QTest::newRow("20160") << 20160.0 << "14 Tage" << "14 Tage";
    }
    void windowNames() {
        QFETCH(double, minutes);
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        QCOMPARE(ProviderUsageReader::shortWindowName(minutes), shortName);
        QCOMPARE(ProviderUsageReader::windowName(minutes), longName);
    }

    // Real windows are far from these; the names only have to come back.
    void windowNamesOfImpossibleLengthsReturn_data() {
        // Converting a double that is not finite or does not fit the integer type is undefined in
        // C++, so these values test that the names are formed without such a conversion going
        // wrong.
        QTest::addColumn<double>("minutes");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
        QTest::newRow("beyond 64 bits") << 1e30;
        QTest::newRow("far negative") << -1e30;
    }
    void windowNamesOfImpossibleLengthsReturn() {
        QFETCH(double, minutes);
        QVERIFY(!ProviderUsageReader::shortWindowName(minutes).isEmpty());
        QVERIFY(!ProviderUsageReader::windowName(minutes).isEmpty());
    }

    void compactTokenCounts_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        // Negative counts are printed in full, without a unit.
        QTest::newRow("negative") << qint64(-5000) << "-5000";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1k";
        // Thousands are cut, not rounded, so 12999 gives "12k" and 999999 stays "999k" instead of
        // reaching "1000k".
        QTest::newRow("12999") << qint64(12999) << "12k";
        QTest::newRow("999999") << qint64(999999) << "999k";
        QTest::newRow("1000000") << qint64(1000000) << "1.0M";
        // Millions are rounded to one decimal, so 1.26 becomes "1.3M". A whole million keeps its
        // decimal as "1.0M".
        QTest::newRow("1260000") << qint64(1260000) << "1.3M";
        QTest::newRow("1500000") << qint64(1500000) << "1.5M";
    }
    void compactTokenCounts() {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(ProviderUsageReader::compact(count), text);
    }
};

KELTO_TEST(ProviderUsageReaderTest)
#include "ProviderUsageReaderTest.moc"
