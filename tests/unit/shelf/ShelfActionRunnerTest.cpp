/*
 * Exercises file actions started through the shelf, with the real shelf and runner joined to fake
 * file operations, a fake clipboard and a throwaway home. An action starts on the test's thread,
 * does its file work on the pool and reports back through queued calls, so the tests pump both
 * before looking at the result. Holding the fake operations freezes an action midway, which makes
 * its running state observable. The fixture is rebuilt for each test except for the pool and the
 * clipboard, which live on.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfActionRunner.h"
#include "platform/fake/FakeFileOperations.h"
#include "platform/fake/FakePasteboard.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;

// One file action at a time on shelved items: its outputs land in front,
// text goes onto the clipboard, the summary is the notice, the work folder
// goes, and cancelling leaves the shelf as it was.
class ShelfActionRunnerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    FakePasteboard m_pasteboard;
    std::unique_ptr<FakeFileOperations> m_fake;
    // Two workers, so a single waiting call shows that the runner takes items one by one, not that
    // the pool had no free thread.
    WorkPool m_pool{QStringLiteral("test"), 2};
    std::unique_ptr<NotchShelf> m_shelf;
    std::unique_ptr<ShelfActionRunner> m_runner;

    // Writes each file with its own name as content and adds them in one go, so the first name
    // ends up in front.
    void shelve(const QStringList& names) {
        QStringList paths;
        for (const QString& name : names) {
            m_home->writeFile("Documents/" + name, name.toUtf8());
            paths << m_home->path("Documents/" + name);
        }
        m_shelf->add(paths);
        test::finishWork(m_pool);
    }
    QStringList names() const {
        QStringList names;
        for (const ShelfItem& item : m_shelf->items())
            names << item.fileName();
        return names;
    }
    // Hidden entries count too, so an empty list means nothing at all was left behind.
    QStringList workFolders() const {
        return QDir(m_shelf->workFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Runs the action's work, the copies of its outputs and the clean-up.
    void settle() {
        // One round is not enough: a stage that finishes can queue the next one, such as copying
        // the outputs after the action's own work.
        for (int round = 0; round < 4; ++round)
            test::finishWork(m_pool);
        m_pool.drain();
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // Ten is more than these tests put on the shelf, so nothing is trimmed unless a test
        // lowers the capacity itself.
        RawDefaults(*m_defaults).registerDefaults({{"notchShelfCapacity", qint64(10)}});
        m_clock = std::make_unique<ManualClock>();
        m_fake = std::make_unique<FakeFileOperations>();
        m_shelf = std::make_unique<NotchShelf>(m_home->dataHome() + "/kelto/Ablage", *m_defaults, *m_clock,
                                               m_pasteboard, m_pool);
        m_shelf->setThrowAway([](const QString& path) { QFile::remove(path); });
        m_runner = std::make_unique<ShelfActionRunner>(*m_shelf, *m_fake, m_pasteboard, m_pool);
        // Lets work queued while setting up finish, the emptying of the work folder included,
        // before a test counts folders there.
        m_pool.drain();
    }
    void cleanup() {
        // A test that failed while holding may leave a worker blocked, and the drain below would
        // then never return. The fake goes only after that drain, since pool work may still be
        // calling it.
        m_fake->letThrough(100);
        m_runner.reset();
        m_shelf.reset();
        m_pool.drain();
        m_fake.reset();
        test::runQueuedCalls();
        m_defaults.reset();
        m_home.reset();
    }

    void outputsLandInFrontWithTheSummary() {
        shelve({"b.png", "a.png"});
        m_fake->fail("b.png", FileOperations::Failure::NotAPicture);
        m_fake->hold();
        QVERIFY(m_shelf->perform(FileAction::Png, m_shelf->items()));
        QCOMPARE(m_shelf->state().working(), QString("Wandle um …"));
        QVERIFY(m_shelf->actionRunning());
        QVERIFY(!m_shelf->perform(FileAction::Zip, m_shelf->items()));
        // The call arrives on a worker thread, so it has to be polled for.
        QTRY_COMPARE(m_fake->waiting(), 1);
        // Two permits, one per picture: b.png fails and a.png yields the one new file, hence three
        // items afterwards.
        m_fake->letThrough(2);
        settle();

        QCOMPARE(names(), (QStringList{"a.png", "b.png", "a.png"}));
        QCOMPARE(m_shelf->state().notice(), QString("1 neue Datei · 1 übersprungen – kein Bild"));
        QVERIFY(!m_shelf->state().working());
        QVERIFY(!m_shelf->actionRunning());
        QVERIFY(workFolders().isEmpty());
        for (const FakeFileOperations::Call& call : m_fake->calls())
            QVERIFY(!call.onMainThread);
        // The archive is written through the operations too, which still hold.
        m_fake->letThrough();
        QVERIFY(m_shelf->perform(FileAction::Zip, {m_shelf->items().first()}));
        settle();
        QCOMPARE(names().first(), "a.zip");
    }

    void textGoesOntoTheClipboard() {
        shelve({"scan.png"});
        m_fake->setText("scan.png", "Rechnung\nSumme 12");
        QSignalSpy finished(m_runner.get(), &ShelfActionRunner::finished);
        m_shelf->perform(FileAction::RecognizeText, m_shelf->items());
        settle();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_pasteboard.content()->text(), "Rechnung\nSumme 12");
        QCOMPARE(names(), QStringList{"scan.png"});
        // One line break in the recognized text makes two lines.
        QCOMPARE(m_shelf->state().notice(), QString("Text kopiert (2 Zeilen)"));
    }

    void cancellingLeavesTheShelfAsItWas() {
        shelve({"c.png", "b.png", "a.png"});
        const QList<ShelfItem> before = m_shelf->items();
        // The clipboard is shared by all tests here, so only a change against this count means
        // anything.
        const int clipboard = m_pasteboard.changeCount();
        m_fake->hold();
        m_shelf->perform(FileAction::Shrink, before);
        QTRY_COMPARE(m_fake->waiting(), 1);
        // Shows that a work folder exists during the action, which gives the later check for none
        // its meaning.
        QCOMPARE(workFolders().size(), 1);
        m_shelf->cancelAction();
        // Permits for all three pictures, so the single recorded call below comes from the
        // cancelling and not from the hold.
        m_fake->letThrough(3);
        settle();
        QCOMPARE(m_shelf->items(), before);
        QCOMPARE(m_shelf->state().notice(), QString("Abgebrochen"));
        QCOMPARE(m_fake->calls().size(), 1);
        QVERIFY(workFolders().isEmpty());
        QCOMPARE(m_pasteboard.changeCount(), clipboard);
    }

    // The item worked on stays beyond the capacity while the action runs and
    // goes once it ends.
    void busyItemOutlivesTheCapacityUntilTheEnd() {
        m_shelf->setCapacityOverride(2);
        shelve({"old.png"});
        shelve({"new.txt"});
        // The last item is old.png, the first to go when space runs out. Its output makes three
        // items against a capacity of two, and once the action ends old.png is dropped.
        m_shelf->perform(FileAction::Shrink, {m_shelf->items().last()});
        test::finishWork(m_pool);
        test::finishWork(m_pool);
        settle();
        QCOMPARE(names(), (QStringList{"old (klein).png", "new.txt"}));
    }
};

KELTO_TEST(ShelfActionRunnerTest)
#include "ShelfActionRunnerTest.moc"
