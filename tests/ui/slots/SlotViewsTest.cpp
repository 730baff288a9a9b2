#include "support/ManualMotion.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/Localization.h"
#include "model/chat/NotchModel.h"
#include "model/timer/FocusTimer.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/Ink.h"
#include "ui/slots/CounterSlot.h"
#include "ui/slots/SlotContent.h"
#include "ui/slots/SlotTicker.h"
#include "ui/slots/TimeSlot.h"
#include "ui/slots/TimerSlot.h"

#include <QTest>

using namespace kelto;

// The readings that side places draw themselves.
class SlotViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No count: the symbol alone, dimmed; a count: symbol and number, bright.
    void countersDimWhenEmpty() {
        int count = 0;
        CounterSlot counter(
            QStringLiteral("tray.full.fill"), [&count] { return count; }, SlotStyle::of(false, false, false));
        QVERIFY(counter.row().words().isEmpty());
        QCOMPARE(counter.row().leadingColor(), Ink::primary(0.35));
        const qreal closedWidth = counter.sizeHint().width();
        count = 3;
        QCOMPARE(counter.row().words(), QStringLiteral("3"));
        QCOMPARE(counter.row().leadingColor(), Ink::primary(0.9));
        const int closedThree = counter.sizeHint().width();
        counter.setStyle(SlotStyle::of(true, true, true));
        // Open it grows a little; large does not make it larger still.
        QVERIFY(counter.sizeHint().width() > closedThree);
        QVERIFY(counter.sizeHint().width() < closedThree * 1.3);
        QVERIFY(closedWidth < closedThree);
    }

    // Idle, a dim symbol; running, a ring beside the closed band and the
    // time left beside the open card, orange, dimmed while paused.
    void theTimerInItsStates() {
        test::ServicesFixture fixture;
        AppServices& services = fixture.services();
        FocusTimer& timer = services.focusTimer();
        SlotStyle closed = SlotStyle::of(false, false, false);
        closed.bandHeight = 32;
        TimerSlot slot(timer, services.clock(), closed);
        QVERIFY(slot.row().words().isEmpty());
        QCOMPARE(slot.row().leadingColor(), Ink::primary(0.3));

        timer.start(25, FocusTimer::Phase::Focus);
        QCOMPARE(slot.sizeHint(), QSize(18, 18));  // min(20, band − 14)
        fixture.clock().advance(5 * 60);
        QVERIFY(qAbs(slot.progress() - 0.8) < 0.01);
        slot.resize(40, 30);
        const QImage ring = test::renderedOnBlack(slot);
        QVERIFY(test::brightArea(ring, 60).isValid());
        slot.setStyle(SlotStyle::of(true, false, false));
        QCOMPARE(slot.row().words(), FocusTimer::format(20 * 60));
        QCOMPARE(slot.row().leadingColor(), Ink::orange());
        timer.togglePause();
        QCOMPARE(slot.row().leadingColor(), Ink::primary(0.5));
        timer.togglePause();
    }

    // The agents' readings fade from their old look when the providers
    // change while they show.
    void agentReadingsFadeWhenTheyChange() {
        test::ServicesFixture fixture;
        AppServices& services = fixture.services();
        test::ManualMotion motion;
        NotchModel& model = services.notchModel();
        const SlotSources sources{.model = &model, .defaults = &services.defaults(), .animator = &motion.animator};
        QWidget host;
        QWidget* bars = SlotContent::make(NotchSlot::AgentBars, SlotStyle::of(false, false, false), sources, &host);
        bars->resize(40, 20);
        host.show();
        Q_EMIT model.providersChanged();
        QCOMPARE(bars->findChildren<FadingPicture*>().size(), 1);
        motion.clock.advance(0.2);
        QTRY_COMPARE(bars->findChildren<FadingPicture*>().size(), 0);
    }

    void timeTexts() {
        const QDateTime time(QDate(2026, 12, 17), QTime(14, 5, 50));
        QVERIFY(TimeSlot::text(NotchSlot::Clock, time).contains(QStringLiteral("05")));
        QCOMPARE(TimeSlot::text(NotchSlot::Date, time),
                 Localization::locale().toString(QDate(2026, 12, 17), QStringLiteral("ddd d")));
    }

    // A reading is renewed when it shows and at the start of each minute,
    // and not at all while hidden.
    void minuteReadingsTickOnlyWhileShown() {
        ManualClock clock;
        clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(14, 5, 50)));
        QWidget view;
        int ticks = 0;
        const auto ticker = SlotTicker::everyMinute(view, clock, [&ticks] { ++ticks; });
        view.show();
        QTRY_COMPARE(ticks, 1);
        clock.advance(9);
        QCOMPARE(ticks, 1);
        clock.advance(2);
        QCOMPARE(ticks, 2);
        view.hide();
        QCoreApplication::processEvents();
        clock.advance(180);
        QCOMPARE(ticks, 2);
    }
};

KELTO_TEST(SlotViewsTest)
#include "SlotViewsTest.moc"
