/*
 * Checks how a notify URL becomes a NotchAlert and which fields decide whether two alerts are
 * equal. The URL cases form one table: refused(), accepted() and duration() each add a row to it,
 * and notifyUrl() parses the row's URL and compares the fields. An unusable title refuses the
 * whole URL, while a bad symbol, tint or duration falls back to a default or is brought into
 * range.
 */
#include "model/alerts/NotchAlert.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QUrl>

using namespace kelto;

class NotchAlertTest : public QObject {
    Q_OBJECT

private:
    // Turns text into its UTF-8 percent form, for titles that are not plain ASCII.
    static QString percentEncoded(const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    }

    // The values must follow the order and types of the columns in notifyUrl_data(). Those after
    // the false are fillers, since notifyUrl() stops before reading them.
    static void refused(const char* name, const QString& url) {
        QTest::newRow(name) << url << false << QString() << QString() << QString() << QString() << 0.0;
    }

    // The default arguments are what the parser is expected to fill in when the URL leaves a field
    // out, so a row names just the fields it is about.
    static void accepted(const char* name, const QString& url, const QString& title,
                         const QString& subtitle = QString(), const QString& symbol = "bell.fill",
                         const QString& tint = "white", double duration = 4.5) {
        QTest::newRow(name) << url << true << title << subtitle << symbol << tint << duration;
    }

    // The value goes into the URL as it is, so blanks must already be percent-encoded by the
    // caller.
    static void duration(const char* name, const QString& value, double seconds) {
        accepted(name, "kelto://notify?title=T&duration=" + value, "T", "", "bell.fill", "white", seconds);
    }

private Q_SLOTS:
    void notifyUrl_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("isAlert");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<double>("duration");

        refused("no query", "kelto://notify");
        refused("empty query", "kelto://notify?");
        refused("other host", "kelto://other?title=Hi");
        // Without the two slashes, "notify" is a path and the URL has no host.
        refused("no host", "kelto:notify?title=Hi");
        refused("other scheme", "https://notify?title=Hi");
        refused("no title", "kelto://notify?subtitle=x");
        // Names in the query are case-sensitive, unlike the scheme and host.
        refused("title name in capitals", "kelto://notify?Title=Hi");
        refused("title of encoded blanks", "kelto://notify?title=%20%20");
        // %E2%80%A8 is U+2028, the Unicode line separator. It is trimmed like tabs and line
        // breaks, which leaves an empty title.
        refused("title of tabs and line breaks", "kelto://notify?title=%09%0D%0A%E2%80%A8");
        refused("title without =", "kelto://notify?title");
        // The first title decides even when it has no value; the parser does not go on to look for
        // a better one.
        refused("first title without =", "kelto://notify?title&title=B");

        accepted("scheme and host ignore case", "KELTO://Notify?title=Hi", "Hi");
        accepted("title trimmed", "kelto://notify?title=%20Hi%0A", "Hi");
        accepted("inner blanks kept", "kelto://notify?title=a%20%20b", "a  b");
        accepted("first title counts", "kelto://notify?title=A&title=B", "A");
        // A plus is not read as a blank, as it would be in form encoding.
        accepted("plus stays a plus", "kelto://notify?title=a+b", "a+b");
        // The query is split before it is decoded, so %26 and %3D end up inside the title instead
        // of starting a new item.
        accepted("encoded delimiters are text", "kelto://notify?title=A%26B%3DC&subtitle=x%2By", "A&B=C", "x+y");
        accepted("UTF-8", "kelto://notify?title=Gr%C3%BC%C3%9Fe", QString("Grüße"));
        accepted("61 letters keep 60", "kelto://notify?title=" + QString(61, 'x'), QString(60, 'x'));
        // One visible character made of three emoji and two joiners, eight UTF-16 units in all.
        // Keeping 60 of them means 480 units, so the limit counts whole characters and never cuts
        // through one.
        const QString family = QString("👨‍👩‍👧");
        accepted("61 emoji keep 60", "kelto://notify?title=" + percentEncoded(family.repeated(61)), family.repeated(60));
        // The subtitle is not trimmed, and its limit is 90 characters where the title's is 60.
        accepted("subtitle keeps blanks", "kelto://notify?title=T&subtitle=%20x%20", "T", " x ");
        accepted("100 letter subtitle keeps 90", "kelto://notify?title=T&subtitle=" + QString(100, 'y'), "T",
                 QString(90, 'y'));
        accepted("known symbol", "kelto://notify?title=T&symbol=bolt.fill", "T", "", "bolt.fill");
        accepted("unknown symbol", "kelto://notify?title=T&symbol=no.such.symbol", "T", "", "bell.fill");
        accepted("empty symbol", "kelto://notify?title=T&symbol=", "T", "", "bell.fill");
        accepted("tint", "kelto://notify?title=T&tint=red", "T", "", "bell.fill", "red");
        // Tint names are matched exactly, so "Red" counts as unknown and gives white.
        accepted("tint in capitals", "kelto://notify?title=T&tint=Red", "T", "", "bell.fill", "white");
        accepted("unknown tint", "kelto://notify?title=T&tint=purple", "T", "", "bell.fill", "white");

