/*
 * Checks when a change of audio output leads to an alert, using fake outputs whose reads are
 * answered by hand. A start or a reported change makes the watcher request a read; the answer is
 * compared with the last remembered device, and a different, named one is announced, remembered
 * and followed by a level refresh. Because the test chooses when and in which order reads are
 * answered, it can replay late and overtaken answers. init() builds a new watcher for each test
 * and data row.
 */
#include "core/Localization.h"
#include "model/controls/AudioOutputWatcher.h"
#include "platform/fake/FakeAudioOutputs.h"
#include "support/AlertFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

using MaybeOutput = std::optional<AudioOutput>;

namespace {

AudioOutput named(const QString& id, const QString& name) {
    return AudioOutput{.id = id, .name = name, .symbol = "symbol-of-" + id};
}

// An output whose name could not be read, as opposed to no output at all, which is an empty
// MaybeOutput.
AudioOutput nameless(const QString& id) {
    return AudioOutput{.id = id, .name = std::nullopt, .symbol = "hifispeaker.fill"};
}

}  // namespace

class AudioOutputWatcherTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AlertFixture> m_fixture;
    std::unique_ptr<FakeAudioOutputs> m_outputs;
    // Built on the outputs and on the fixture's alerts, so it is created after both and destroyed
    // before them.
    std::unique_ptr<AudioOutputWatcher> m_watcher;
    int m_levelRefreshes = 0;

    AudioOutputWatcher& watcher() { return *m_watcher; }
    FakeAudioOutputs& outputs() { return *m_outputs; }

    QStringList postedTitles() const {
        QStringList titles;
        for (const NotchAlert& alert : m_fixture->posted())
            titles.append(alert.title);
        return titles;
    }

    // The sound server reports a change to `output` and answers the read.
    void switchTo(const MaybeOutput& output) {
        outputs().setOutput(output);
        outputs().reportChange();
        outputs().answerReads();
    }

    // Gives the id of the remembered device. The placeholder for none lets tests compare plain
    // strings.
    QString lastDevice() const { return m_watcher->lastDevice().value_or("<none>"); }

    // Unlike switchTo(), this answers the read made by start(), which sets the remembered device
    // without an alert.
    void startOn(const MaybeOutput& output) {
        outputs().setOutput(output);
        watcher().start();
        outputs().answerReads();
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::AlertFixture>();
        m_outputs = std::make_unique<FakeAudioOutputs>();
        m_watcher = std::make_unique<AudioOutputWatcher>(*m_outputs, m_fixture->alerts);
        m_levelRefreshes = 0;
        m_watcher->setLevelRefresh([this] { ++m_levelRefreshes; });
    }

    // The order matters: the watcher goes first, while the outputs and alerts it was given still
    // exist. A test may already have reset the watcher, which does no harm here.
    void cleanup() {
        m_watcher.reset();
        m_outputs.reset();
        m_fixture.reset();
    }

    void announcesOnlyRealChanges_data() {
        QTest::addColumn<QList<MaybeOutput>>("reports");
        QTest::addColumn<QStringList>("alerts");
        QTest::addColumn<QString>("remembered");

        const AudioOutput phones = named("phones", "Headphones");
        const AudioOutput speakers = named("speakers", "Speakers");
        QTest::newRow("to headphones and back") << QList<MaybeOutput>{phones, speakers}
                                                << QStringList{"Headphones", "Speakers"} << "speakers";
        QTest::newRow("one switch reported twice") << QList<MaybeOutput>{phones, phones}
                                                   << QStringList{"Headphones"} << "phones";
        QTest::newRow("report of the device in use at start") << QList<MaybeOutput>{speakers} << QStringList{}
                                                              << "speakers";
        // Losing the device does not clear the memory: the speakers are still remembered when they
        // return, so their return is no change.
        QTest::newRow("no device is neither announced nor remembered")
            << QList<MaybeOutput>{MaybeOutput{}, speakers} << QStringList{} << "speakers";
        // A nameless device is not remembered. The next report of the same id therefore still
        // counts as new and is announced once its name is there.
        QTest::newRow("name unreadable, then readable") << QList<MaybeOutput>{nameless("phones"), phones}
                                                        << QStringList{"Headphones"} << "phones";
        QTest::newRow("name unreadable only") << QList<MaybeOutput>{nameless("phones")} << QStringList{}
                                              << "speakers";
    }

    // Each row starts on the speakers. The level refresh count has to equal the alert count, so a
    // report that is not announced must not refresh the level either.
    void announcesOnlyRealChanges() {
        QFETCH(QList<MaybeOutput>, reports);
        QFETCH(QStringList, alerts);
        QFETCH(QString, remembered);

        startOn(named("speakers", "Speakers"));
        for (const MaybeOutput& report : reports)
            switchTo(report);

        QCOMPARE(postedTitles(), alerts);
        QCOMPARE(m_levelRefreshes, alerts.size());
        QCOMPARE(lastDevice(), remembered);
    }

    void alertShowsTheNewOutput() {
        startOn(named("speakers", "Speakers"));
        switchTo(AudioOutput{.id = "bt", .name = "Desk Phones", .symbol = "headphones"});

        QCOMPARE(m_fixture->posted().size(), 1);
        const NotchAlert alert = m_fixture->posted().first();
        QCOMPARE(alert.title, "Desk Phones");
        QCOMPARE(alert.symbol, "headphones");
        QCOMPARE(alert.subtitle, L("Ton-Ausgabe"));
        QCOMPARE(alert.tint, NotchAlertTint::Blue);
        QCOMPARE(alert.duration, 2.6);
        QVERIFY(!alert.key);
        QVERIFY(!alert.level);
        QVERIFY(!alert.action);
        QVERIFY(!alert.mirrorId);
    }

    // With nothing remembered there is no device to compare with, so the first one reported
    // afterwards is announced as a change.
    void failedStartingReadLeavesNothingRemembered() {
        startOn(std::nullopt);
        QCOMPARE(lastDevice(), "<none>");
        switchTo(named("speakers", "Speakers"));
        QCOMPARE(postedTitles(), QStringList{"Speakers"});
    }

    void changeBeforeTheStartingReadIsAnnounced() {
        outputs().setOutput(named("speakers", "Speakers"));
        watcher().start();
        outputs().reportChange();
        // Read 0 belongs to the start and read 1 to the change; answerRead() below uses these
        // positions.
        QCOMPARE(outputs().waitingReads(), 2);

        // The change's read comes back first; the starting read, made while
        // the speakers were still in use, comes back after it.
        outputs().answerRead(1, named("phones", "Headphones"));
        outputs().answerRead(0, named("speakers", "Speakers"));
        QCOMPARE(postedTitles(), QStringList{"Headphones"});
        QCOMPARE(lastDevice(), "phones");

        // The late starting read must not have put the speakers back as the last device, or this
        // report would be announced a second time.
        switchTo(named("phones", "Headphones"));
        QCOMPARE(postedTitles(), QStringList{"Headphones"});
    }

    // The starting read is already answered, so reads 0 and 1 belong to the two changes. Once the
    // newer one has been answered, the older answer is out of date; accepting it would announce a
    // switch back to the speakers.
    void olderChangeReadComingBackLateIsDropped() {
        startOn(named("speakers", "Speakers"));
        outputs().reportChange();
        outputs().reportChange();
        outputs().answerRead(1, named("phones", "Headphones"));
        outputs().answerRead(0, named("speakers", "Speakers"));
        QCOMPARE(postedTitles(), QStringList{"Headphones"});
        QCOMPARE(lastDevice(), "phones");
    }

    // Repeated calls to start() or stop() have no further effect: one subscription and one waiting
    // read after two starts, no subscription after two stops. A stopped watcher can be started
    // again.
    void startTwiceWatchesOnce() {
        watcher().start();
        watcher().start();
        QVERIFY(watcher().isWatching());
        QCOMPARE(outputs().watcherCount(), 1);
        QCOMPARE(outputs().waitingReads(), 1);

        watcher().stop();
        watcher().stop();
        QVERIFY(!watcher().isWatching());
        QCOMPARE(outputs().watcherCount(), 0);

        watcher().start();
        QCOMPARE(outputs().watcherCount(), 1);
    }

    void stopEndsReportsAndKeepsTheLastDevice() {
        startOn(named("speakers", "Speakers"));
        switchTo(named("phones", "Headphones"));
        watcher().stop();

        outputs().reportChange();
        // The report reaches no watcher, so it does not even request a read.
        QCOMPARE(outputs().waitingReads(), 0);
        QCOMPARE(lastDevice(), "phones");

        // Back on with the headphones still in use: nothing new to announce.
        startOn(named("phones", "Headphones"));
        switchTo(named("phones", "Headphones"));
        QCOMPARE(postedTitles(), QStringList{"Headphones"});
    }

    void readsOutlivingTheWatcherAreIgnored() {
        watcher().start();
        outputs().reportChange();
        // Two reads are still waiting at this point, one from the start and one from the change.
        // Their answers arrive after the watcher is gone and must neither reach it nor post an
        // alert.
        m_watcher.reset();

        QCOMPARE(outputs().watcherCount(), 0);
        outputs().setOutput(named("phones", "Headphones"));
        outputs().answerReads();
        QCOMPARE(postedTitles(), QStringList{});
    }
};

KELTO_TEST(AudioOutputWatcherTest)

#include "AudioOutputWatcherTest.moc"
