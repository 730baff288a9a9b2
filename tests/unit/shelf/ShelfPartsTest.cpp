/*
 * Runs the shelf's helper classes against real files in a test home and against hand-built drags,
 * frames and settings. Qt Test fills a table from each slot named with _data, then runs the slot
 * of the same name once per row. The file tests write dated files first and then ask ShelfFiles to
 * compare them. The drop and geometry tests need no files beyond the settings and check exact sets
 * and rectangles. The last tests let ShelfFixture generate pictures, notes and a whole shelf, and
 * look at what it left on disk.
 */
#include "app/ShelfFixture.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfDropState.h"
#include "model/shelf/ShelfFiles.h"
#include "model/shelf/ShelfTileSize.h"
#include "platform/fake/FakePasteboard.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <utime.h>

using namespace kelto;

namespace parts {

// Creates the missing folders, writes the content and dates the file. A failed QVERIFY returns
// from this helper and not from the test that called it; the test still counts as failed.
void writeDated(const QString& path, const QByteArray& content, time_t modified) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The date is set after the file is closed, because bytes flushed by close would stamp the
    // file with the present time again. Access and modification time get the same whole second.
    const utimbuf times{modified, modified};
    ::utime(QFile::encodeName(path).constData(), &times);
}

// A file of `size` zero bytes but its last, without writing them.
void writeSparse(const QString& path, qint64 size, char last, time_t modified) {
    // The size must be at least 1. For 16,000,000 the file is stretched to 15,999,999 bytes, and
    // the last byte is then written at offset 15,999,999, which brings it to the full size. The
    // stretched part reads as zeros.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size - 1));
    QVERIFY(file.seek(size - 1));
    file.write(&last, 1);
    file.close();
    const utimbuf times{modified, modified};
    ::utime(QFile::encodeName(path).constData(), &times);
}

}  // namespace parts

using namespace parts;

// The shelf's smaller parts: telling two files apart, what a drag
// carries, the drop targets' state, the tile geometry and the developer
// fixture.
class ShelfPartsTest : public QObject {
    Q_OBJECT

private:
    // Owned for the length of one test run; paths taken from it are meaningless once cleanup has
    // reset it.
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row too, so a row cannot find the files or
    // settings of the row before it.
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    // The shelved file is a.txt with "abc", dated 100 seconds back. The rows for bytes, time, size
    // and case depart from that in one respect, so a failing row names the criterion that broke.
    // An empty otherName means that no second file is written.
    void sameFileNeedsNameSizeTimeAndBytes_data() {
        QTest::addColumn<QString>("otherName");
        QTest::addColumn<QByteArray>("otherContent");
        QTest::addColumn<int>("otherAge");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "a.txt" << QByteArray("abc") << 100 << true;
        // Name, size and time agree here, so nothing but reading the bytes can tell the files
        // apart.
        QTest::newRow("other bytes, same size and time") << "a.txt" << QByteArray("abd") << 100 << false;
        QTest::newRow("other time") << "a.txt" << QByteArray("abc") << 50 << false;
        QTest::newRow("other size") << "a.txt" << QByteArray("abcd") << 100 << false;
        QTest::newRow("name differs in case") << "A.txt" << QByteArray("abc") << 100 << false;
        QTest::newRow("gone") << "" << QByteArray() << 0 << false;
    }
    void sameFileNeedsNameSizeTimeAndBytes() {
        QFETCH(QString, otherName);
        QFETCH(QByteArray, otherContent);
        QFETCH(int, otherAge);
        QFETCH(bool, same);
        // One reading of the clock dates both files. Two readings could fall in different seconds
        // and make the identical row fail now and then.
        const time_t now = time(nullptr);
        const QString shelved = m_home->path("shelf/ID/a.txt");
        writeDated(shelved, "abc", now - 100);
        // In the row without a second file the path still ends in a.txt, so the answer must come
        // from the missing file and not from a different name.
        const QString other = m_home->path("elsewhere/" + (otherName.isEmpty() ? QString("a.txt") : otherName));
        if (!otherName.isEmpty())
            writeDated(other, otherContent, now - otherAge);

        QCOMPARE(ShelfFiles::sameFile(shelved, other), same);
    }

