/*
 * Drives a PolledReading<int> by hand. The read function stores its Deliver callback in m_waiting
 * instead of answering, so a test decides when a value arrives, while the ManualClock decides when
 * the next read is due. answer() hands a value to the oldest waiting read, so a read must be
 * waiting before it is called. The change callback counts in m_changes.
 */
#include "core/Clock.h"
#include "model/slots/PolledReading.h"
#include "support/TestRegistry.h"

#include <QList>
#include <QTest>

#include <memory>

using namespace kelto;

// A reading whose reads wait until the test answers them.
class PolledReadingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    QList<PolledReading<int>::Deliver> m_waiting;
    int m_changes = 0;

    std::unique_ptr<PolledReading<int>> makeReading(double interval) {
        return std::make_unique<PolledReading<int>>(
            *m_clock, interval, [this](PolledReading<int>::Deliver done) { m_waiting.append(std::move(done)); },
            [this] { ++m_changes; });
    }
    void answer(std::optional<int> value) { m_waiting.takeFirst()(value); }

private Q_SLOTS:
    void init() {
        m_clock = std::make_unique<ManualClock>();
        m_waiting.clear();
        m_changes = 0;
    }

    void readsAtOnceThenEveryIntervalAfterTheAnswer() {
        auto reading = makeReading(3);
        reading->start();
        QCOMPARE(m_waiting.size(), 1);
        QCOMPARE(reading->value(), std::nullopt);
        // No second read while one is under way.
        m_clock->advance(10);
        QCOMPARE(m_waiting.size(), 1);
        answer(5);
        QCOMPARE(reading->value(), 5);
        QCOMPARE(m_changes, 1);
        // The interval runs from the answer at 10 s, so with 3 s the next read is due at 13 s:
        // none at 12.9 s, one at 13 s.
        m_clock->advance(2.9);
        QCOMPARE(m_waiting.size(), 0);
        m_clock->advance(0.1);
        QCOMPARE(m_waiting.size(), 1);
    }

    void onlyAChangedValueRedraws() {
        auto reading = makeReading(1);
        reading->start();
        // A first read without a value equals the value held before.
        answer(std::nullopt);
        QCOMPARE(m_changes, 0);
        m_clock->advance(1);
        answer(7);
        m_clock->advance(1);
        answer(7);
        QCOMPARE(m_changes, 1);
        m_clock->advance(1);
        answer(std::nullopt);
        // The count stays 0 for the empty first answer, becomes 1 with the first 7, stays 1 for
        // the second 7 and becomes 2 when the value is lost.
        QCOMPARE(m_changes, 2);
        QCOMPARE(reading->value(), std::nullopt);
    }

    void stopsReadingAndKeepsItsValue() {
        auto reading = makeReading(1);
        reading->start();
        answer(1);
        reading->stop();
        m_clock->advance(5);
        QCOMPARE(m_waiting.size(), 0);
        QCOMPARE(reading->value(), 1);
        reading->start();
        QCOMPARE(m_waiting.size(), 1);
    }

    void anAnswerAfterTheReadingIsGoneIsDropped() {
        auto reading = makeReading(1);
        reading->start();
        reading.reset();
        // The Deliver in m_waiting outlives its reading, so calling it must reach neither the
        // destroyed object nor the change callback.
        answer(3);
        QCOMPARE(m_changes, 0);
    }
};

KELTO_TEST(PolledReadingTest)

#include "PolledReadingTest.moc"
