/*
 * Sends notification texts through a full round trip: NotchIntents::messageUrl packs them into a
 * URL and NotchAlert::fromUrl reads them back. Title and subtitle have to survive unchanged, and a
 * blank title must yield no alert.
 */
#include "model/alerts/NotchAlert.h"
#include "model/shell/NotchIntents.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class NotchIntentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleOnlyGivesTheDefaults() {
        const QUrl url = NotchIntents::messageUrl("Build fertig", "", NotchIntents::defaultSymbol);
        QCOMPARE(url.toString(QUrl::FullyEncoded), QStringLiteral("kelto://notify?title=Build%20fertig&subtitle=&symbol=bell.fill"));
        const auto alert = NotchAlert::fromUrl(url);
        QVERIFY(alert);
        QCOMPARE(alert->title, QStringLiteral("Build fertig"));
        QCOMPARE(alert->subtitle, QString());
        QCOMPARE(alert->symbol, QStringLiteral("bell.fill"));
        // The URL carries neither tint nor duration, so these two values come from the parsing
        // side.
        QCOMPARE(alert->tint, NotchAlert::Tint::White);
        QCOMPARE(alert->duration, 4.5);
    }

    void textsArriveUnchanged_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("inner spaces and non-Latin") << "Grüße aus 東京" << "ça va — 好";
        // Left unescaped, the ampersand would start a second title parameter, %20 would decode to
        // a space and #frag would be split off as the fragment.
        QTest::newRow("query characters") << "a&title=b" << "x=1&y=%20+2#frag";
        QTest::newRow("line break in subtitle") << "T" << "eins\nzwei";
    }

    void textsArriveUnchanged() {
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        const auto alert = NotchAlert::fromUrl(NotchIntents::messageUrl(title, subtitle, "bell.fill"));
        QVERIFY(alert);
        QCOMPARE(alert->title, title);
        QCOMPARE(alert->subtitle, subtitle);
    }

    void blankTitleShowsNothing() {
        // Three spaces count as blank, and a filled subtitle doesn't rescue the message.
        QVERIFY(!NotchAlert::fromUrl(NotchIntents::messageUrl("   ", "sub", "bell.fill")));
    }
};

KELTO_TEST(NotchIntentsTest)
#include "NotchIntentsTest.moc"
