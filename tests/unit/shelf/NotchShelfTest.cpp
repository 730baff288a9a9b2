#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/shelf/NotchShelf.h"
#include "platform/fake/FakePasteboard.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <utime.h>

using namespace kelto;

namespace {

// The same colour gives the same bytes within a run, so a stored file can be compared with a
// freshly encoded image.
QByteArray pngOf(QColor colour) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A file that cannot be opened reads as empty. The contents expected below are never empty, so a
// missing file still fails the comparison.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class NotchShelfTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    // The pasteboard and the pool live as long as the test object. That is why init clears the
    // first and cleanup drains the second, while the other parts are built anew.
    FakePasteboard m_pasteboard;
    WorkPool m_pool{QStringLiteral("test"), 2};
    std::unique_ptr<NotchShelf> m_shelf;
    QStringList m_thrown;

    // Used both for placing files and for building the shelf. The two have to agree, or placed
    // files would count as lying outside the shelf.
    QString shelfFolder() const { return m_home->dataHome() + "/kelto/Ablage"; }

    // A copy laid out as the shelf keeps it; `age` seconds old.
    QString placeItem(const QString& name, int age = 0) {
        // Each item has a folder of its own with a new id, so items with the same file name do not
        // clash.
        const QString folder = shelfFolder() + '/' + ShelfItem::folderName(QUuid::createUuid());
        QDir().mkpath(folder);
        const QString path = folder + '/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(name.toUtf8());
        file.close();
        // The age is set on the folder, not on the file, and only after the file is written:
        // creating an entry in a folder renews the folder's own time. The order of a rebuilt list
        // depends on it.
        const time_t made = QDateTime::currentSecsSinceEpoch() - age;
        const utimbuf times{made, made};
        ::utime(QFile::encodeName(folder).constData(), &times);
        return path;
    }

    // The index is also the age in seconds, so "file 0.txt" is the newest. The paths come back
    // newest first, which is the shelf's own order.
    QStringList placeItems(int count) {
        QStringList paths;
        for (int index = 0; index < count; ++index)
            paths << placeItem(QString("file %1.txt").arg(index), index);
        return paths;
    }

    // Stands for a program start, so the saved list and the files have to be in place before. The
    // handler is set after the constructor has loaded the list, so m_thrown holds only what goes
    // later. It deletes just the file; the item's folder is left to the shelf.
    void launch() {
        m_shelf = std::make_unique<NotchShelf>(shelfFolder(), *m_defaults, *m_clock, m_pasteboard, m_pool);
        m_shelf->setThrowAway([this](const QString& path) {
            m_thrown << path;
            QFile::remove(path);
        });
    }

    QStringList itemPaths() const {
        QStringList paths;
        for (const ShelfItem& item : m_shelf->items())
            paths << item.path;
        return paths;
    }

    // Gives "absent" when no list of strings is stored, so that a missing entry cannot pass for an
    // empty list.
    QStringList storedPaths() const {
        return RawDefaults(*m_defaults).stringArray("notchShelfPaths").value_or(QStringList{"absent"});
    }

    void copyToClipboard(const QByteArray& png, const QString& address = {}) {
        auto* mime = new QMimeData;
        mime->setData("image/png", png);
        if (!address.isEmpty())
            mime->setUrls({QUrl(address)});
        m_pasteboard.setContent(mime);
    }

