#include "SessionsRig.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/widgetdata/SystemMonitor.h"
#include "platform/fake/FakeMachineStats.h"
#include "support/ManualMotion.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/SizeInk.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/system/LoadRing.h"
#include "ui/widgets/system/SystemLoad.h"
#include "ui/widgets/system/SystemSizes.h"
#include "ui/widgets/system/SystemWidget.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kelto;

namespace {

constexpr double gigabyte = 1024.0 * 1024.0 * 1024.0;

// A monitor over counters the test sets, in virtual time.
struct SystemRig {
    test::ManualMotion motion;
    WorkPool pool{QStringLiteral("system-widget-test"), 1};
    FakeMachineStats stats;
    std::unique_ptr<SystemMonitor> monitor;

    SystemRig() {
        stats.setPhysicalMemory(16 * gigabyte);
        stats.setCpuTicks(CpuTicks{0, 0});
        stats.setMemory(MemoryUse{16 * gigabyte, 8.4 * gigabyte});
        stats.setDiskSpace(DiskSpace{5 * gigabyte, 100 * gigabyte});
        monitor = std::make_unique<SystemMonitor>(stats, pool, motion.clock);
    }
    ~SystemRig() {
        monitor.reset();
        pool.drain();
    }

    // Two samples a quarter busy: the processor share is known.
    void sampleTwice() {
        monitor->start();
        test::finishWork(pool);
        stats.setCpuTicks(CpuTicks{25, 75});
        monitor->start();
        test::finishWork(pool);
        monitor->stop();
        monitor->stop();
    }

    SystemContext context() { return {*monitor, motion.animator}; }
};

SystemMonitor::Reading reading(std::optional<double> cpu, double used, double total, double free, double disk) {
    return {cpu, used, total, free, disk};
}

QStringList labels(const QList<LoadRing*>& rings) {
    QStringList result;
    for (const LoadRing* ring : rings)
        result << ring->accessibleName();
    return result;
}

}  // namespace

