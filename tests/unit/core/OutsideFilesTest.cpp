/*
 * Puts a FIFO where a file is expected and checks that reading it through the program's own
 * classes ends without a writer. Each data row pairs a path with a read; one test body makes the
 * FIFO, runs the read on a thread of its own and waits with a time limit, so a read that hangs
 * becomes a failed test and not a stuck run. A second test calls BoundedRead directly on a file of
 * ten bytes, a missing name, a folder, a device and a link.
 */
#include "core/BoundedRead.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/RecentLinesLog.h"
#include "core/WorkPool.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchiveTail.h"
#include "model/archives/CodexArchive.h"
#include "model/batteries/BatteryStore.h"
#include "model/chat/AgentConfigFiles.h"
#include "model/clipboard/ClipboardDocument.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/providers/AccountScope.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/widgetdata/NotchProjects.h"
#include "core/settings/RawDefaults.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakePowerSources.h"
#include "platform/fake/FakeSleepWatch.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelto;

namespace {

// A file the program reads that another program or the user may replace,
// and the read, which must give up on a FIFO in the file's place.
struct OutsideRead {
    // Both members take the home as an argument, because the rows are built before the test body
    // makes its TestHome.
    std::function<QString(const test::TestHome&)> path;
    // True when the read came back as if there were no file. The rows for the copied image and the
    // diagnostic log return a constant true, so for them only the return in time counts.
    std::function<bool(const test::TestHome&)> readGivesNothing;
};

// Runs `read` on a thread of its own and tells whether it ended without
// anyone writing to the FIFO at `fifo`. A read still waiting after five
// seconds is freed by opening the FIFO for writing, so the test ends.
bool endsWithoutAWriter(const std::function<void()>& read, const QString& fifo) {
    // The unique_ptr deletes the thread, and destroying a QThread that still runs aborts the
    // program. Both ways out therefore come after a wait that saw the thread end.
    std::unique_ptr<QThread> thread(QThread::create(read));
    thread->start();
    if (thread->wait(QDeadlineTimer(5000)))
        return true;
    // O_NONBLOCK keeps this open from hanging as well: with no reader at the FIFO it fails and
    // gives -1, hence the check before the close. If a reader is blocked in its own open, this one
    // succeeds and lets it go on, and the close then gives it the end of the file.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
        ::close(writer);
    // Without a limit on purpose: the closure refers to variables of the caller, so returning
    // while it still runs would leave it with dangling references.
    thread->wait();
    return false;
}

// Shared by the history row, the image row and clipboardEntries, so that the FIFO or the written
// history lies exactly where the clipboard is told to look.
QString historyPath(const test::TestHome& home) {
    return home.dataHome() + "/kelto/Kopiert.json";
}

// Locals go in reverse order, so the clipboard is destroyed before the pool, pasteboard, clock and
// settings it was given. It does not outlive this call, so whatever a row wants to know must be
// worked out inside `check`.
bool clipboardEntries(const test::TestHome& home, const std::function<bool(NotchClipboard&)>& check) {
    Defaults defaults(home.configHome() + "/kelto/defaults.json", test::plainCommandLine);
    ManualClock clock;
    FakePasteboard pasteboard;
    WorkPool pool(QStringLiteral("clipboard"), 1);
    NotchClipboard clipboard(historyPath(home), defaults, clock, pasteboard, pool);
    return check(clipboard);
}

}  // namespace

// Makes the struct usable as a QTest data column. The macro specialises a Qt template and so has
// to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(OutsideRead)

class OutsideFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFifoInAFilesPlaceHoldsNoReader_data() {
        QTest::addColumn<OutsideRead>("reader");
        // Makes a path function for a name below the home. `relative` is captured by value because
        // the function is called long after this one has returned.
        const auto below = [](const QString& relative) {
            return [relative](const test::TestHome& home) { return home.path(relative); };
        };
        QTest::newRow("settings") << OutsideRead{
            [](const test::TestHome& home) -> QString { return home.configHome() + "/kelto/defaults.json"; },
            [](const test::TestHome& home) {
                // Asks whether a key is there, not for its value, since a typed value falls back
                // to a default and would look the same with or without the file.
                Defaults defaults(home.configHome() + "/kelto/defaults.json", test::plainCommandLine);
                return !RawDefaults(defaults).contains(QStringLiteral("notchClipboardEnabled"));
            }};
        QTest::newRow("clipboard history") << OutsideRead{historyPath, [](const test::TestHome& home) {
            return clipboardEntries(home, [](NotchClipboard& clipboard) { return clipboard.entries().isEmpty(); });
        }};
        // Here the history is a regular file and the FIFO takes the place of the image it names,
        // so the entry loads and the FIFO is met only on copying.
        QTest::newRow("a clipboard image copied back") << OutsideRead{
            [](const test::TestHome& home) -> QString { return home.dataHome() + "/kelto/Kopiert-Bilder/picture.png"; },
            [](const test::TestHome& home) {
                const ClipboardEntry picture{QUuid::createUuid(), "picture", QDateTime::currentDateTimeUtc(), false,
                                             std::nullopt, std::nullopt, QStringLiteral("picture.png")};
                // writeFile takes a path relative to the home, so the absolute history path is
                // turned into a relative one first.
                home.writeFile(QDir(home.home()).relativeFilePath(historyPath(home)),
                               ClipboardDocument::encode({picture}));
                return clipboardEntries(home, [](NotchClipboard& clipboard) {
                    // first() must not be called on an empty list, so this row relies on the
                    // history written above being read back.
                    clipboard.copy(clipboard.entries().first());
                    return true;
                });
            }};
        QTest::newRow("Codex's session index")
            << OutsideRead{below(".codex/session_index.jsonl"), [](const test::TestHome& home) {
                   // A new memo for each run, so the answer cannot come from an earlier read.
                   CodexArchive::Memo memo;
                   const ArchiveRoot root(CodexArchive::folderBelowHome);
                   return CodexArchive::sessions(5, home.sessionFiles(), root, memo).isEmpty();
               }};
        QTest::newRow("a session file's head")
            << OutsideRead{below(".claude/projects/p/s.jsonl"), [](const test::TestHome& home) {
                   return ClaudeCodeArchiveTail::utf8(home.path(".claude/projects/p/s.jsonl"), false, 1000).isEmpty();
               }};
        QTest::newRow("a session file's end")
            << OutsideRead{below(".codex/sessions/s.jsonl"), [](const test::TestHome& home) {
                   return !ProviderUsageReader::tail(home.path(".codex/sessions/s.jsonl"));
               }};
        QTest::newRow("the newest session of a project")
            << OutsideRead{below("project/s.jsonl"), [](const test::TestHome& home) {
                   // The read is given the folder, and the FIFO is its only entry, so no other log
                   // can answer in its place.
                   return !NotchProjects::cwdInNewestLog(home.path("project"));
               }};
        QTest::newRow("Codex's login") << OutsideRead{below(".codex/auth.json"), [](const test::TestHome& home) {
            return !AccountScope::codexIdentity(home.path(".codex/auth.json"));
        }};
        // This read is given no path and the lambda ignores its home, so the row tests the FIFO
        // only as long as configuredModel looks below the home that TestHome set up.
        QTest::newRow("Codex's settings") << OutsideRead{below(".codex/config.toml"), [](const test::TestHome&) {
            return !AgentConfigFiles::configuredModel(QStringLiteral("codex"));
        }};
        QTest::newRow("battery history") << OutsideRead{below("BatteryHistory.json"), [](const test::TestHome& home) {
            FakePowerSources power;
            FakeSleepWatch sleep;
            ManualClock clock;
            WorkPool pool(QStringLiteral("batteries"), 1);
            const BatteryStore store({power, sleep, clock, pool}, home.path("BatteryHistory.json"));
            // The history is looked at only after the pool has drained, so that work the store
            // queued there is finished before the comparison.
            pool.drain();
            return store.history() == BatteryHistory{};
        }};
        QTest::newRow("a diagnostic log") << OutsideRead{below("usage.log"), [](const test::TestHome& home) {
            RecentLinesLog::note(home.path("usage.log"), QStringLiteral("line"), QDateTime::currentDateTimeUtc());
            return true;
        }};
    }

    // Opening a FIFO waits for a writer, and reading it waits for data:
    // each read gives up on it at once and goes on without the file.
    void aFifoInAFilesPlaceHoldsNoReader() {
        QFETCH(OutsideRead, reader);
        test::TestHome home;
        const QString fifo = reader.path(home);
        // mkfifo makes no parent folders. Its result is checked too, because a FIFO that was not
        // made would be a missing file, which also gives nothing, and the row would pass without
        // testing anything.
        QVERIFY(QDir().mkpath(QFileInfo(fifo).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Set on the reader's thread and looked at here only once that thread has ended, so it
        // needs no lock.
        bool gaveNothing = false;
        QVERIFY(endsWithoutAWriter([&] { gaveNothing = reader.readGivesNothing(home); }, fifo));
        QVERIFY(gaveNothing);
    }

    // The helper itself: only regular files, within the bound, from either end.
    void readsOnlyRegularFilesWithinTheBound() {
        test::TestHome home;
        home.writeFile("ten", "0123456789");
        QDir().mkpath(home.path("folder"));
        // The bound is inclusive: ten bytes fit a bound of 10, and with 9 the read is refused, not
        // shortened.
        QCOMPARE(BoundedRead::read(home.path("ten"), 10).bytes, QByteArray("0123456789"));
        QCOMPARE(BoundedRead::read(home.path("ten"), 9).failure, BoundedRead::Failure::TooLarge);
        QCOMPARE(BoundedRead::read(home.path("none"), 9).failure, BoundedRead::Failure::Missing);
        QCOMPARE(BoundedRead::read(home.path("folder"), 9).failure, BoundedRead::Failure::NotRegularFile);
        // The device gives bytes without end, yet the failure expected is its kind and not
        // TooLarge.
        QCOMPARE(BoundedRead::read(QStringLiteral("/dev/zero"), 9).failure, BoundedRead::Failure::NotRegularFile);
        // Links are followed unless the caller refuses them. A refused link counts as Unreadable,
        // although its target is a regular file.
        QVERIFY(QFile::link(home.path("ten"), home.path("link")));
        QCOMPARE(BoundedRead::read(home.path("link"), 10).bytes, QByteArray("0123456789"));
        QCOMPARE(BoundedRead::read(home.path("link"), 10, BoundedRead::Links::Refuse).failure,
                 BoundedRead::Failure::Unreadable);

        // Where read refuses a file that is too long, head and tail shorten it: with 4 of the ten
        // bytes they give 0123 and 6789, and both set `cut`.
        const std::optional<BoundedRead::Part> head = BoundedRead::head(home.path("ten"), 4);
        QVERIFY(head && head->cut);
        QCOMPARE(head->bytes, QByteArray("0123"));
        const std::optional<BoundedRead::Part> tail = BoundedRead::tail(home.path("ten"), 4);
        QVERIFY(tail && tail->cut);
        QCOMPARE(tail->bytes, QByteArray("6789"));
        // A bound equal to the size takes the whole file, which is not a cut.
        const std::optional<BoundedRead::Part> whole = BoundedRead::tail(home.path("ten"), 10);
        QVERIFY(whole && !whole->cut);
        QCOMPARE(whole->bytes, QByteArray("0123456789"));
    }
};

KELTO_TEST(OutsideFilesTest)
#include "OutsideFilesTest.moc"
