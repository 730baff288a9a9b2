#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/ClickTestRun.h"
#include "model/pages/ArrangeTargets.h"
#include "app/SentClicksRun.h"
#include "app/SwipeTestRun.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchSectionState.h"
#include "platform/fake/FakeSyntheticInput.h"
#include "support/DescribedPages.h"
#include "support/DeveloperRuns.h"
#include "support/PanelFixture.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// The self-tests that click and swipe the card: the sent clicks and the
// gear and tab click test over the panel controller with a recording
// window and recording input, the swipe test over the program's windows.
class SelfTestRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each point pressed and released at its place in the window, logged
    // with the page before and after; skipped entries make no line. The
    // card stays pinned.
    void sentClicksReachTheWindowAndAreLogged() {
        test::PanelFixture fixture;
        QStringList log;
        SentClicksRun run(fixture.controller(), QStringLiteral("100,abc,20;;1,2,3;-5.9,10.2;7, 8"),
                          [&log](const QString& line) { log.append(line); }, 0.01);
        test::runToEnd(run);

        const QPointF corner = fixture.window().frame().topLeft();
        const QList<std::pair<QPointF, bool>> expected{{QPointF(100, 20) - corner, true},
                                                       {QPointF(100, 20) - corner, false},
                                                       {QPointF(-5.9, 10.2) - corner, true},
                                                       {QPointF(-5.9, 10.2) - corner, false}};
        QCOMPARE(fixture.window().sentMouse, expected);
        const QString section = fixture.chrome().section().name();
        QCOMPARE(log, (QStringList{"click at 100,20 section=" + section, "after click section=" + section,
                                   "click at -5,10 section=" + section, "after click section=" + section}));
        QVERIFY(fixture.card().pinned());
    }

    // Gear first, then every 8 pt of the tab row while the card stays
    // pinned; with clicks that change nothing the report names every page
    // but the first as missing, the card ends closed and the pointer goes
    // back.
    void clickTestSweepsTheTabRowAndReports() {
        test::PanelFixture fixture;
        fixture.services().services().pages().replace(
            test::pagesFrom(QStringLiteral("a: timer@0,0 | b: music@0,0 | c: notes@0,0")));
        FakeSyntheticInput input;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("clicks.txt"));
        ClickTestRun run(fixture.controller(), input, path, 0.01);
        test::runToEnd(run);

        const QRectF card = fixture.services().services().displays().toQt(fixture.controller().placement().cardFrame());
        const ClickTestRun::Points points = ClickTestRun::points(card);
        QCOMPARE(points.tabs.size(), 61);
        QCOMPARE(points.tabs.first().x(), card.center().x() - 260 + 12 + 4);
        QCOMPARE(points.gear, QPointF(card.center().x() - 260 + 12 + 496 - 19, card.top() + 60));
        // Three events a click (move, press, release) and the way back.
        QCOMPARE(input.events.size(), 3 * (1 + 61) + 1);
        QVERIFY(input.events.at(1).startsWith(QStringLiteral("down ")));

        QCOMPARE(test::reportLines(path), (QStringList{"Bedienungshilfen: frei", "Zahnrad: KEINE Wirkung",
                                           "Reiter erreicht:  — FEHLT: b c", ""}));
        QVERIFY(!fixture.card().pinned());
    }

    // The pill reported under the card moves the gear and the tab row onto
    // it, the row cut to the points over the page tabs (a click beside them
    // would land outside the panel and close the card); nothing reported
    // leaves the fixed points; a hidden gear keeps its point but the row
    // still follows the page tabs.
    void clickTestFollowsTheTabPill() {
        const QRectF card(100, 0, 600, 400);
        const ClickTestRun::Points fixed = ClickTestRun::points(card);
        const QPointF window(50, 20);

        ArrangeTargets none;
        const ClickTestRun::Points unmoved = ClickTestRun::onPill(fixed, none, window);
        QCOMPARE(unmoved.gear, fixed.gear);
        QCOMPARE(unmoved.tabs, fixed.tabs);

        ArrangeTargets pill;
        // The strip's points lie 8 pt apart from x 156; the tabs span 348 to
        // 388, where the item that adds a page begins.
        pill.setPage(QStringLiteral("a"), QRectF(298, 408, 30, 28));
        pill.setPage(QStringLiteral("b"), QRectF(328, 408, 10, 28));
        pill.setGear(QRectF(420, 408, 40, 28));
        const ClickTestRun::Points moved = ClickTestRun::onPill(fixed, pill, window);
        QCOMPARE(moved.tabs, (QList<QPointF>{{348, 442}, {356, 442}, {364, 442}, {372, 442}, {380, 442}}));
        QCOMPARE(moved.gear, QPointF(50 + 440, 20 + 422));

        pill.setGear(std::nullopt);
        const ClickTestRun::Points gearless = ClickTestRun::onPill(fixed, pill, window);
        QCOMPARE(gearless.gear, fixed.gear);
        QCOMPARE(gearless.tabs.last().y(), 20 + 422.0);
    }

    // Without real input the report says the test means nothing, and still
    // comes.
    void clickTestWithoutInputSaysSo() {
        test::PanelFixture fixture;
        FakeSyntheticInput input;
        input.refusing = true;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("clicks.txt"));
        ClickTestRun run(fixture.controller(), input, path, 0.001);
        test::runToEnd(run);
        QCOMPARE(test::reportLines(path).first(), QStringLiteral("Bedienungshilfen: NICHT frei — Test sinnlos"));
    }

    // Three event checks, eight scenes, the turns and the trace; the slow
    // drag lands on the second page and the card is closed again.
    void swipeTestJudgesEveryScene() {
        test::ServicesFixture fixture(test::ServicesFixture::Time::Machine);
        AppServices& services = fixture.services();
        services.pages().replace(test::pagesFrom(QStringLiteral("a: agents@0,0 | b: | c: | d: | e:")));
        AppWindows windows(services);
        services.providerBoard().setUsageRound(test::ServicesFixture::quietUsageRound());
        services.startSequence().start();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("swipe.txt"));
        SwipeTestRun run(services, path, 1.0);
        test::runToEnd(run);

        const QStringList report = test::reportLines(path);
        QVERIFY(report.size() > 14);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(report.at(i).startsWith(QStringLiteral("event check: phase ")), qPrintable(report.at(i)));
        const QRegularExpression scene(QStringLiteral("^[a-z ,]+: page \\d → \\d \\(expected \\d\\) (OK|WRONG), "
                                                      "section .*, \\d+ positions, largest step \\d+\\.\\d pt, "
                                                      "reversals \\d+, (rests|still moving)(, CARD CLOSED)?$"));
        for (int i = 3; i < 11; ++i)
            QVERIFY2(scene.match(report.at(i)).hasMatch(), qPrintable(report.at(i)));
        QVERIFY2(report.at(3).startsWith(QStringLiteral("slow drag, pause, let go: page 0 → 1 (expected 1) OK")),
                 qPrintable(report.at(3)));
        // The diagonal start that turns sideways goes on by one page,
        // wherever the earlier scenes left the strip.
        const QRegularExpressionMatch diagonal =
            QRegularExpression(QStringLiteral("^diagonal start, then sideways: page (\\d) → (\\d) "))
                .match(report.at(8));
        QVERIFY2(diagonal.hasMatch(), qPrintable(report.at(8)));
        QCOMPARE(diagonal.captured(2).toInt(), std::min(diagonal.captured(1).toInt() + 1, 4));
        QVERIFY(report.at(11).startsWith(QStringLiteral("5 h ↔ Woche turns: ")));
        QCOMPARE(report.at(12), QString());
        QVERIFY(report.at(13).endsWith(QStringLiteral("  start")) ||
                report.at(13).endsWith(QStringLiteral("  slow drag, pause, let go")));
        QCOMPARE(report.last(), QString());
        const NotchCardState& card = services.notchPanel().chrome().card();
        QVERIFY(!card.pinned() && !card.hovering());
    }
};

KELTO_TEST(SelfTestRunTest)
#include "SelfTestRunTest.moc"