    // Above 16,000,000 bytes the contents are not read: name, size and
    // time decide.
    void largeFilesAreNotReadThrough_data() {
        // The two files differ in their last byte alone. At 16,000,000 bytes that byte is read and
        // the answer is false; at 16,000,001 it goes unread and the files count as the same.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("same");
        QTest::newRow("at the limit") << qint64(16'000'000) << false;
        QTest::newRow("one byte over") << qint64(16'000'001) << true;
    }
    void largeFilesAreNotReadThrough() {
        QFETCH(qint64, size);
        QFETCH(bool, same);
        // Both files share this time, since a difference in time would decide the comparison
        // before the size limit mattered.
        const time_t made = time(nullptr) - 10;
        writeSparse(m_home->path("one/big.bin"), size, 'x', made);
        writeSparse(m_home->path("two/big.bin"), size, 'y', made);

        QCOMPARE(ShelfFiles::sameFile(m_home->path("one/big.bin"), m_home->path("two/big.bin")), same);
    }

    void aDragCarriesOnlyLocalFiles() {
        QMimeData mixed;
        // A NUL would end the path early where the system reads it.
        mixed.setUrls({QUrl("https://example.com/x.png"), QUrl::fromLocalFile("/tmp/a.txt"),
                       QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt") + QChar(0) + QStringLiteral("b")),
                       QUrl::fromLocalFile("/tmp/b c.pdf")});
        // Of the four addresses the web address and the path with the NUL are dropped. The other
        // two keep their order, and the space in the second name survives.
        QCOMPARE(ShelfFiles::draggedFiles(&mixed),
                 (QList<QUrl>{QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b c.pdf")}));
        QVERIFY(ShelfFiles::carriesFiles(&mixed));
        QMimeData text;
        // setText fills the plain text and not the list of addresses, so text that merely looks
        // like a file address is no file drag.
        text.setText("file:///tmp/a.txt");
        QVERIFY(!ShelfFiles::carriesFiles(&text));
        QVERIFY(!ShelfFiles::carriesFiles(nullptr));
    }

    // Only usable targets with a shown frame are hit, tested in their order.
    void theTargetUnderThePointer() {
        ShelfDropState drop;
        // With this rule two files make each action but Pdf usable, while one file makes none
        // usable.
        drop.accepts = [](FileAction action, const QList<QUrl>& files) {
            return action != FileAction::Pdf && files.size() == 2;
        };
        // Shrink's frame overlaps both others: the point (5, 5) lies in Zip and Shrink, the point
        // (25, 5) in Pdf and Shrink. The first shows the order of testing, the second that an
        // unusable target is passed over.
        drop.setFrames({{FileAction::Zip, QRectF(0, 0, 10, 10)},
                        {FileAction::Pdf, QRectF(20, 0, 10, 10)},
                        {FileAction::Shrink, QRectF(0, 0, 30, 30)}});
        drop.begin({QUrl::fromLocalFile("/a.png"), QUrl::fromLocalFile("/b.png")});

        QCOMPARE(drop.count(), 2);
        // RecognizeText is usable although it has no frame. Being usable depends on the files
        // alone, being hit needs a frame as well.
        QCOMPARE(drop.usable(), (QSet<FileAction>{FileAction::Zip, FileAction::Shrink, FileAction::RecognizeText}));
        QCOMPARE(drop.targetAt({5, 5}), std::optional(FileAction::Zip));
        QCOMPARE(drop.targetAt({25, 5}), std::optional(FileAction::Shrink));
        QCOMPARE(drop.targetAt({50, 50}), std::nullopt);
        drop.hover(QPointF(25, 5));
        QCOMPARE(drop.target(), std::optional(FileAction::Shrink));
        drop.hover(std::nullopt);
        QCOMPARE(drop.target(), std::nullopt);

        // Files no action takes: nothing is usable, nothing is hit.
        drop.begin({QUrl::fromLocalFile("/a.png")});
        QVERIFY(drop.usable().isEmpty());
        // Zip's frame still covers this point, so the miss comes from the empty set of usable
        // actions.
        QCOMPARE(drop.targetAt({5, 5}), std::nullopt);
        // Targets that are not shown report no frames.
        int hidden = 0;
        // The address of hidden stands for the view that reports frames; its value is never read.
        // Two files make Zip usable again below, yet the empty answer of this source must win over
        // the frames set earlier.
        drop.addFrameSource(&hidden, [] { return QMap<FileAction, QRectF>{}; });
        drop.begin({QUrl::fromLocalFile("/a.png"), QUrl::fromLocalFile("/b.png")});
        QCOMPARE(drop.targetAt({5, 5}), std::nullopt);
    }

    void theDeveloperPreviewShowsTheTargets() {
        ShelfDropState drop;
        // The preview needs neither files nor a rule: Zip and Pdf become usable and the count is
        // 4. A target outside that pair is added to it, as Shrink is below, and switching the
        // preview off clears target, set and count.
        drop.preview(true, FileAction::Pdf);
        QCOMPARE(drop.usable(), (QSet<FileAction>{FileAction::Zip, FileAction::Pdf}));
        QCOMPARE(drop.target(), std::optional(FileAction::Pdf));
        QCOMPARE(drop.count(), 4);
        drop.preview(true, FileAction::Shrink);
        QCOMPARE(drop.usable(), (QSet<FileAction>{FileAction::Zip, FileAction::Pdf, FileAction::Shrink}));
        drop.preview(false, std::nullopt);
        QVERIFY(drop.usable().isEmpty());
        QCOMPARE(drop.target(), std::nullopt);
        QCOMPARE(drop.count(), 0);
    }

    // The tile's centre is at x 100, so a thumbnail 76 wide starts at 100 - 38 = 62 and one 140
    // wide at 100 - 70 = 30. The spots are 18 square and centred on the thumbnail's upper corners:
    // 129 + 9 = 62 + 76 on the right, 53 + 9 = 62 on the left.
    void tileGeometryFollowsTheStoredSize_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRectF>("thumb");
        QTest::addColumn<QRectF>("remove");
        QTest::addColumn<QRectF>("check");
        QTest::newRow("nothing stored") << QVariant() << 5 << QRectF(62, 5, 76, 52) << QRectF(129, -4, 18, 18)
                                        << QRectF(53, -4, 18, 18);
        QTest::newRow("large") << QVariant("large") << 3 << QRectF(30, 5, 140, 145) << QRectF(161, -4, 18, 18)
                               << QRectF(21, -4, 18, 18);
        // The stored word is matched with its case, so this one falls back to the geometry used
        // when nothing is stored.
        QTest::newRow("Large") << QVariant("Large") << 5 << QRectF(62, 5, 76, 52) << QRectF(129, -4, 18, 18)
                               << QRectF(53, -4, 18, 18);
    }
    void tileGeometryFollowsTheStoredSize() {
        QFETCH(QVariant, stored);
        QFETCH(int, columns);
        QFETCH(QRectF, thumb);
        QFETCH(QRectF, remove);
        QFETCH(QRectF, check);
        Defaults defaults(m_home->path("defaults.json"), test::plainCommandLine);
        // An invalid variant stands for an absent key; the row must not write anything.
        if (stored.isValid())
            RawDefaults(defaults).set("notchShelfTileSize", stored);
        const ShelfTileSize size = ShelfTileGeometry::current(defaults);
        const QRectF tile(50, 0, 100, 90);  // top at 0, centre at x 100

        QCOMPARE(ShelfTileGeometry::columns(size), columns);
        QCOMPARE(ShelfTileGeometry::thumbFrame(tile, size), thumb);
        QCOMPARE(ShelfTileGeometry::removeSpot(tile, size), remove);
        QCOMPARE(ShelfTileGeometry::checkSpot(tile, size), check);
    }

    void theFixtureWritesPicturesAndNotes() {
        const QString folder = m_home->path("Quellen");
        const QStringList files = ShelfFixture::write(3, folder);

        // Numbers are padded to three digits, and longer ones stay whole, as 1234 shows below.
        QCOMPARE(files, (QStringList{folder + "/Bild 000.png", folder + "/Bild 001.png", folder + "/Notiz 002.txt"}));
        QFile note(files[2]);
        QVERIFY(note.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(note.readAll()), "Testdatei 2 der Ablage-Füllung.\n");
        QCOMPARE(ShelfFixture::fileName(1234), "Bild 1234.png");
    }

    // Hue (i mod 12) / 12 behind a white circle that moves 100 pixels right
    // per index and starts again every seventh.
    void theFixturePictureMovesItsCircle_data() {
        // The expected hue is (i mod 12) * 30 degrees and the circle's left edge is 300 + 100 * (i
        // mod 7). Index 12 gives hue 0 and, with 12 mod 7 = 5, an edge at 800.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("circleLeft");
        QTest::newRow("0") << 0 << 0 << 300;
        QTest::newRow("1") << 1 << 30 << 400;
        QTest::newRow("7") << 7 << 210 << 300;
        QTest::newRow("12") << 12 << 0 << 800;
    }
    void theFixturePictureMovesItsCircle() {
        QFETCH(int, index);
        QFETCH(int, hue);
        QFETCH(int, circleLeft);
        const QString path = m_home->path("picture.png");
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(ShelfFixture::picture(index, path));
        const QImage image(path);

        QCOMPARE(image.size(), QSize(1600, 1000));
        // The corner pixel lies outside the circle and shows the background. One degree of
        // tolerance covers the rounding of the hue to whole colour values.
        QVERIFY(qAbs(image.pixelColor(5, 5).hsvHue() - hue) <= 1);
        // The circle's centre, 250 pixels above the bottom plus its radius.
        QCOMPARE(image.pixelColor(circleLeft + 250, 1000 - 250 - 250), QColor(Qt::white));
        // Twenty pixels left of the circle's edge, at the height of its centre, the background
        // must show; a circle placed too far left would fail here.
        QVERIFY(image.pixelColor(circleLeft - 20, 1000 - 500) != QColor(Qt::white));
    }

    // A throw-away shelf of N generated files in a private folder, starting
    // afresh each time; zero and below give an empty shelf of one. A link
    // planted in the fixture's place is removed, never followed.
    void theFixtureShelf_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("items");
        QTest::newRow("none") << qint64(0) << 1 << 0;
        QTest::newRow("negative") << qint64(-4) << 1 << 0;
        QTest::newRow("three") << qint64(3) << 3 << 3;
    }
    void theFixtureShelf() {
        QFETCH(qint64, count);
        QFETCH(int, capacity);
        QFETCH(int, items);
        // Set before ShelfFixture::root() is first asked for, so that temporary files of this test
        // go to the test home.
        test::VariableGuard temporary("TMPDIR", m_home->home().toUtf8());
        Defaults standard(m_home->path("defaults.json"), test::plainCommandLine);
        ManualClock clock;
        FakePasteboard pasteboard;
        WorkPool pool(QStringLiteral("fixture"), 1);
        // This file lies behind the link planted next. Clearing the fixture's place through the
        // link would delete it, which the last check of the test would notice.
        m_home->writeFile("victim/keep.txt", "not the fixture's");
        QVERIFY(QFile::link(m_home->path("victim"), ShelfFixture::root()));

        // The first start meets the planted link, the second the real folder that the first one
        // left behind. Both must end in the same state.
        for (int start = 0; start < 2; ++start) {
            ShelfFixture::Made made = ShelfFixture::makeShelf(count, standard, clock, pasteboard, pool);
            test::finishWork(pool);
            test::finishWork(pool);

            QVERIFY(made.defaults);
            QVERIFY(!QFileInfo(ShelfFixture::root()).isSymLink());
            // Masking with ReadOther must leave no bit: other users may not read the folder.
            QCOMPARE(QFileInfo(ShelfFixture::root()).permissions() & QFile::ReadOther, QFile::Permissions());
            QCOMPARE(made.shelf->capacity(), capacity);
            QCOMPARE(made.shelf->items().size(), items);
            QCOMPARE(made.shelf->folder(), ShelfFixture::root() + "/Ablage");
            QVERIFY(!QFileInfo::exists(ShelfFixture::root() + "/Ablage/left over"));
            QCOMPARE(QFileInfo::exists(ShelfFixture::root() + "/Quellen"), items > 0);
            if (items > 0) {
                // Removal deletes for good: the fixture's files never reach the Trash.
                const QString copy = made.shelf->items().at(0).path;
                // The path is copied beforehand because clear empties the list it came from.
                made.shelf->clear();
                QVERIFY(!QFileInfo::exists(copy));
            }
            // The shelf goes before the pool is drained, so no work of this round is left when the
            // next one starts on the same folder.
            made.shelf.reset();
            pool.drain();
            // Planted for the next start, which has to remove it before the check for "left over"
            // above.
            QVERIFY(QDir().mkpath(ShelfFixture::root() + "/Ablage/left over"));
        }
        // The fixture keeps its list in its own settings; the settings passed in must not learn of
        // its files.
        QVERIFY(!RawDefaults(standard).contains("notchShelfPaths"));
        QCOMPARE(QDir(m_home->path("victim")).entryList(QDir::Files), QStringList{"keep.txt"});
    }
};

// The moc file is included below because a class with Q_OBJECT that is defined in a source file
// needs its generated code in the same unit.
KELTO_TEST(ShelfPartsTest)
#include "ShelfPartsTest.moc"
