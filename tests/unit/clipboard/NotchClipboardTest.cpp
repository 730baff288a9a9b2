/*
 * Exercises the clipboard history against a fresh home, a clock moved by hand and a fake
 * pasteboard. Each test builds its own Fixture, prepares the settings or files its case needs and
 * then opens a NotchClipboard, because loading, migration and the first expiry happen during
 * opening. Edits show in entries() at once but reach the disk through the work pool, so a test
 * calls waitForWrites() before checking what an edit left there. Moving an unreadable file aside
 * and migrating old settings are expected to be done when opening returns. Files are read back
 * independently of the store, by decoding the history and listing the image folder.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/clipboard/ClipboardDocument.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/fake/FakePasteboard.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kelto;

namespace {

// A fresh home, settings and clock, and a history file in the data folder.
struct Fixture {
    // Has to stay the first member: members are initialised in declaration order, and defaults
    // builds its path from home. It is also destroyed last, after the pool.
    test::TestHome home;
    Defaults defaults{home.configHome() + "/kelto/defaults.json", {QStringLiteral("kelto")}};
    ManualClock clock;
    FakePasteboard pasteboard;
    WorkPool pool{QStringLiteral("clipboard"), 1};

    QString storePath() const { return home.dataHome() + "/kelto/Kopiert.json"; }
    QString brokenPath() const { return home.dataHome() + "/kelto/Kopiert.kaputt.json"; }
    // Opening a second store on the same fixture plays a restart, since it loads what the first
    // one left on disk. The earlier store should have finished its writes by then.
    std::unique_ptr<NotchClipboard> open() {
        return std::make_unique<NotchClipboard>(storePath(), defaults, clock, pasteboard, pool);
    }

    // The path is relative to the home and has to name the same file as storePath(). Write before
    // open(), which is when the history is loaded.
    void writeStore(const QByteArray& content) const { home.writeFile(".local/share/kelto/Kopiert.json", content); }
    // The age counts back from the fixture's clock, not from real time. Working in milliseconds
    // keeps half seconds: an age of 86400.5 becomes an offset of -86400500 ms.
    ClipboardEntry entry(const QString& text, double ageSeconds, bool pinned = false) const {
        return {QUuid::createUuid(), text, clock.now().addMSecs(qint64(-ageSeconds * 1000)), pinned};
    }
};

// A file that cannot be opened gives the same empty array as an empty file, so tests that care
// about the difference ask QFile::exists().
QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing or undecodable file counts as no entries. A size of 0 therefore does not prove that an
// empty history was written.
QList<ClipboardEntry> storedEntries(const QString& path) {
    return ClipboardDocument::decode(fileContent(path)).value_or(QList<ClipboardEntry>{});
}

QStringList texts(const QList<ClipboardEntry>& entries) {
    QStringList list;
    for (const ClipboardEntry& entry : entries)
        list.append(entry.text);
    return list;
}

// Hidden and system files are listed too, so a leftover with a leading dot would also spoil the
// expected count. A missing folder gives an empty list.
QStringList imageFiles(const NotchClipboard& store) {
    return QDir(store.imageFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class NotchClipboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void limitKeepsPinnedAndNewest_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("pinned");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("keptUnpinned");
        // A setting of 5 is raised to the minimum of 10, so 12 added texts leave 10.
        QTest::newRow("below ten means ten") << 5 << 0 << 12 << 10;
        QTest::newRow("sixty") << 60 << 0 << 70 << 60;
        QTest::newRow("pinned never count") << 10 << 3 << 15 << 10;
    }

    // Pinned entries are added first and are thus the oldest, so they would be the first to go if
    // the limit counted them.
    void limitKeepsPinnedAndNewest() {
        QFETCH(int, limit);
        QFETCH(int, pinned);
        QFETCH(int, added);
        QFETCH(int, keptUnpinned);
        Fixture fixture;
        RawDefaults(fixture.defaults).set("notchClipboardLimit", limit);
        auto store = fixture.open();
        for (int i = 0; i < pinned; ++i) {
            store->add(QStringLiteral("pinned %1").arg(i), std::nullopt, std::nullopt);
            // A new entry goes to the front, so first() is the one just added.
            store->togglePin(store->entries().first());
        }
        for (int i = 0; i < added; ++i)
            store->add(QStringLiteral("text %1").arg(i), std::nullopt, std::nullopt);

        // With 3 pinned, 15 added and 10 kept there are 13 entries. entries() is newest first and
        // starts with "text 14"; ordered() puts pinned entries in front, starts with "pinned 2"
        // and ends with "text 5", because 15 - 10 = 5.
        QCOMPARE(store->entries().size(), pinned + keptUnpinned);
        QCOMPARE(store->entries().first().text, QStringLiteral("text %1").arg(added - 1));
        QCOMPARE(store->ordered().first().text, pinned ? QStringLiteral("pinned %1").arg(pinned - 1)
                                                       : QStringLiteral("text %1").arg(added - 1));
        QCOMPARE(store->ordered().last().text, QStringLiteral("text %1").arg(added - keptUnpinned));
        store->waitForWrites();
        QCOMPARE(storedEntries(fixture.storePath()), store->entries());
    }

    void applyLimitTrimsAndSaves() {
        Fixture fixture;
        RawDefaults(fixture.defaults).set("notchClipboardLimit", 60);
        auto store = fixture.open();
        for (int i = 0; i < 30; ++i)
            store->add(QString::number(i), std::nullopt, std::nullopt);
        RawDefaults(fixture.defaults).set("notchClipboardLimit", 12);
        // No entry is added after the setting is lowered, so the trimming has to come from this
        // call. Of 29 down to 0 the newest 12 stay, which makes 18 the last.
        store->applyLimit();
        QCOMPARE(store->entries().size(), 12);
        QCOMPARE(store->entries().last().text, QStringLiteral("18"));
        store->waitForWrites();
        QCOMPARE(storedEntries(fixture.storePath()).size(), 12);
    }

    void copyingAgainMovesToTopKeepingPin_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("again");
        QTest::newRow("same text") << QStringLiteral("hallo") << QStringLiteral("hallo");
        // The first spelling uses the single character U+00E9, the second an e followed by the
        // combining accent U+0301. A plain QString comparison finds them different and would leave
        // two entries.
        QTest::newRow("canonically equal") << QStringLiteral("caf\u00e9") << QStringLiteral("cafe\u0301");
    }

    // A repeated copy replaces the earlier entry: the pin carries over, while the id, time, app
    // and exact spelling come from the new copy.
    void copyingAgainMovesToTopKeepingPin() {
        QFETCH(QString, first);
        QFETCH(QString, again);
        Fixture fixture;
        auto store = fixture.open();
        store->add(first, std::nullopt, std::nullopt);
        store->togglePin(store->entries().first());
        const ClipboardEntry before = store->entries().first();
        store->add(QStringLiteral("other"), std::nullopt, std::nullopt);
        // Without this step both copies would carry the same time, and the check on moved.copied
        // could not tell them apart.
        fixture.clock.advance(5);
        store->add(again, QStringLiteral("Editor"), QStringLiteral("org.gnome.TextEditor"));

        QCOMPARE(texts(store->entries()), (QStringList{again, QStringLiteral("other")}));
        const ClipboardEntry& moved = store->entries().first();
        QVERIFY(moved.pinned);
        QVERIFY(moved.id != before.id);
        QCOMPARE(moved.copied, fixture.clock.now());
        QCOMPARE(moved.app, QStringLiteral("Editor"));
    }

    void retentionExpiresOldUnpinnedEntries_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("age");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("kept");
        // Zero and negative values switch expiry off; otherwise an entry aged 1e7 seconds, about
        // 115 days, would go.
        QTest::newRow("zero days keep all") << 0 << 1e7 << false << true;
        QTest::newRow("negative days keep all") << -3 << 1e7 << false << true;
        // One day is 86400 seconds and the bound is inclusive: an entry of exactly that age stays,
        // and half a second more removes it.
        QTest::newRow("one day, older") << 1 << 86400.5 << false << false;
        QTest::newRow("one day, exactly") << 1 << 86400.0 << false << true;
        QTest::newRow("one day, older but pinned") << 1 << 1e7 << true << true;
        // The day count still fits an int, but in seconds it is 172800000000000, far beyond 32
        // bits. Narrow arithmetic could wrap and expire the entry.
        QTest::newRow("huge retention keeps all") << 2000000000 << 1e7 << false << true;
    }

    void retentionExpiresOldUnpinnedEntries() {
        QFETCH(int, days);
        QFETCH(double, age);
        QFETCH(bool, pinned);
        QFETCH(bool, kept);
        Fixture fixture;
        RawDefaults(fixture.defaults).set("notchClipboardRetentionDays", days);
        fixture.writeStore(ClipboardDocument::encode({fixture.entry("old", age, pinned)}));

        // At start-up, and again at the next add.
        auto store = fixture.open();
        QCOMPARE(store->entries().size(), kept ? 1 : 0);
        store->waitForWrites();
        QCOMPARE(storedEntries(fixture.storePath()).size(), kept ? 1 : 0);

        // A second home keeps the two paths apart. Here the entry ages while the store is running,
        // and the add of "new" has to trigger the expiry: 2 entries if the old one is kept,
        // otherwise 1.
        Fixture later;
        RawDefaults(later.defaults).set("notchClipboardRetentionDays", days);
        auto running = later.open();
        running->add(QStringLiteral("old"), std::nullopt, std::nullopt);
        if (pinned)
            running->togglePin(running->entries().first());
        later.clock.advance(age);
        running->add(QStringLiteral("new"), std::nullopt, std::nullopt);
        QCOMPARE(running->entries().size(), kept ? 2 : 1);
    }

    void unreadableFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("[{\"id\":");
        // This is valid JSON, but one element lacks a required field. The whole file then counts
        // as unreadable; the element is not silently skipped.
        QTest::newRow("element without copied")
            << QByteArray("[{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"text\":\"x\"}]");
    }

    // Each unreadable history is kept under a name of its own, and logged;
    // an earlier one stays as it was.
    void unreadableFileIsSetAside() {
        QFETCH(QByteArray, content);
        Fixture fixture;
        fixture.writeStore(content);
        // The plain set-aside name is already taken, so the new file has to move to the "-2" name
        // instead of replacing this one.
        fixture.home.writeFile(".local/share/kelto/Kopiert.kaputt.json", "older broken file");
        const QByteArray legacy = ClipboardDocument::encode({fixture.entry("legacy", 0)});
        RawDefaults(fixture.defaults).set("notchClipboardEntries", legacy);
        const QString secondPath = fixture.home.dataHome() + "/kelto/Kopiert.kaputt-2.json";

        // QTest fails the test if an expected message does not arrive, so this also checks the
        // logging. It has to be registered before open(), which emits the warning.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("The clipboard history could not be read; it was moved to " +
                                                      secondPath + " and a new one begun"));
        auto store = fixture.open();
        QVERIFY(store->entries().isEmpty());
        QCOMPARE(fileContent(secondPath), content);
        QCOMPARE(fileContent(fixture.brokenPath()), QByteArray("older broken file"));
        QVERIFY(!QFile::exists(fixture.storePath()));
        // A broken history does not count as a missing one: the legacy entries are neither
        // imported nor deleted.
        QCOMPARE(RawDefaults(fixture.defaults).data("notchClipboardEntries"), legacy);

        store->add(QStringLiteral("fresh"), std::nullopt, std::nullopt);
        store->waitForWrites();
        QCOMPARE(texts(storedEntries(fixture.storePath())), QStringList{"fresh"});
        QCOMPARE(fileContent(secondPath), content);
    }

    void unreadableFileThatCannotBeSetAsideIsNeverWrittenOver() {
        Fixture fixture;
        // The set-aside name of a history named this long is too long for
        // the file system, so the move fails.
        const QString storePath = fixture.home.dataHome() + "/kelto/" + QString(245, 'k') + ".json";
        // The name has 245 + 5 = 250 characters and can be created. With ".kaputt" inserted it
        // would have 257, above the usual limit of 255.
        fixture.home.writeFile(".local/share/kelto/" + QString(245, 'k') + ".json", "not a history");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read nor moved aside"));
        NotchClipboard store(storePath, fixture.defaults, fixture.clock, fixture.pasteboard, fixture.pool);
        QVERIFY(store.entries().isEmpty());
        store.add(QStringLiteral("fresh"), std::nullopt, std::nullopt);
        store.waitForWrites();
        QCOMPARE(fileContent(storePath), QByteArray("not a history"));
        // The history still works in memory although nothing is saved.
        QCOMPARE(store.entries().size(), 1);
    }

    // A history cut short loses the entries that named most of its images.
    // While it is kept aside, no save deletes an image, so the user can
    // recover it whole; clearing the history deletes it with the images.
    void imagesStayWhileASetAsideHistoryIsKept() {
        Fixture fixture;
        RawDefaults(fixture.defaults).set("notchClipboardLimit", 100);
        {
            // The inner block ends this store before the file is cut, so no store with the full
            // history is still open when it is replaced.
            auto store = fixture.open();
            for (int i = 0; i < 32; ++i)
                store->addImage(QByteArray::number(i), QStringLiteral("png"), "picture", std::nullopt, std::nullopt);
            store->waitForWrites();
        }
        const QStringList images = imageFiles(*fixture.open());
        QCOMPARE(images.size(), 32);
        // The cut falls inside the array, so the JSON no longer parses. The image files themselves
        // are untouched.
        const QByteArray cut = fileContent(fixture.storePath()).left(3000);
        fixture.writeStore(cut);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read; it was moved to"));
        auto store = fixture.open();
        store->add(QStringLiteral("fresh"), std::nullopt, std::nullopt);
        store->addImage("other", QStringLiteral("png"), "other", std::nullopt, std::nullopt);
        // This removes the "other" image, the newest entry. Its file would normally go with the
        // next save, but it stays for now: 32 + 1 = 33 files.
        store->remove(store->entries().first());
        store->waitForWrites();
        QCOMPARE(imageFiles(*store).size(), 33);
        QVERIFY(imageFiles(*store).contains(images.first()));
        QCOMPARE(fileContent(fixture.brokenPath()), cut);

        store->clear();
        store->waitForWrites();
        QVERIFY(!QFileInfo::exists(fixture.brokenPath()));
        QVERIFY(!QFileInfo::exists(store->imageFolder()));
        // With the set-aside file gone, saves tidy up again. "after" is the older of the two new
        // entries, so last() removes it and its file has to disappear.
        store->addImage("after", QStringLiteral("png"), "after", std::nullopt, std::nullopt);
        store->add(QStringLiteral("next"), std::nullopt, std::nullopt);
        store->remove(store->entries().last());
        store->waitForWrites();
        QVERIFY(imageFiles(*store).isEmpty());
    }

    void missingFileStartsEmptyAndWritesNothing() {
        Fixture fixture;
        auto store = fixture.open();
        QVERIFY(store->entries().isEmpty());
        // The store does not know this entry, so the toggle changes nothing and must not create a
        // file.
        store->togglePin(fixture.entry("never added", 0));
        store->waitForWrites();
        QVERIFY(!QFile::exists(fixture.storePath()));
    }

    void migratesLegacyHistory_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("legacy");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("entries") << "notchClipboardEntries"
                                 << QByteArray("[{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"text\":\"a\",\"copied\":1},"
                                               "{\"id\":\"1F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"text\":\"b\",\"copied\":0}]")
                                 << QStringList{"a", "b"};
        QTest::newRow("links") << "notchClipboardLinks"
                               << QByteArray("[{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\","
                                             "\"url\":\"https://example.org/x\",\"copied\":1}]")
                               << QStringList{"https://example.org/x"};
    }

    void migratesLegacyHistory() {
        QFETCH(QString, key);
        QFETCH(QByteArray, legacy);
        QFETCH(QStringList, expected);
        Fixture fixture;
        RawDefaults(fixture.defaults).set(key, legacy);
        // In the "entries" row both keys now hold a value, which shows that the entries key wins
        // and that both are removed. In the "links" row this writes the same value back.
        RawDefaults(fixture.defaults).set("notchClipboardLinks", RawDefaults(fixture.defaults).value(key));

        auto store = fixture.open();
        QCOMPARE(texts(store->entries()), expected);
        // There is no waitForWrites() here on purpose: the legacy keys are already gone when
        // open() returns, so the migrated history must be on disk by then.
        QCOMPARE(storedEntries(fixture.storePath()), store->entries());
        QVERIFY(!RawDefaults(fixture.defaults).contains("notchClipboardEntries"));
        QVERIFY(!RawDefaults(fixture.defaults).contains("notchClipboardLinks"));
    }

    // Equal bytes count as the same image even under another label. The second copy moves the
    // entry above "text", keeps its pin and takes the label "Bild 2"; three calls to addImage()
    // leave two files.
    void sameImageTwiceKeepsOneEntryAndFile() {
        Fixture fixture;
        auto store = fixture.open();
        store->addImage("image bytes", QStringLiteral("png"), QStringLiteral("Bild 1"), std::nullopt, std::nullopt);
        store->togglePin(store->entries().first());
        store->add(QStringLiteral("text"), std::nullopt, std::nullopt);
        store->addImage("image bytes", QStringLiteral("png"), QStringLiteral("Bild 2"), std::nullopt, std::nullopt);
        store->addImage("other bytes", QStringLiteral("gif"), QStringLiteral("Sunset"), std::nullopt, std::nullopt);

        QCOMPARE(texts(store->entries()), (QStringList{"Sunset", "Bild 2", "text"}));
        QVERIFY(store->entries().at(1).pinned);
        QCOMPARE(store->entries().at(1).image, ClipboardDocument::imageFileName("image bytes", "png"));
        store->waitForWrites();
        QCOMPARE(imageFiles(*store).size(), 2);
        QCOMPARE(fileContent(store->imageFolder() + "/" + *store->entries().at(1).image), QByteArray("image bytes"));
    }

    // The bound is inclusive: 30000000 bytes are kept, and one byte more is dropped without an
    // entry.
    void imagesAboveThirtyMillionBytesAreNotKept() {
        Fixture fixture;
        auto store = fixture.open();
        store->addImage(QByteArray(30000001, 'x'), QStringLiteral("png"), "big", std::nullopt, std::nullopt);
        QVERIFY(store->entries().isEmpty());
        store->addImage(QByteArray(30000000, 'x'), QStringLiteral("png"), "fits", std::nullopt, std::nullopt);
        QCOMPARE(store->entries().size(), 1);
    }

    void saveDeletesFilesNoEntryNames() {
        Fixture fixture;
        auto store = fixture.open();
        store->addImage("kept", QStringLiteral("png"), "kept", std::nullopt, std::nullopt);
        store->addImage("removed", QStringLiteral("png"), "removed", std::nullopt, std::nullopt);
        store->waitForWrites();
        // A file the store did not create is deleted as well, because a save keeps just the image
        // files that entries name.
        fixture.home.writeFile(".local/share/kelto/Kopiert-Bilder/by hand.png", "x");

        store->remove(store->entries().first());
        store->waitForWrites();
        QCOMPARE(imageFiles(*store), QStringList{ClipboardDocument::imageFileName("kept", "png")});
    }

    // Clearing takes pinned entries too and removes both the history file and the image folder.
    // The store stays usable, and the next add writes a new file.
    void clearRemovesEverythingAndStartsAFreshFile() {
        Fixture fixture;
        auto store = fixture.open();
        store->addImage("image", QStringLiteral("png"), "image", std::nullopt, std::nullopt);
        store->add(QStringLiteral("pinned"), std::nullopt, std::nullopt);
        store->togglePin(store->entries().first());

        store->clear();
        QVERIFY(store->entries().isEmpty());
        store->waitForWrites();
        QVERIFY(!QFile::exists(fixture.storePath()));
        QVERIFY(!QFileInfo::exists(store->imageFolder()));

        store->add(QStringLiteral("next"), std::nullopt, std::nullopt);
        store->waitForWrites();
        QCOMPARE(texts(storedEntries(fixture.storePath())), QStringList{"next"});
    }

    // A copied picture is kept as an image entry with its file beside the
    // history; one that this build cannot decode leaves the next format.
    void aCopiedImageIsKeptWithItsFile() {
        Fixture fixture;
        RawDefaults(fixture.defaults).set("notchClipboardEnabled", true);
        auto store = fixture.open();
        // This poll runs before anything is copied; the entry is expected from the poll that
        // follows setContent().
        store->watch().poll();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "BMP"));
        auto* content = new QMimeData;
        content->setData(QStringLiteral("image/tiff"), QByteArray("not a picture"));
        content->setData(QStringLiteral("image/bmp"), bmp);
        fixture.pasteboard.setContent(content);

        store->watch().poll();
        QCOMPARE(store->entries().size(), 1);
        const ClipboardEntry entry = store->entries().first();
        QVERIFY(entry.image);
        // The source was BMP data, yet the file is a PNG: the decoded picture is encoded anew
        // instead of its bytes being stored as they came.
        QVERIFY(entry.image->endsWith(QStringLiteral(".png")));
        store->waitForWrites();
        QVERIFY(QFile::exists(store->imageFolder() + u'/' + *entry.image));
    }

    void copyingAnImageNamedOutsideItsFolderDoesNothing() {
        Fixture fixture;
        fixture.home.writeFile(".local/share/kelto/outside.png", "not for the clipboard");
        auto store = fixture.open();
        fixture.pasteboard.copyText(QStringLiteral("before"));
        ClipboardEntry entry = fixture.entry("image", 0);
        // Seen from the image folder this leads to the file written above, which exists. The copy
        // must therefore be refused because of the name, not because nothing is there.
        entry.image = QStringLiteral("../outside.png");
        store->copy(entry);
        QCOMPARE(fixture.pasteboard.content()->text(), QStringLiteral("before"));
    }
};

KELTO_TEST(NotchClipboardTest)

#include "NotchClipboardTest.moc"