    void copyTextToClipboard(const QString& text) { m_pasteboard.copyText(text); }

private Q_SLOTS:
    // The home comes first, because the settings file lies in it. The capacity of ten is a
    // registered default, which a test replaces by setting its own value.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).registerDefaults({{"notchShelfCapacity", qint64(10)}});
        m_clock = std::make_unique<ManualClock>();
        m_thrown.clear();
        m_pasteboard.clear();
    }

    // The order matters: the shelf goes first, then the pool is drained, and only then do the
    // settings, the clock and the home go, which the shelf and its work refer to.
    void cleanup() {
        m_shelf.reset();
        m_pool.drain();
        m_defaults.reset();
        m_clock.reset();
        m_home.reset();
    }

    // The number kept is the smaller of the count and the capacity, with a capacity below one read
    // as one: 5 items at 2 keep 2, and 3 items at -4 keep 1.
    void capacityKeepsTheNewest_data() {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");

        QTest::newRow("ten of eleven") << qint64(10) << 11 << 10;
        QTest::newRow("two of five") << qint64(2) << 5 << 2;
        QTest::newRow("one") << qint64(1) << 3 << 1;
        QTest::newRow("zero means one") << qint64(0) << 3 << 1;
        QTest::newRow("negative means one") << qint64(-4) << 3 << 1;
        QTest::newRow("room for all") << qint64(10) << 3 << 3;
    }

    void capacityKeepsTheNewest() {
        QFETCH(qint64, capacity);
        QFETCH(int, count);
        QFETCH(int, kept);
        const QStringList paths = placeItems(count);
        RawDefaults(*m_defaults).set("notchShelfPaths", paths);
        launch();

        RawDefaults(*m_defaults).set("notchShelfCapacity", capacity);
        // Loading alone does not trim. In the first row all eleven items are loaded at a capacity
        // of ten, and the eleventh is thrown away by this call.
        m_shelf->applyCapacity();

        QCOMPARE(itemPaths(), paths.mid(0, kept));
        QCOMPARE(storedPaths(), paths.mid(0, kept));
        QCOMPARE(m_thrown, paths.mid(kept));
        // The handler removed only the file, so a missing folder shows that the shelf cleared it
        // away.
        for (const QString& gone : paths.mid(kept))
            QVERIFY2(!QFileInfo::exists(QFileInfo(gone).path()), qPrintable(gone));
        for (const QString& stays : paths.mid(0, kept))
            QVERIFY2(QFileInfo::exists(stays), qPrintable(stays));
    }

    void savedShelfLoadsBack() {
        const QStringList paths = placeItems(3);
        RawDefaults(*m_defaults).set("notchShelfPaths", paths);
        launch();
        // One item goes and one copied image comes, so the shelf is back at three. Both kinds of
        // change have to reach the saved list.
        m_shelf->remove({m_shelf->items().at(1).id});
        m_shelf->watchCopiedImages(true);
        copyToClipboard(pngOf(Qt::red));
        m_shelf->checkClipboardNow();
        QTRY_COMPARE(m_shelf->items().size(), 3);
        const QList<ShelfItem> before = m_shelf->items();

        m_shelf.reset();
        // The shelf refers to the settings and is gone before they are replaced. Flushing puts
        // them on disk, and the new object has to read them from there and not from memory.
        QVERIFY(m_defaults->flush());
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        launch();

        QCOMPARE(m_shelf->items(), before);
    }

    // Missing files and relative paths are dropped; a file outside the
    // shelf's layout gets its own copy, and the list is saved again.
    void loadKeepsWhatItCanUse() {
        const QStringList placed = placeItems(2);
        m_home->writeFile("Documents/outside.txt", "outside");
        const QString outside = m_home->path("Documents/outside.txt");
        // The path begins with the shelf's folder but climbs out of it again, so comparing the
        // beginning of the text would take the file for one of the shelf's own.
        const QString escaping = shelfFolder() + "/../../../../Documents/outside.txt";
        RawDefaults(*m_defaults)
            .set("notchShelfPaths",
                 QStringList{placed[0], shelfFolder() + "/gone/x.txt", "relative/x.txt", escaping, placed[1]});

        launch();

        // Of five paths, the missing file and the relative path drop out. The other three keep
        // their order, with the copy in the place of the path it came from.
        QCOMPARE(m_shelf->items().size(), 3);
        QCOMPARE(m_shelf->items().at(0).path, placed[0]);
        QCOMPARE(m_shelf->items().at(2).path, placed[1]);
        const ShelfItem copy = m_shelf->items().at(1);
        QCOMPARE(QFileInfo(copy.folder()).path(), shelfFolder());
        QCOMPARE(copy.fileName(), "outside.txt");
        QCOMPARE(contentOf(copy.path), "outside");
        // The file outside is copied, not moved.
        QCOMPARE(contentOf(outside), "outside");
        QCOMPARE(storedPaths(), itemPaths());
    }

    void corruptDocumentKeepsTheFiles_data() {
        QTest::addColumn<QVariant>("document");
        QTest::newRow("text") << QVariant("not a list");
        // One entry of the wrong type spoils the whole list, so it is not read in part.
        QTest::newRow("list with a number") << QVariant(QVariantList{"/tmp/x", qint64(3)});
        QTest::newRow("dictionary") << QVariant(QVariantMap{{"a", "b"}});
    }

    // A list that cannot be read does not mean an empty shelf: it is rebuilt from the folders on
    // disk, the newest first. The folders are 10 and 100 seconds old, which puts "newer.txt" in
    // front, and the rebuilt list is saved.
    void corruptDocumentKeepsTheFiles() {
        QFETCH(QVariant, document);
        const QString newer = placeItem("newer.txt", 10);
        const QString older = placeItem("older.txt", 100);
        RawDefaults(*m_defaults).set("notchShelfPaths", document);

        launch();

        QCOMPARE(itemPaths(), (QStringList{newer, older}));
        QCOMPARE(storedPaths(), (QStringList{newer, older}));
        QCOMPARE(contentOf(newer), "newer.txt");
        QCOMPARE(contentOf(older), "older.txt");
    }

    // No saved list at all is a different case from a broken one: the file left on disk is not
    // taken up, and loading does not write an entry either.
    void absentDocumentIsAnEmptyShelf() {
        placeItem("left over.txt");

        launch();

        QVERIFY(m_shelf->items().isEmpty());
        QVERIFY(!RawDefaults(*m_defaults).contains("notchShelfPaths"));
    }

    void removeDiscardsStoredCopies() {
        const QStringList paths = placeItems(3);
        RawDefaults(*m_defaults).set("notchShelfPaths", paths);
        launch();
        const QList<ShelfItem> items = m_shelf->items();
        // All three are selected, so the last check shows that removed items leave the selection
        // and the remaining one stays in it.
        m_shelf->selectAll();

        m_shelf->remove({items[0].id, items[2].id});

        QCOMPARE(itemPaths(), QStringList{paths[1]});
        QCOMPARE(storedPaths(), QStringList{paths[1]});
        QCOMPARE(m_thrown, (QStringList{paths[0], paths[2]}));
        QVERIFY(!QFileInfo::exists(items[0].folder()));
        QVERIFY(!QFileInfo::exists(items[2].folder()));
        QCOMPARE(m_shelf->state().selection(), QSet<QUuid>{items[1].id});
    }

    void removingUnknownIdsChangesNothing() {
        RawDefaults(*m_defaults).set("notchShelfPaths", placeItems(2));
        launch();
        const QList<ShelfItem> before = m_shelf->items();
        // The spy is set up after launch, so that it counts only what the removal itself saves.
        QSignalSpy saved(m_defaults.get(), &Defaults::changed);

        m_shelf->remove({QUuid::createUuid()});

        QCOMPARE(m_shelf->items(), before);
        QCOMPARE(saved.count(), 0);
        QVERIFY(m_thrown.isEmpty());
    }

    // An item folder that is a link to another folder: removing the item
    // must neither trash nor delete what the link leads to.
    void removeNeverFollowsALinkedItemFolder() {
        m_home->writeFile("Documents/precious.txt", "keep me");
        const QString linked = shelfFolder() + '/' + ShelfItem::folderName(QUuid::createUuid());
        // The shelf's folder has to exist before a link can be made in it.
        QDir().mkpath(shelfFolder());
        QVERIFY(QFile::link(m_home->path("Documents"), linked));
        RawDefaults(*m_defaults).set("notchShelfPaths", QStringList{linked + "/precious.txt"});
        launch();
        // The file is reachable through the link, so the item does load; otherwise clear would
        // have nothing to do and the test would prove nothing.
        QCOMPARE(m_shelf->items().size(), 1);

        m_shelf->clear();

        QVERIFY(m_shelf->items().isEmpty());
        QVERIFY(m_thrown.isEmpty());
        QCOMPARE(contentOf(m_home->path("Documents/precious.txt")), "keep me");
    }

    void selectionFollowsAnchorAndRange() {
        RawDefaults(*m_defaults).set("notchShelfPaths", placeItems(5));
        launch();
        const QList<ShelfItem> items = m_shelf->items();
        auto ids = [&](std::initializer_list<int> indexes) {
            QSet<QUuid> set;
            for (int index : indexes)
                set.insert(items[index].id);
            return set;
        };

        // Without an anchor only the item itself is selected, and it becomes the anchor for the
        // calls that follow.
        m_shelf->extendTo(items[2]);  // no anchor yet
        QCOMPARE(m_shelf->state().selection(), ids({2}));
        m_shelf->extendTo(items[4]);
        QCOMPARE(m_shelf->state().selection(), ids({2, 3, 4}));
        // The anchor is still item 2, and the new range replaces the old one: 3 and 4 are dropped,
        // 0 and 1 come in.
        m_shelf->extendTo(items[0]);
        QCOMPARE(m_shelf->state().selection(), ids({0, 1, 2}));
        // A toggle leaves the rest of the selection alone but moves the anchor to its item, even
        // when it switches the item off, as it does further down.
        m_shelf->toggle(items[4]);
        QCOMPARE(m_shelf->state().selection(), ids({0, 1, 2, 4}));
        QCOMPARE(m_shelf->selectedItems(), (QList<ShelfItem>{items[0], items[1], items[2], items[4]}));
        // Item 3 is not part of the selection, so an action on it applies to it alone.
        QCOMPARE(m_shelf->targets(items[3]), QList<ShelfItem>{items[3]});
        m_shelf->toggle(items[4]);
        QCOMPARE(m_shelf->state().selection(), ids({0, 1, 2}));
        m_shelf->remove({items[4].id});  // the anchor leaves the shelf
        // The anchor was item 4, which is gone, so this starts over with item 1. Had item 2 still
        // been the anchor, the selection would be 1 and 2.
        m_shelf->extendTo(items[1]);
        QCOMPARE(m_shelf->state().selection(), ids({1}));
    }

    void copiedImageIsShelvedOnce() {
        launch();
        QSignalSpy landed(m_shelf.get(), &NotchShelf::landed);
        m_shelf->watchCopiedImages(true);
        const QByteArray red = pngOf(Qt::red);

        copyToClipboard(red);
        m_shelf->checkClipboardNow();
        QTRY_COMPARE(m_shelf->items().size(), 1);
        const ShelfItem first = m_shelf->items().at(0);
        QCOMPARE(contentOf(first.path), red);
        // The manual clock stands still during the test, so the name can be worked out again from
        // the same time.
        QCOMPARE(first.fileName(), CopiedImage::untitledName(m_clock->now()) + ".png");
        QCOMPARE(QFileInfo(first.folder()).path(), shelfFolder());
        QCOMPARE(storedPaths(), QStringList{first.path});

        // The same change is not taken up again, even once its item is gone.
        m_shelf->remove({first.id});
        m_shelf->checkClipboardNow();
        test::finishWork(m_pool);  // a copy it had started writing has landed
        QVERIFY(m_shelf->items().isEmpty());

        copyToClipboard(pngOf(Qt::blue));
        m_shelf->checkClipboardNow();
        QTRY_COMPARE(m_shelf->items().size(), 1);
        // Red was shelved before, but its item has been removed, so it is taken again.
        copyToClipboard(red);
        m_shelf->checkClipboardNow();
        QTRY_COMPARE(m_shelf->items().size(), 2);
        // Blue is on the shelf already, in second place behind red. Copying it again adds no item
        // but brings it to the front.
        copyToClipboard(pngOf(Qt::blue));
        m_shelf->checkClipboardNow();
        test::finishWork(m_pool);

        QCOMPARE(m_shelf->items().size(), 2);
        QCOMPARE(contentOf(m_shelf->items().at(0).path), pngOf(Qt::blue));
        QCOMPARE(storedPaths(), itemPaths());
        // Red, blue and red again have landed; the repeated blue does not count.
        QCOMPARE(landed.count(), 3);
    }

    void copiedImagesArePassedByWhen_data() {
        QTest::addColumn<bool>("copiedBeforeWatching");
        QTest::addColumn<bool>("shelfShown");
        QTest::addColumn<bool>("text");
        QTest::newRow("the image was there before the watch") << true << true << false;
        QTest::newRow("no page shows the shelf") << false << false << false;
        QTest::newRow("text was copied") << false << true << true;
    }

    void copiedImagesArePassedByWhen() {
        QFETCH(bool, copiedBeforeWatching);
        QFETCH(bool, shelfShown);
        QFETCH(bool, text);
        launch();
        bool shown = shelfShown;
        // The variable is captured by reference, so the page can appear between the two checks
        // below.
        m_shelf->setShelfShown([&] { return shown; });
        if (copiedBeforeWatching)
            copyToClipboard(pngOf(Qt::red));
        // What lies on the clipboard when the watch begins counts as seen already.
        m_shelf->watchCopiedImages(true);
        if (text)
            copyTextToClipboard("words");
        else if (!copiedBeforeWatching)
            copyToClipboard(pngOf(Qt::red));

        m_shelf->checkClipboardNow();
        shown = true;  // a change passed by stays passed by
        m_shelf->checkClipboardNow();
        test::finishWork(m_pool);

        QVERIFY(m_shelf->items().isEmpty());
        // The folder is checked too, because an image could have been written without being
        // listed.
        QVERIFY(QDir(shelfFolder()).isEmpty());
    }

    void addressNamesTheCopiedImageFile() {
        launch();
        m_shelf->watchCopiedImages(true);

        copyToClipboard(pngOf(Qt::red), "https://example.org/Sunset%20Beach.JPG");
        m_shelf->checkClipboardNow();

        QTRY_COMPARE(m_shelf->items().size(), 1);
        // The name comes from the address, the extension from the image's real type: the address
        // says JPG, the data is a PNG.
        QCOMPARE(m_shelf->items().at(0).fileName(), "Sunset Beach.png");
    }

    void copiedImagesBeyondTheCapacityPushTheOldestOut() {
        RawDefaults(*m_defaults).set("notchShelfPaths", placeItems(2));
        RawDefaults(*m_defaults).set("notchShelfCapacity", qint64(2));
        launch();
        const ShelfItem newest = m_shelf->items().at(0);
        m_shelf->watchCopiedImages(true);

        copyToClipboard(pngOf(Qt::red));
        m_shelf->checkClipboardNow();

        // The shelf has two items before and after, so waiting for its size would end at once. The
        // thrown file is the sign that the new image has landed.
        QTRY_COMPARE(m_thrown.size(), 1);
        QCOMPARE(m_shelf->items().size(), 2);
        // The new image takes the first place, the former first moves to the second, and the
        // oldest is out.
        QCOMPARE(m_shelf->items().at(1), newest);
    }

    // The poll runs on the shelf's clock.
    void theWatchPollsOnItsOwnUntilSwitchedOff() {
        launch();
        m_shelf->watchCopiedImages(true);
        // The poll interval is given in milliseconds, while the clock is advanced in seconds.
        const double period = NotchShelf::copiedImagePollMs / 1000.0;

        copyToClipboard(pngOf(Qt::red));
        m_clock->advance(period / 2);
        test::finishWork(m_pool);
        QVERIFY(m_shelf->items().isEmpty());  // not polled yet
        // One and a half periods have now passed in all, which makes one poll due.
        m_clock->advance(period);
        test::finishWork(m_pool);
        QCOMPARE(m_shelf->items().size(), 1);

        copyToClipboard(pngOf(Qt::green));
        m_clock->advance(period);  // it polls again and again
        test::finishWork(m_pool);
        QCOMPARE(m_shelf->items().size(), 2);

        m_shelf->watchCopiedImages(false);
        copyToClipboard(pngOf(Qt::blue));
        // Three periods would be enough for several polls if the timer were still running.
        m_clock->advance(3 * period);
        test::finishWork(m_pool);

        QCOMPARE(m_shelf->items().size(), 2);
        QVERIFY(!m_shelf->watchesCopiedImages());
    }
};

KELTO_TEST(NotchShelfTest)
#include "NotchShelfTest.moc"
