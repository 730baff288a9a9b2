/*
 * Checks the widget sheet's report from the bottom up: the frame of a widget at a size, then one
 * line setting that frame against the space needed, then the full text. A verdict joins two
 * independent questions, whether the size is offered and whether the need fits, so the line rows
 * go through their four combinations.
 */
#include "support/TestRegistry.h"

#include "model/devtools/WidgetSheetReport.h"
#include "model/pages/WidgetFrame.h"

#include <QTest>

using namespace kelto;

// The widget sheet's report: frames, the half-point slack, rounding and the
// verdicts.
class WidgetSheetReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void framesOfTheSizes_data() {
        QTest::addColumn<NotchWidget>("widget");
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QSizeF>("frame");
        QTest::newRow("icon") << NotchWidget::Timer << WidgetSize::Icon << QSizeF(67, 59);
        QTest::newRow("halfSmall") << NotchWidget::Timer << WidgetSize::HalfSmall << QSizeF(148, 59);
        QTest::newRow("tallHalf") << NotchWidget::Timer << WidgetSize::TallHalf << QSizeF(67, 129);
        QTest::newRow("large") << NotchWidget::Timer << WidgetSize::Large << QSizeF(229, 129);
        QTest::newRow("largeMedium") << NotchWidget::Timer << WidgetSize::LargeMedium << QSizeF(310, 129);
        // At this size the height depends on the widget: 129 for the timer, but 203, 225 and 215
        // for shelf, clipboard and chat, all at a width of 472.
        QTest::newRow("wide timer") << NotchWidget::Timer << WidgetSize::WideLarge << QSizeF(472, 129);
        QTest::newRow("wide shelf") << NotchWidget::Shelf << WidgetSize::WideLarge << QSizeF(472, 203);
        QTest::newRow("wide clipboard") << NotchWidget::Clipboard << WidgetSize::WideLarge << QSizeF(472, 225);
        QTest::newRow("wide chat") << NotchWidget::Chat << WidgetSize::WideLarge << QSizeF(472, 215);
        QTest::newRow("small shelf") << NotchWidget::Shelf << WidgetSize::Small << QSizeF(148, 129);
    }
    void framesOfTheSizes() {
        QFETCH(NotchWidget, widget);
        QFETCH(WidgetSize, size);
        // QTEST compares the result with the column of that name in the current row, so no QFETCH
        // is needed for it.
        QTEST(WidgetFrame::size(widget, size), "frame");
    }

    // Half a point over still fits, a little more does not; needs are
    // rounded half away from zero.
    void lines_data() {
        QTest::addColumn<NotchWidget>("widget");
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QSizeF>("need");
        QTest::addColumn<QString>("line");
        // 67.5 is exactly 67 plus the half point, so it fits, although the printed need rounds to
        // 68×60 and looks larger than the frame.
        QTest::newRow("half over") << NotchWidget::Timer << WidgetSize::Icon << QSizeF(67.5, 59.5)
                                   << QStringLiteral("timer\ticon\t67×59\t68×60\tangeboten, passt\n");
        // Prints the same width of 68 as the row above but doesn't fit: the verdict uses the
        // unrounded need. One side over is enough, as the height of 40 would fit.
        QTest::newRow("just too wide") << NotchWidget::Timer << WidgetSize::Icon << QSizeF(67.51, 40)
                                       << QStringLiteral("timer\ticon\t67×59\t68×40\tANGEBOTEN, PASST NICHT\n");
        QTest::newRow("rounding") << NotchWidget::Timer << WidgetSize::Icon << QSizeF(66.5, 58.49)
                                  << QStringLiteral("timer\ticon\t67×59\t67×58\tangeboten, passt\n");
        QTest::newRow("not offered") << NotchWidget::Shelf << WidgetSize::Icon << QSizeF(67, 59)
                                     << QStringLiteral("shelf\ticon\t67×59\t67×59\tnicht angeboten\n");
        QTest::newRow("neither") << NotchWidget::Shelf << WidgetSize::Icon << QSizeF(472, 203)
                                 << QStringLiteral("shelf\ticon\t67×59\t472×203\tnicht angeboten (passt nicht)\n");
    }
    void lines() {
        QFETCH(NotchWidget, widget);
        QFETCH(WidgetSize, size);
        QFETCH(QSizeF, need);
        QTEST(WidgetSheetReport::line(WidgetOffers(), widget, size, need), "line");
    }

    // Every kind at every size, offered or not, after the header and an
    // empty line; the agents' offer follows the number of agents.
    void theWholeReport() {
        // The need passed in is the frame itself, so everything fits and the verdicts differ just
        // by what is offered.
        const QString report = WidgetSheetReport::text(
            WidgetOffers(1), [](NotchWidget widget, WidgetSize size) { return WidgetFrame::size(widget, size); });
        QVERIFY(report.endsWith(u'\n'));
        // The final line feed is removed first; otherwise split would add an empty last entry and
        // the count would be one too high.
        const QStringList lines = report.chopped(1).split(u'\n');
        // Header and empty line, then seven sizes for each of sixteen kinds. A new kind adds seven
        // lines, a new size sixteen.
        QCOMPARE(lines.size(), 2 + 112);
        QCOMPARE(lines.at(0), QStringLiteral("Widget × Größe — Rahmen / Bedarf (Breite × Höhe) — Ergebnis"));
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(2), QStringLiteral("timer\ticon\t67×59\t67×59\tangeboten, passt"));
        // Skips the two leading lines and two kinds of seven sizes, then takes the fifth size: 2 +
        // 14 + 4 = 20. Reordering kinds or sizes moves this line.
        QCOMPARE(lines.at(2 + 2 * 7 + 4), QStringLiteral("agents\tlarge\t229×129\t229×129\tnicht angeboten"));
        QCOMPARE(lines.last(), QStringLiteral("notifications\twideLarge\t472×129\t472×129\tangeboten, passt"));
    }
};

KELTO_TEST(WidgetSheetReportTest)
#include "WidgetSheetReportTest.moc"
