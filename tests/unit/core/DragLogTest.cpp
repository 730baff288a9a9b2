/*
 * Exercises the drag log through its two static entry points: turning an environment value into a
 * path, and appending one line to the file at that path. Most cases write into a fresh test home
 * and compare the file's bytes through read(), so spacing, rounding and line ends are all fixed
 * exactly. The remaining cases cover paths that cannot or must not be written, number formatting
 * under a German locale, and several threads appending at once.
 */
#include "core/DragLog.h"
#include "support/GermanNumbers.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <thread>

using namespace kelto;

class DragLogTest : public QObject {
    Q_OBJECT

private:
    // A file that cannot be opened yields a marker text instead of empty bytes, so a comparison
    // can tell a missing file from an empty one.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private Q_SLOTS:
    void absentVariableMeansNoLog() {
        QCOMPARE(DragLog::fileFromEnvironment(nullptr), std::nullopt);
    }

    void relativePathCountsFromCurrentFolder() {
        const QByteArray relative = "logs/drag.txt";
        QCOMPARE(*DragLog::fileFromEnvironment(&relative), QDir::current().absoluteFilePath("logs/drag.txt"));
        const QByteArray empty;
        QCOMPARE(*DragLog::fileFromEnvironment(&empty), QString());
    }

    void createsThenAppendsAndKeepsEarlierLines() {
        test::TestHome home;
        const QString path = home.path("drag.txt");
        DragLog::append(path, 5.0, "first");
        QCOMPARE(read(path), QByteArray("5.00  first\n"));
        // Seconds are rounded to two decimals, so 12.345 is written as 12.35 and 0.004 as 0.00. A
        // line break inside the text passes through unchanged, and an empty text still leaves the
        // time and two blanks.
        DragLog::append(path, 12.345, "two\nlines");
        DragLog::append(path, 0.004, "");
        QCOMPARE(read(path), QByteArray("5.00  first\n12.35  two\nlines\n0.00  \n"));
    }

    void missingFolderLosesTheLineSilently() {
        test::TestHome home;
        const QString path = home.path("no/such/folder/drag.txt");
        DragLog::append(path, 1.0, "lost");
        DragLog::append(path, 2.0, "lost again");
        QVERIFY(!QFile::exists(path));
    }

    // The log's path comes from the environment and may sit in a shared
    // folder: a link planted there must not carry the lines elsewhere.
    void symbolicLinkAtThePathIsNotFollowed_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("to an existing file") << true;
        QTest::newRow("to a missing file") << false;
    }
    void symbolicLinkAtThePathIsNotFollowed() {
        QFETCH(bool, targetExists);
        test::TestHome home;
        const QString target = home.path("target.txt");
        if (targetExists)
            home.writeFile("target.txt", "kept\n");
        const QString path = home.path("drag.txt");
        QVERIFY(QFile::link(target, path));
        DragLog::append(path, 1.0, "line");
        // Covers both rows: an existing target keeps its text, and a dangling link must not cause
        // its target to be created.
        QCOMPARE(read(target), targetExists ? QByteArray("kept\n") : QByteArray("<missing>"));
        QVERIFY(QFileInfo(path).isSymLink());
    }

    void pointIsTheDecimalSeparatorInEveryLocale() {
        test::TestHome home;
        const QString path = home.path("drag.txt");
        const test::GermanNumbers german;
        REQUIRE_GERMAN_NUMBERS(german);
        DragLog::append(path, 3.5, "ß ✓");
        QCOMPARE(read(path), QString("3.50  ß ✓\n").toUtf8());
    }

    void concurrentWritersKeepLinesWhole() {
        test::TestHome home;
        const QString path = home.path("drag.txt");
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 200; ++i)
                    DragLog::append(path, 1.0, QString("thread %1 line %2").arg(t).arg(i));
            });
        for (auto& thread : threads)
            thread.join();
        const QList<QByteArray> lines = read(path).split('\n');
        // This check also guards the indexing below, since a failed comparison leaves the test
        // first.
        QCOMPARE(lines.size(), 801);  // 800 lines and the empty rest after the last feed
        for (int i = 0; i < 800; ++i)
            QVERIFY2(lines[i].startsWith("1.00  thread ") && lines[i].contains(" line "), lines[i].constData());
    }
};

KELTO_TEST(DragLogTest)
#include "DragLogTest.moc"
