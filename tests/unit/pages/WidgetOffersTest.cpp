/*
 * Pins down which sizes a widget kind may take in the grid and which one it gets when none is
 * asked for or the asked one is not offered. WidgetOffers is built from the number of agent
 * providers and then answers through sizes, defaultSize and fitting; the tests turn enum values
 * into raw names so that a failing row shows readable text. Two tests compare fixed tables, the
 * last one checks rules that must hold for every kind with zero, one and two providers.
 */
#include "model/pages/WidgetOffers.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// Joins the raw names in list order, so comparing two texts checks the order of the sizes as well
// as their presence.
QString sizesText(const QList<WidgetSize>& sizes) {
    QStringList names;
    for (const WidgetSize size : sizes)
        names.append(toRaw(size));
    return names.join(QLatin1Char(' '));
}

// The full offer in the order expected from WidgetOffers; moving a name here changes what each row
// using it demands.
const QString everySize = QStringLiteral("icon halfSmall tallHalf small large largeMedium wideLarge");

}  // namespace

// The sizes each widget kind offers and takes by default, and how the agents
// widget follows the number of agent providers.
class WidgetOffersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offeredAndDefaultSizes_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("agentCount");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("standard");
        QTest::newRow("timer") << "timer" << 0 << everySize << "large";
        QTest::newRow("music") << "music" << 0 << everySize << "large";
        // Only exactly one provider narrows the agents widget. With none, as with two, it offers
        // every size and defaults to large; with one it keeps the three sizes icon, halfSmall and
        // tallHalf and defaults to halfSmall.
        QTest::newRow("agents, no provider") << "agents" << 0 << everySize << "large";
        QTest::newRow("agents, one provider") << "agents" << 1 << "icon halfSmall tallHalf" << "halfSmall";
        QTest::newRow("agents, two providers") << "agents" << 2 << everySize << "large";
        QTest::newRow("shelf") << "shelf" << 0 << "wideLarge" << "wideLarge";
        QTest::newRow("clipboard") << "clipboard" << 0 << "wideLarge" << "wideLarge";
        QTest::newRow("calendar") << "calendar" << 0 << everySize << "large";
        // Large is missing from this offer, so the default has to be another size, small.
        QTest::newRow("weather") << "weather" << 0 << "icon halfSmall tallHalf small largeMedium wideLarge"
                                 << "small";
        QTest::newRow("highAlert") << "highAlert" << 0 << "icon halfSmall tallHalf small" << "icon";
        QTest::newRow("chat") << "chat" << 0 << "wideLarge" << "wideLarge";
        QTest::newRow("sessions") << "sessions" << 0 << everySize << "large";
        QTest::newRow("notes") << "notes" << 0 << "small large largeMedium wideLarge" << "large";
        QTest::newRow("reminders") << "reminders" << 0 << everySize << "large";
        QTest::newRow("system") << "system" << 0 << "icon halfSmall tallHalf large largeMedium wideLarge"
                                << "large";
        QTest::newRow("controls") << "controls" << 0 << "large largeMedium wideLarge" << "wideLarge";
        QTest::newRow("battery") << "battery" << 0 << everySize << "large";
        QTest::newRow("notifications") << "notifications" << 0 << everySize << "large";
        // The same expectation as the first timer row, now with the count that would narrow the
        // agents widget.
        QTest::newRow("other kinds ignore the agent count") << "timer" << 1 << everySize << "large";
    }

    void offeredAndDefaultSizes() {
        QFETCH(QString, widget);
        QFETCH(int, agentCount);
        QFETCH(QString, offered);
        QFETCH(QString, standard);
        const WidgetOffers offers(agentCount);
        // The result is dereferenced directly, so a row's widget text must be the raw name of an
        // existing kind.
        const NotchWidget kind = *fromRaw<NotchWidget>(widget);
        QCOMPARE(sizesText(offers.sizes(kind)), offered);
        QCOMPARE(toRaw(offers.defaultSize(kind)), standard);
        // With no size asked for, fitting must give the same answer as defaultSize.
        QCOMPARE(toRaw(offers.fitting(kind, std::nullopt)), standard);
    }

    void fitting_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("agentCount");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("fits");
        // A size that is not offered is replaced by the kind's default, not by a neighbouring
        // size: large becomes small for weather, and icon becomes large for notes in the next row.
        QTest::newRow("weather offers no large") << "weather" << 0 << "large" << "small";
        QTest::newRow("notes offers no icon") << "notes" << 0 << "icon" << "large";
        QTest::newRow("offered size kept") << "shelf" << 0 << "wideLarge" << "wideLarge";
        QTest::newRow("agents large, one provider") << "agents" << 1 << "large" << "halfSmall";
        // An offered size is kept although it is not the default, which would be halfSmall here.
        QTest::newRow("agents tallHalf, one provider") << "agents" << 1 << "tallHalf" << "tallHalf";
        QTest::newRow("agents large, no provider") << "agents" << 0 << "large" << "large";
        QTest::newRow("agents large, two providers") << "agents" << 2 << "large" << "large";
    }

    void fitting() {
        QFETCH(QString, widget);
        QFETCH(int, agentCount);
        QFETCH(QString, asked);
        QFETCH(QString, fits);
        const WidgetOffers offers(agentCount);
        QCOMPARE(toRaw(offers.fitting(*fromRaw<NotchWidget>(widget), fromRaw<WidgetSize>(asked))), fits);
    }

    // The grid relies on this: a default is always placeable where the kind
    // is, and the first offered size is the least room the kind needs.
    void defaultIsOfferedAndFirstOfferedIsSmallest() {
        // Zero, one and two providers cover both forms of the agents offer.
        for (const int agentCount : {0, 1, 2}) {
            const WidgetOffers offers(agentCount);
            for (const NotchWidget widget : allCases<NotchWidget>()) {
                const QList<WidgetSize> offered = offers.sizes(widget);
                // Also rules out an empty offer, which could not contain the default; QVERIFY2
                // leaves the test at once when it fails.
                QVERIFY2(offered.contains(offers.defaultSize(widget)), qPrintable(toRaw(widget)));
                // Compares cells, not names, and allows equal counts, so several sizes may share
                // the smallest area.
                for (const WidgetSize size : offered)
                    QVERIFY2(cellCount(offered.constFirst()) <= cellCount(size), qPrintable(toRaw(widget)));
            }
        }
    }
};

KELTO_TEST(WidgetOffersTest)
#include "WidgetOffersTest.moc"