// The system widget: how shares, colours and amounts are written, what each
// size draws, and that the monitor samples exactly while a system view is
// shown on the active page.
class SystemSizesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The thresholds are strict: exactly 0.75 is still green, exactly 0.9
    // still amber.
    void theLoadColourWarnsAboveItsThresholds_data() {
        QTest::addColumn<double>("pressure");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("idle") << 0.0 << Ink::positive();
        QTest::newRow("exactly 0.75") << 0.75 << Ink::positive();
        QTest::newRow("just above 0.75") << 0.7501 << Ink::warning();
        QTest::newRow("exactly 0.9") << 0.9 << Ink::warning();
        QTest::newRow("0.91") << 0.91 << SizeInk::red();
        QTest::newRow("over full") << 1.4 << SizeInk::red();
    }
    void theLoadColourWarnsAboveItsThresholds() {
        QFETCH(double, pressure);
        QTEST(SystemLoad::color(pressure), "colour");
    }

    // Halves round away from zero; what is not a number shows as 0.
    void percentagesAndGigabytesRoundHalvesUp_data() {
        QTest::addColumn<double>("share");
        QTest::addColumn<qint64>("percent");
        QTest::newRow("an eighth") << 0.125 << qint64(13);
        QTest::newRow("half a percent") << 0.005 << qint64(1);
        QTest::newRow("just under half a percent") << 0.0049 << qint64(0);
        QTest::newRow("over full") << 1.3 << qint64(130);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    }
    void percentagesAndGigabytesRoundHalvesUp() {
        QFETCH(double, share);
        QTEST(SystemLoad::percent(share), "percent");
        QCOMPARE(SystemLoad::gigabytes(17179869184.0), L("%lld GB", 16));
        QCOMPARE(SystemLoad::gigabytes(9019431321.0), L("%lld GB", 8));
        QCOMPARE(SystemLoad::gigabytes(8.5 * gigabyte), L("%lld GB", 9));
    }

    // The disk ring shows the free share and warns by the used one; a
    // processor share not yet known shows 0; a size of 0 bytes divides by 1.
    void theEntriesOfAReading_data() {
        QTest::addColumn<SystemMonitor::Reading>("reading");
        QTest::addColumn<QList<double>>("fractions");
        QTest::addColumn<QList<double>>("pressures");
        QTest::newRow("5 % free")
            << reading(0.25, 9e9, 10e9, 5, 100) << QList<double>{0.25, 0.9, 0.05} << QList<double>{0.25, 0.9, 0.95};
        QTest::newRow("unknown processor, 80 % free")
            << reading({}, 1, 4, 80, 100) << QList<double>{0, 0.25, 0.8} << QList<double>{0, 0.25, 0.2};
        QTest::newRow("sizes of no bytes")
            << reading({}, 0.5, 0, 0.25, 1) << QList<double>{0, 0.5, 0.25} << QList<double>{0, 0.5, 0.75};
    }
    void theEntriesOfAReading() {
        QFETCH(SystemMonitor::Reading, reading);
        QFETCH(QList<double>, fractions);
        QFETCH(QList<double>, pressures);
        const QList<SystemLoad::Entry> entries = SystemLoad::entries(reading);
        QCOMPARE(entries.size(), 3);
        const QStringList labels{L("Prozessor"), L("Speicher"), L("Festplatte frei")};
        for (int index = 0; index < 3; ++index) {
            QCOMPARE(entries[index].label, labels[index]);
            QVERIFY(qFuzzyCompare(1 + entries[index].fraction, 1 + fractions[index]));
            QVERIFY(qFuzzyCompare(1 + entries[index].pressure, 1 + pressures[index]));
        }
    }

    // The processor alone at one cell, processor over memory at two cells
    // stacked, all three in a row at one row and four cells; the full view
    // at the large sizes.
    void eachSizeDrawsItsRings_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("rings");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<bool>("column");
        QTest::newRow("icon") << WidgetSize::Icon << 1 << qreal(40) << false;
        QTest::newRow("half small") << WidgetSize::HalfSmall << 3 << qreal(36) << false;
        QTest::newRow("tall half") << WidgetSize::TallHalf << 2 << qreal(42) << true;
        QTest::newRow("small") << WidgetSize::Small << 3 << qreal(36) << false;
        QTest::newRow("large") << WidgetSize::Large << 0 << qreal(0) << false;
        QTest::newRow("large medium") << WidgetSize::LargeMedium << 0 << qreal(0) << false;
        QTest::newRow("wide large") << WidgetSize::WideLarge << 0 << qreal(0) << false;
    }
    void eachSizeDrawsItsRings() {
        QFETCH(WidgetSize, size);
        QFETCH(int, rings);
        QFETCH(qreal, side);
        QFETCH(bool, column);
        SystemRig rig;
        QWidget parent;
        auto* view = qobject_cast<SystemSizes*>(WidgetContent::make(NotchWidget::System, size, {.system = rig.context()}, &parent));
        QVERIFY(view);
        view->resize(view->sizeHint());
        parent.show();
        QCOMPARE(view->full() != nullptr, rings == 0);
        QCOMPARE(view->rings().size(), rings);
        const QStringList all{L("Prozessor"), L("Speicher"), L("Festplatte frei")};
        QCOMPARE(labels(view->rings()), all.mid(0, rings));
        for (int index = 0; index < rings; ++index) {
            const QRect frame = view->rings()[index]->geometry();
            QCOMPARE(frame.width(), int(side));
            QVERIFY(view->rect().contains(frame));
            if (index == 0)
                continue;
            const QRect before = view->rings()[index - 1]->geometry();
            QCOMPARE(column ? frame.top() - before.bottom() - 1 : frame.left() - before.right() - 1,
                     int(SystemSizes::kSpacing));
            QCOMPARE(column ? frame.center().x() : frame.center().y(),
                     column ? before.center().x() : before.center().y());
        }
        if (view->full())
            QCOMPARE(view->full()->geometry(), view->rect());
    }

    // A ring's tooltip and what it says give its label and percentage; the
    // memory of 8.4 of 16 GB is 53 %.
    void aSmallRingNamesItsShare() {
        SystemRig rig;
        rig.sampleTwice();
        SystemSizes view(WidgetSize::Small, *rig.monitor, rig.motion.animator);
        const LoadRing& memory = *view.rings()[1];
        QCOMPARE(memory.toolTip(), L("%@ %lld %", L("Speicher"), 53));
        QCOMPARE(memory.accessibleDescription(), L("%lld Prozent", 53));
        QCOMPARE(view.rings()[0]->accessibleDescription(), L("%lld Prozent", 25));
        QCOMPARE(view.rings()[2]->toolTip(), L("%@ %lld %", L("Festplatte frei"), 5));
    }

    // A nearly full disk: its small ring and its large ring are red although
    // they show the 5 % that is free; the processor's rings are green.
    void aNearlyFullDiskIsDrawnRed() {
        SystemRig rig;
        rig.sampleTwice();
        SystemSizes small(WidgetSize::HalfSmall, *rig.monitor, rig.motion.animator);
        small.resize(small.sizeHint());
        const QImage row = test::renderedOnBlack(small);
        QVERIFY(test::pixelsLike(row, SizeInk::red(), small.rings()[2]->geometry()) > 0);
        QCOMPARE(test::pixelsLike(row, SizeInk::red(), small.rings()[0]->geometry()), 0);
        QVERIFY(test::pixelsLike(row, Ink::positive(), small.rings()[0]->geometry()) > 0);

        SystemSizes large(WidgetSize::Large, *rig.monitor, rig.motion.animator);
        large.resize(large.sizeHint());
        const QImage full = test::renderedOnBlack(large);
        const SystemWidget& widget = *large.full();
        QVERIFY(test::pixelsLike(full, SizeInk::red(), widget.ringFrame(2).toAlignedRect()) > 0);
        QCOMPARE(test::pixelsLike(full, SizeInk::red(), widget.ringFrame(0).toAlignedRect()), 0);
    }

    // Before the processor is known the large ring says "…" and shows the
    // smallest arc; the captions give the amounts in gigabytes. A new reading
    // moves the arcs over a short ease-out rather than jumping.
    void theFullViewCaptionsAndMovesItsArcs() {
        SystemRig rig;
        rig.monitor->start();
        test::finishWork(rig.pool);
        rig.monitor->stop();
        SystemWidget view(*rig.monitor, rig.motion.animator);
        view.resize(360, 140);
        QCOMPARE(view.centreTexts().first(), L("%@ %", QStringLiteral("…")));
        QCOMPARE(view.centreTexts()[2], L("%@ %", L("%lld", 5)));
        QCOMPARE(view.captions(), (QStringList{L("Prozessor"), L("%@ von %@", L("%lld GB", 8), L("%lld GB", 16)),
                                               L("%@ frei", L("%lld GB", 5))}));
        const QImage image = test::renderedOnBlack(view);
        const QRectF cpu = view.ringFrame(0);
        // The arc's dot at twelve o'clock, green, and no arc at six.
        QVERIFY(test::pixelsLike(image, Ink::positive(),
                                 QRect(int(cpu.center().x()) - 2, int(cpu.top()), 5, 6)) > 0);
        QCOMPARE(test::pixelsLike(image, Ink::positive(),
                                  QRect(int(cpu.center().x()) - 2, int(cpu.bottom()) - 6, 5, 6)), 0);

        rig.stats.setMemory(MemoryUse{16 * gigabyte, 16 * gigabyte});
        rig.monitor->start();
        test::finishWork(rig.pool);
        QCOMPARE(view.shares()[1], 1.0);
        QVERIFY(view.shownShare(1) < 0.6);
        rig.motion.clock.advance(0.1);
        QVERIFY(view.shownShare(1) > 0.6 && view.shownShare(1) < 1.0);
        rig.motion.clock.advance(0.3);
        QCOMPARE(view.shownShare(1), 1.0);
        rig.monitor->stop();
    }

    // Every size samples on a 2-second timer while its page is shown: it
    // stops when the page goes and starts again with an immediate sample
    // when it comes back; nothing samples while the page is hidden.
    void theMonitorSamplesOnlyWhileThePageIsShown_data() {
        QTest::addColumn<WidgetSize>("size");
        for (const WidgetSize size : allCases<WidgetSize>())
            QTest::newRow(qPrintable(toRaw(size))) << size;
    }
    void theMonitorSamplesOnlyWhileThePageIsShown() {
        QFETCH(WidgetSize, size);
        SystemRig rig;
        QWidget page;
        PageActivity::set(page, false);
        auto* view = new SystemSizes(size, *rig.monitor, rig.motion.animator, &page);
        view->resize(view->sizeHint());
        page.show();
        test::finishWork(rig.pool);
        QVERIFY(!rig.monitor->isRunning());
        QCOMPARE(rig.stats.cpuReads(), 0);
        PageActivity::set(page, true);
        QVERIFY(rig.monitor->isRunning());
        test::finishWork(rig.pool);
        QCOMPARE(rig.stats.cpuReads(), 1);
        rig.motion.clock.advance(2);
        test::finishWork(rig.pool);
        QCOMPARE(rig.stats.cpuReads(), 2);
        PageActivity::set(page, false);
        QVERIFY(!rig.monitor->isRunning());
        rig.motion.clock.advance(20);
        test::finishWork(rig.pool);
        QCOMPARE(rig.stats.cpuReads(), 2);
        PageActivity::set(page, true);
        test::finishWork(rig.pool);
        QCOMPARE(rig.stats.cpuReads(), 3);
        delete view;
        QVERIFY(!rig.monitor->isRunning());
    }

    // Two system widgets on the shown page: taking one away leaves the
    // other's readings running.
    void oneViewGoingKeepsTheOtherSampling() {
        SystemRig rig;
        QWidget page;
        PageActivity::set(page, true);
        auto* first = new SystemSizes(WidgetSize::Icon, *rig.monitor, rig.motion.animator, &page);
        auto* second = new SystemSizes(WidgetSize::Large, *rig.monitor, rig.motion.animator, &page);
        page.show();
        delete first;
        QVERIFY(rig.monitor->isRunning());
        test::finishWork(rig.pool);
        const int reads = rig.stats.cpuReads();
        rig.motion.clock.advance(2);
        test::finishWork(rig.pool);
        QCOMPARE(rig.stats.cpuReads(), reads + 1);
        delete second;
        QVERIFY(!rig.monitor->isRunning());
    }
};

KELTO_TEST(SystemSizesTest)

#include "SystemSizesTest.moc"
