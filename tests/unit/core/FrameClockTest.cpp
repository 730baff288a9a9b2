#include "core/Clock.h"
#include "core/FrameClock.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

class FrameClockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Several clients share the ticks; the ticks end with the last request,
    // and a client that goes away without stopping takes its request along.
    void ticksWhileAnyClientAsks() {
        ManualClock clock;
        FrameClock frames(clock);
        QSignalSpy ticks(&frames, &FrameClock::frame);
        QObject strip;
        auto card = std::make_unique<QObject>();

        clock.advance(1);
        QCOMPARE(ticks.size(), 0);

        const double started = clock.monotonicSeconds();
        frames.start(&strip);
        frames.start(card.get());
        frames.start(&strip);
        clock.advance(0.165);
        QCOMPARE(ticks.size(), 10);
        QCOMPARE(ticks.first().first().toDouble(), started + 0.016);

        frames.stop(&strip);
        frames.stop(&strip);
        QVERIFY(frames.isRunning());
        clock.advance(0.165);
        QCOMPARE(ticks.size(), 20);

        card.reset();
        QVERIFY(!frames.isRunning());
        clock.advance(1);
        QCOMPARE(ticks.size(), 20);
    }

    // A client that stops from inside a tick gets no further tick.
    void stopInsideATickEndsTheTicks() {
        ManualClock clock;
        FrameClock frames(clock);
        QObject client;
        int ticks = 0;
        connect(&frames, &FrameClock::frame, &client, [&] {
            if (++ticks == 3)
                frames.stop(&client);
        });
        frames.start(&client);
        clock.advance(1);
        QCOMPARE(ticks, 3);
        QVERIFY(!frames.isRunning());
    }
};

KELTO_TEST(FrameClockTest)
#include "FrameClockTest.moc"
