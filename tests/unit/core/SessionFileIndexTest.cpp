/*
 * Changes a folder tree step by step and checks after each step that SessionFileIndex gives the
 * same files as a fresh FileTreeWalk of the same root. Folders makes the changes with real file
 * system calls, sequences() lists them as closures, and the test replays one sequence per data row
 * against a single index made before the first step. Steps build on the tree the earlier ones
 * left, so their order matters. Two more tests ask for the newest files, with and without
 * watching, and for single folders below the root.
 */
#include "core/SessionFileIndex.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace kelto;

namespace {

// A root folder for the index and a folder outside it to move things from
// and to.
struct Folders {
    // Has to be the first member, since the two paths below are initialised from it. Both folders
    // lie in this one temporary folder, which also keeps them on one file system, as rename cannot
    // move anything across two.
    QTemporaryDir base;
    QString root = base.path() + QStringLiteral("/projects");
    QString outside = base.path() + QStringLiteral("/outside");

    // A leading ! picks the outside folder: "!y.jsonl" is outside/y.jsonl, while "a/x.jsonl" is
    // root/a/x.jsonl. An empty name gives the root itself, which is how one sequence removes the
    // whole root.
    QString at(const QString& relative) const {
        return relative.startsWith(u'!') ? outside + u'/' + relative.mid(1) : root + u'/' + relative;
    }
    // Appends, so writing the same name again makes the file grow, by three bytes with the default
    // text, and its size and time both change. Missing parent folders are made first.
    void write(const QString& relative, const QByteArray& text = "{}\n") const {
        const QString path = at(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(text);
    }
    void touch(const QString& relative, qint64 secondsAgo) const {
        // Whole seconds before now. utimensat takes the access time first and the modification
        // time second; both get the same value.
        const timespec when{time(nullptr) - secondsAgo, 0};
        const timespec times[2] = {when, when};
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(at(relative)).constData(), times, 0), 0);
    }
    // A folder moves with all it holds in one call, so no file inside it is written or renamed by
    // itself.
    void move(const QString& from, const QString& to) const {
        QDir().mkpath(QFileInfo(at(to)).path());
        QCOMPARE(::rename(QFile::encodeName(at(from)).constData(), QFile::encodeName(at(to)).constData()), 0);
    }
    void remove(const QString& relative) const {
        QVERIFY(QDir(at(relative)).removeRecursively() || QFile::remove(at(relative)));
    }
    void link(const QString& target, const QString& relative) const {
        QDir().mkpath(QFileInfo(at(relative)).path());
        QVERIFY(QFile::link(at(target), at(relative)));
    }
};

using Step = std::function<void(const Folders&)>;

struct Sequence {
    // More than a label: the test leaves the root unmade at the start if the name contains
    // "appears", so renaming a sequence can change what it tests.
    const char* name;
    QList<Step> steps;
    int watchLimit;  // negative: none
    // What isWatching must say after the last step. It is false for the one sequence with a limit:
    // 2 watches are too few for the root with its folders a, b and c.
    bool watchingAtTheEnd;
};

// The walks the readers ask for: every session file, those outside hidden
// folders, and the files of the project folders only.
QList<FileTreeWalk> walks() {
    // The number given to descending counts the folder levels below the start: with 1, a/s.jsonl
    // is included and a/b/t.jsonl is not.
    return {FileTreeWalk(FileTreeWalk::isJsonLines).includingHidden(true),
            FileTreeWalk(FileTreeWalk::isJsonLines),
            FileTreeWalk(FileTreeWalk::isJsonLines).includingHidden(true).descending(1)};
}

