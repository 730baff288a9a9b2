/*
 * Checks the values SlotReadings supplies, against a fake platform and a clock moved by hand. The
 * network rate is pulled: a call to networkRate() asks for a measurement on the pool and a later
 * call returns it. Disk, memory, volume and privacy are pushed through a callback, which
 * delivered() turns into a plain return value. Work on the pool has to be finished before a result
 * is compared, because it arrives later than the call that asked for it.
 */
#include "core/Clock.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/SlotSettings.h"
#include "model/slots/SlotReadings.h"
#include "platform/fake/FakePlatform.h"
#include "support/QueuedWork.h"
#include "support/SlotReadingsFixture.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

using MaybeDouble = std::optional<double>;

class SlotReadingsTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

    std::unique_ptr<test::SlotReadingsFixture> m_fixture;
    // These three point into m_fixture, so they are valid from init() until cleanup() destroys the
    // fixture.
    ManualClock* m_clock = nullptr;
    WorkPool* m_pool = nullptr;
    SlotReadings* m_readings = nullptr;

    FakeMachineStats& stats() { return m_fixture->stats(); }
    FakePlatform& platform() { return m_fixture->platform; }

    // Asks for the shared rate and lets the measurement come back.
    MaybeDouble measureAfter(double seconds, std::optional<quint64> bytes) {
        // The clock and the counter must be set before the first call, which starts the
        // measurement. The second call, made with the clock unmoved, picks up the result.
        m_clock->advance(seconds);
        stats().setReceivedBytes(bytes);
        m_readings->networkRate();
        test::finishWork(*m_pool);
        return m_readings->networkRate();
    }

    // T has to be named by the caller, since it cannot be deduced from a lambda passed as
    // std::function. An empty result means either that nothing was delivered or that an empty
    // value was.
    template <class T>
    static std::optional<T> delivered(const std::function<void(SlotReadings::Deliver<T>)>& read, WorkPool& pool) {
        std::optional<T> result;
        read([&](std::optional<T> value) { result = value; });
        // The value takes two steps: the work runs on the pool, then its answer is a queued call.
        // Both must be done before the return, because the callback writes to a local variable.
        test::finishWork(pool);
        test::runQueuedCalls();
        return result;
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::SlotReadingsFixture>();
        m_clock = &m_fixture->clock;
        m_pool = &m_fixture->pool;
        m_readings = &m_fixture->readings;
    }
    void cleanup() { m_fixture.reset(); }

    void networkRateFollowsTheCounterRule() {
        // A rate needs two counts, so the first measurement has none to give.
        QCOMPARE(measureAfter(0, 1'000'000), MaybeDouble());
        QCOMPARE(measureAfter(1, 1'250'000), MaybeDouble(250'000));
        // A vanished interface makes the sum smaller: one reading without a
        // rate, then the next one is right again.
        QCOMPARE(measureAfter(1, 200'000), MaybeDouble());
        // The smaller count has become the new base: (400,000 - 200,000) bytes over 2 s give
        // 100,000 per second.
        QCOMPARE(measureAfter(2, 400'000), MaybeDouble(100'000));
        // An unreadable interface list gives none and keeps the last count.
        QCOMPARE(measureAfter(1, std::nullopt), MaybeDouble());
        // The base is still the 400,000 from two seconds ago, so 200,000 bytes over 2 s give
        // 100,000. Had the failed read moved the time, the result would be 200,000.
        QCOMPARE(measureAfter(1, 600'000), MaybeDouble(100'000));
    }

    void placesDrawnTogetherShareOneMeasurement() {
        measureAfter(0, 0);
        QSignalSpy changes(m_readings, &SlotReadings::networkRateChanged);
        QCOMPARE(measureAfter(1, 5'000), MaybeDouble(5'000));
        const int reads = stats().receivedReads();
        m_clock->advance(0.4);
        stats().setReceivedBytes(99'000);
        // 0.4 s after a measurement the old rate is returned and the counter is not read, although
        // the fake already holds a new count.
        QCOMPARE(m_readings->networkRate(), MaybeDouble(5'000));
        test::finishWork(*m_pool);
        QCOMPARE(stats().receivedReads(), reads);
        QCOMPARE(changes.size(), 1);
        // The request at 0.4 s left the base alone, so the span is 0.4 + 0.1 = 0.5 s and the bytes
        // are 99,000 - 5,000 = 94,000.
        QCOMPARE(measureAfter(0.1, 99'000), MaybeDouble(94'000 / 0.5));
    }

    void polledReadsAndTheirFallbacks() {
        SlotReadings& readings = *m_readings;
        const auto disk = [&](auto done) { readings.readDiskFree(done); };
        const auto memory = [&](auto done) { readings.readMemoryShare(done); };
        const auto volume = [&](auto done) { readings.readVolume(done); };
        QCOMPARE(delivered<double>(disk, *m_pool), 0.0);
        stats().setDiskSpace(DiskSpace{.free = 5e9, .total = 1e11});
        QCOMPARE(delivered<double>(disk, *m_pool), 5e9);
        QCOMPARE(delivered<double>(memory, *m_pool), 0.0);
        stats().setPhysicalMemory(8e9);
        stats().setMemory(MemoryUse{.total = 7.5e9, .used = 2e9});
        // The share is taken of the physical memory: 2e9 / 8e9 = 0.25. The total of 7.5e9 would
        // give about 0.27.
        QCOMPARE(delivered<double>(memory, *m_pool), 0.25);
        // A sound server that cannot say reads as silence, not as a failure.
        QCOMPARE(delivered<double>(volume, *m_pool), 0.0);
        platform().audioOutputs().setLevel(AudioLevel{.volume = 0.4, .muted = true});
        // A muted output reads as -1 whatever its volume, which keeps it apart from the 0 of
        // silence.
        QCOMPARE(delivered<double>(volume, *m_pool), -1.0);
    }

    void privacyCombinesCameraAndMicrophone() {
        const auto privacy = [this](auto done) { m_readings->readPrivacy(done); };
        QCOMPARE(delivered<PrivacyState>(privacy, *m_pool), PrivacyState{});
        platform().cameraUse().setInUse(true);
        platform().audioOutputs().setRecording(true);
        QCOMPARE(delivered<PrivacyState>(privacy, *m_pool), (PrivacyState{.camera = true, .microphone = true}));
    }

    void capsLockIsWatchedWhileAnyoneCounts() {
        FakeCapsLock& capsLock = platform().capsLock();
        m_readings->watchCapsLock();
        m_readings->watchCapsLock();
        QVERIFY(capsLock.isStarted());
        capsLock.set(true);
        QVERIFY(m_readings->capsLockOn());
        m_readings->unwatchCapsLock();
        // Two watches were counted, so the first unwatch must leave the key watched for the other
        // one.
        QVERIFY(capsLock.isStarted());
        m_readings->unwatchCapsLock();
        QVERIFY(!capsLock.isStarted());
        QVERIFY(!m_readings->capsLockOn());
        // A watch someone else started outlives the place.
        capsLock.start();
        m_readings->watchCapsLock();
        m_readings->unwatchCapsLock();
        QVERIFY(capsLock.isStarted());
    }

    void customTextFallsBackToItsLabel() {
        m_language.remove();
        QSignalSpy changes(m_readings, &SlotReadings::customTextChanged);
        QCOMPARE(m_readings->customText(), QStringLiteral("Text"));
        SlotSettings::customText.set(m_fixture->defaults, QStringLiteral("Hallo"));
        QCOMPARE(m_readings->customText(), QStringLiteral("Hallo"));
        QCOMPARE(changes.size(), 1);
    }

    void nextSunEventIsTheFirstAfterThisMinute() {
        const QDateTime now = m_clock->now();
        QCOMPARE(m_readings->nextSunEvent(now), std::nullopt);
        const QList<SunEvent> events{{now.addSecs(-3600), true}, {now.addSecs(30), false}, {now.addSecs(90), true}};
        int refreshes = 0;
        // The first function supplies the events and the second asks for new ones. The count of 1
        // below shows that setting the source and looking up events do not trigger a refresh.
        m_readings->setSunSource([events] { return events; }, [&refreshes] { ++refreshes; });
        // 30 s after a whole minute lies after the minute.
        QCOMPARE(m_readings->nextSunEvent(now), events[1]);
        // The latest event lies 90 s after now, so an hour later none is left.
        QCOMPARE(m_readings->nextSunEvent(now.addSecs(3600)), std::nullopt);
        m_readings->refreshSunIfNeeded();
        QCOMPARE(refreshes, 1);
    }
};

KELTO_TEST(SlotReadingsTest)

#include "SlotReadingsTest.moc"