        duration("in range", "7.5", 7.5);
        // Numbers are limited to the range from 2 to 20 s; text that is not wholly a number gives
        // the default of 4.5 s.
        duration("too short", "1", 2);
        duration("negative", "-5", 2);
        duration("too long", "60", 20);
        duration("not a number", "abc", 4.5);
        duration("leading blank", "%207", 4.5);
        duration("trailing blank", "7%20", 4.5);
        duration("decimal comma", "7,5", 4.5);
        duration("empty", "", 4.5);
        // NaN cannot be placed in a range, so it gets the default, while the infinities go to the
        // nearer end.
        duration("nan", "nan", 4.5);
        duration("inf", "inf", 20);
        duration("minus infinity", "-Infinity", 2);
        // Too large for a double, so it is treated like infinity and limited to 20.
        duration("overflow", "1e999", 20);
        // Hexadecimal floating point: 1 times 2 to the power of 3 is 8.
        duration("hexadecimal", "0x1p3", 8);
        accepted("duration without =", "kelto://notify?title=T&duration", "T");
    }

    void notifyUrl() {
        QFETCH(QString, url);
        QFETCH(bool, isAlert);
        const std::optional<NotchAlert> alert = NotchAlert::fromUrl(QUrl(url));
        QCOMPARE(alert.has_value(), isAlert);
        if (!alert)
            return;
        QTEST(alert->title, "title");
        QTEST(alert->subtitle, "subtitle");
        QTEST(alert->symbol, "symbol");
        // The table holds tints as text, so the enum value is converted before comparing.
        QTEST(toRaw(alert->tint), "tint");
        QTEST(alert->duration, "duration");
    }

    void urlAlertIsNewAndPlain() {
        const QUrl url("kelto://notify?title=Hi");
        const NotchAlert first = *NotchAlert::fromUrl(url);
        const NotchAlert second = *NotchAlert::fromUrl(url);
        QVERIFY(!first.id.isNull());
        // Each parse makes a new id, so opening the same URL twice gives two distinct alerts.
        QVERIFY(first.id != second.id);
        QVERIFY(!first.action);
        QCOMPARE(first.key, std::nullopt);
        QCOMPARE(first.level, std::nullopt);
        QVERIFY(first.appIcon.isNull());
        QCOMPARE(first.mirrorId, std::nullopt);
    }

    // Equality looks at id, level, symbol and title. An alert that keeps its id but gets a new
    // level therefore counts as changed, while a new subtitle or tint alone does not.
    void equality_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stillEqual");
        QTest::newRow("other id") << "id" << false;
        QTest::newRow("level changed") << "level" << false;
        QTest::newRow("level removed") << "no level" << false;
        QTest::newRow("symbol changed") << "symbol" << false;
        QTest::newRow("title changed") << "title" << false;
        QTest::newRow("subtitle changed") << "subtitle" << true;
        QTest::newRow("tint changed") << "tint" << true;
        QTest::newRow("duration changed") << "duration" << true;
        QTest::newRow("key changed") << "key" << true;
        QTest::newRow("mirror id changed") << "mirror id" << true;
    }

    void equality() {
        QFETCH(QString, change);
        const NotchAlert original{.symbol = "speaker.wave.2.fill", .title = "Volume", .subtitle = "Speakers",
                                  .key = "hud.volume", .level = 0.4};
        // The copy shares the id, so each row differs from the original in one field. A new row
        // needs its own branch below: without one the copy stays unchanged, and a row expecting
        // equality would pass without testing anything.
        NotchAlert changed = original;
        if (change == "id")
            changed.id = QUuid::createUuid();
        else if (change == "level")
            changed.level = 0.5;
        else if (change == "no level")
            changed.level.reset();
        else if (change == "symbol")
            changed.symbol = "speaker.fill";
        else if (change == "title")
            changed.title = "Volume!";
        else if (change == "subtitle")
            changed.subtitle = "Headphones";
        else if (change == "tint")
            changed.tint = NotchAlert::Tint::Red;
        else if (change == "duration")
            changed.duration = 9;
        else if (change == "key")
            changed.key = "hud.brightness";
        else if (change == "mirror id")
            changed.mirrorId = "m1";
        QTEST(changed == original, "stillEqual");
    }
};

KELTO_TEST(NotchAlertTest)
#include "NotchAlertTest.moc"