// Sorted, so that two lists compare equal whatever order they came in. The size and the time down
// to the nanosecond are part of each line, so an index that knows the right paths but holds an old
// status still differs.
QStringList described(QList<FileTreeWalk::File> files) {
    QStringList lines;
    for (const FileTreeWalk::File& file : files)
        lines.append(QStringLiteral("%1 %2 %3.%4")
                         .arg(QFile::decodeName(file.path))
                         .arg(file.status.st_size)
                         .arg(file.status.st_mtim.tv_sec)
                         .arg(file.status.st_mtim.tv_nsec));
    lines.sort();
    return lines;
}

// Many more change events than the kernel queues for one reader: two files
// written in turn, so no two events in a row are the same and merged.
void overflowTheQueue(const Folders& folders) {
    QFile first(folders.at(QStringLiteral("a/one.jsonl")));
    QFile second(folders.at(QStringLiteral("a/two.jsonl")));
    // Unbuffered makes each one-byte write a system call of its own. With a buffer they would be
    // gathered into a few large writes and cause few events.
    QVERIFY(first.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QVERIFY(second.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // 10000 rounds make 20000 writes, more than the 16384 events that Linux by default queues for
    // one inotify reader.
    for (int i = 0; i < 10000; ++i) {
        first.write("x");
        second.write("y");
    }
}

QList<Sequence> sequences() {
    // This and the next three helpers capture bare pointers, which holds only because the
    // arguments are string literals. A pointer into a temporary QByteArray would dangle by the
    // time the step runs.
    const auto write = [](const char* relative) {
        return [relative](const Folders& f) { f.write(QString::fromUtf8(relative)); };
    };
    const auto move = [](const char* from, const char* to) {
        return [from, to](const Folders& f) { f.move(QString::fromUtf8(from), QString::fromUtf8(to)); };
    };
    const auto remove = [](const char* relative) {
        return [relative](const Folders& f) { f.remove(QString::fromUtf8(relative)); };
    };
    const auto touch = [](const char* relative, qint64 secondsAgo) {
        return [relative, secondsAgo](const Folders& f) { f.touch(QString::fromUtf8(relative), secondsAgo); };
    };
    const Step makeRoot = [](const Folders& f) { QVERIFY(QDir().mkpath(f.root)); };
    // An example of how steps build on each other, from the third sequence: !tree comes in as b
    // with deep/z.jsonl, gets w.jsonl, becomes c and gets v.jsonl. Then c/deep leaves the root as
    // !gone, so the u.jsonl written there afterwards must not show up in the index.
    return {
        {"files are made, grow, are touched, renamed and deleted",
         {write("a/s1.jsonl"), write("a/s1.jsonl"), touch("a/s1.jsonl", 3600), write("a/notes.txt"),
          move("a/s1.jsonl", "a/s2.jsonl"), move("a/notes.txt", "a/s3.jsonl"), move("a/s2.jsonl", "a/s2.txt"),
          remove("a/s3.jsonl")},
         -1,
         true},
        {"a new dated folder, and files deeper in it",
         {write("2026/12/16/r1.jsonl"), write("2026/12/17/r2.jsonl"), write("2026/12/17/sub/r3.jsonl"),
          write("2026/12/17/r2.jsonl")},
         -1,
         true},
        {"files and folders move in, out and within",
         {write("a/x.jsonl"), write("!y.jsonl"), move("!y.jsonl", "a/y.jsonl"), move("a/x.jsonl", "!x.jsonl"),
          write("!tree/deep/z.jsonl"), move("!tree", "b"), write("b/deep/w.jsonl"), move("b", "c"),
          write("c/deep/v.jsonl"), move("c/deep", "!gone"), write("!gone/u.jsonl"), remove("c")},
         -1,
         true},
        {"hidden names and links",
         {write(".hidden/s.jsonl"), write("a/.s.jsonl"), write("a/s.jsonl"),
          [](const Folders& f) { f.link(QStringLiteral("a/s.jsonl"), QStringLiteral("a/l.jsonl")); },
          [](const Folders& f) { f.link(QStringLiteral("a"), QStringLiteral("linked")); }, write("a/t.jsonl")},
         -1,
         true},
        {"the root is deleted, made again and replaced",
         {write("a/s.jsonl"), remove(""), makeRoot, write("b/t.jsonl"),
          [](const Folders& f) {
              // The root goes by a rename, with its files intact, and the write then makes a new
              // folder of the same name. An index that kept to the old folder would still give
              // b/t.jsonl and miss c/u.jsonl.
              QVERIFY(QDir().rename(f.root, f.outside + QStringLiteral("/old")));
              f.write(QStringLiteral("c/u.jsonl"));
          },
          write("c/v.jsonl")},
         -1,
         true},
        {"a root that appears after the first use", {makeRoot, write("a/s.jsonl"), write("a/b/t.jsonl")}, -1, true},
        {"beyond the watch limit every use walks",
         {write("a/s.jsonl"), write("b/t.jsonl"), write("c/u.jsonl"), write("c/u.jsonl"), remove("a")},
         2,
         false},
        {"lost events: walked afresh, then watched again",
         {write("a/one.jsonl"), write("a/two.jsonl"), overflowTheQueue, write("a/three.jsonl"), remove("a/one.jsonl")},
         -1,
         true},
    };
}

}  // namespace

class SessionFileIndexTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After every step the index answers each reader's walk as a fresh walk
    // does: the same files with the same sizes and times.
    void answersAsAFreshWalkAfterEachChange_data() {
        QTest::addColumn<int>("sequence");
        const QList<Sequence> all = sequences();
        // The column holds only a number, so Sequence need not be known to Qt's type system. The
        // test builds the list again and counts on the same order.
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }
    void answersAsAFreshWalkAfterEachChange() {
        QFETCH(int, sequence);
        const Sequence wanted = sequences().at(sequence);
        const Folders folders;
        QVERIFY(QDir().mkpath(folders.outside));
        if (QByteArray(wanted.name).contains("appears") == false)
            QVERIFY(QDir().mkpath(folders.root));
        const QByteArray root = QFile::encodeName(folders.root);
        // Kept through all the steps. A new index for each step would have no changes to follow
        // and would only show that its first walk is right.
        const SessionFileIndex index({root}, SessionFileIndex::Limits{wanted.watchLimit});
        const auto compareAll = [&](int step) {
            for (const FileTreeWalk& walk : walks()) {
                const QStringList fresh = described(walk.files(root));
                if (described(index.files(walk, root)) != fresh)
                    QFAIL(qPrintable(QStringLiteral("differs after step %1: %2 / fresh %3")
                                         .arg(step)
                                         .arg(described(index.files(walk, root)).join(u'|'), fresh.join(u'|'))));
            }
        };
        // Asks once while the root is still empty or missing, so that every step comes after the
        // index's first use.
        compareAll(0);
        for (int step = 0; step < wanted.steps.size(); ++step) {
            wanted.steps[step](folders);
            // A failed check inside a step or inside compareAll returns only from that function,
            // not from this one, so the loop has to ask before it goes on.
            if (QTest::currentTestFailed())
                return;
            // There is no waiting and no event loop between the change and the question, so the
            // index has to take in pending changes when it is asked.
            compareAll(step + 1);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(index.isWatching(root), wanted.watchingAtTheEnd);
    }

    // The newest files come first, as many as asked for and none changed
    // before the time asked for, whether the index keeps the root or walks
    // it (no folder may be watched).
    void givesTheNewestFilesFirst_data() {
        QTest::addColumn<int>("watchLimit");
        QTest::newRow("kept") << -1;
        QTest::newRow("walked") << 0;
    }
    void givesTheNewestFilesFirst() {
        QFETCH(int, watchLimit);
        const Folders folders;
        // Ages in seconds, far enough apart that a slow run cannot change their order. The hidden
        // file is the youngest and would come first if the walk below, which leaves hidden names
        // out, let it through.
        const QList<std::pair<QString, qint64>> ages = {{QStringLiteral("a/old.jsonl"), 3000},
                                                        {QStringLiteral("a/mid.jsonl"), 2000},
                                                        {QStringLiteral("b/new.jsonl"), 1000},
                                                        {QStringLiteral("b/.hidden.jsonl"), 10}};
        for (const auto& [relative, secondsAgo] : ages) {
            folders.write(relative);
            // Has to follow the write, which would otherwise set the time back to now.
            folders.touch(relative, secondsAgo);
        }
        const QByteArray root = QFile::encodeName(folders.root);
        const SessionFileIndex index({root}, SessionFileIndex::Limits{watchLimit});
        const FileTreeWalk walk(FileTreeWalk::isJsonLines);
        const auto names = [&](const QList<FileTreeWalk::File>& files) {
            QStringList relative;
            for (const FileTreeWalk::File& file : files)
                relative.append(QFile::decodeName(file.path).mid(folders.root.size() + 1));
            return relative.join(u' ');
        };
        const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(names(index.newest(walk, root, 10)), QStringLiteral("b/new.jsonl a/mid.jsonl a/old.jsonl"));
        QCOMPARE(names(index.newest(walk, root, 2)), QStringLiteral("b/new.jsonl a/mid.jsonl"));
        // The limit lies 2500 seconds back, between mid at 2000 and old at 3000, so old drops out.
        // It is given in milliseconds, hence the factor.
        QCOMPARE(names(index.newest(walk, root, 10, nowMs - 2500 * 1000)), QStringLiteral("b/new.jsonl a/mid.jsonl"));
        // A folder below the root may be asked for as well. The paths still come back in full, so
        // the names keep their a/ here.
        QCOMPARE(names(index.newest(walk, QFile::encodeName(folders.at(QStringLiteral("a"))), 10)),
                 QStringLiteral("a/mid.jsonl a/old.jsonl"));
        QVERIFY(index.newest(walk, root, 0).isEmpty());
        // A file written again moves to the front.
        folders.touch(QStringLiteral("a/old.jsonl"), 0);
        // old.jsonl now has age 0 and passes new.jsonl with its 1000 seconds, so the index must
        // not repeat its earlier order.
        QCOMPARE(names(index.newest(walk, root, 2)), QStringLiteral("a/old.jsonl b/new.jsonl"));
        QCOMPARE(index.isWatching(root), watchLimit < 0);
    }

    // A project folder is answered from the index as a walk of that folder
    // alone; one that does not exist holds nothing.
    void answersForOneFolderBelowTheRoot() {
        const Folders folders;
        folders.write(QStringLiteral("p/s.jsonl"));
        folders.write(QStringLiteral("p/sub/t.jsonl"));
        folders.write(QStringLiteral("q/u.jsonl"));
        const SessionFileIndex index({QFile::encodeName(folders.root)});
        // descending(0) keeps to files lying directly in the folder asked for. The root holds only
        // folders and gives none; p gives s.jsonl but not sub/t.jsonl.
        const FileTreeWalk walk = FileTreeWalk(FileTreeWalk::isJsonLines).includingHidden(true).descending(0);
        QCOMPARE(index.files(walk, QFile::encodeName(folders.root)).size(), 0);
        QCOMPARE(described(index.files(walk, QFile::encodeName(folders.at(QStringLiteral("p"))))),
                 described(walk.files(QFile::encodeName(folders.at(QStringLiteral("p"))))));
        QVERIFY(index.files(walk, QFile::encodeName(folders.at(QStringLiteral("missing")))).isEmpty());
        // The folders asked for are not roots of the index. The root given to the constructor is
        // the one watched, and it stays so after a question about a missing folder.
        QVERIFY(index.isWatching(QFile::encodeName(folders.root)));
    }
};

KELTO_TEST(SessionFileIndexTest)
#include "SessionFileIndexTest.moc"
