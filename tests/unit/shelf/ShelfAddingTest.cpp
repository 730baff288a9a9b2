#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/shelf/NotchShelf.h"
#include "platform/fake/FakeFileOperations.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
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

#include <fcntl.h>
#include <unistd.h>

#include <memory>

using namespace kelto;

namespace adding {

QByteArray bytesAt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PNG whose header claims `width` x `height` pixels and holds almost
// nothing: what a forged or bomb-like image looks like before decoding.
QByteArray forgedPng(quint32 width, quint32 height) {
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        tiny.save(&buffer, "PNG");
    }
    // IHDR starts at byte 16: width and height, big-endian. The chunk's
    // check sum is left wrong; readers take the size before checking it.
    for (int shift = 0; shift < 4; ++shift) {
        bytes[16 + shift] = char((width >> (24 - 8 * shift)) & 0xff);
        bytes[20 + shift] = char((height >> (24 - 8 * shift)) & 0xff);
    }
    return bytes;
}

QByteArray pngSized(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace adding

using namespace adding;

// Files put on the shelf: copies made in the background and shown as
// pending meanwhile, files already there brought to the front, failures
// told in the notice, drops on a target handed to its action, thumbnails,
// and what survives a program that was killed.
class ShelfAddingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    FakePasteboard m_pasteboard;
    std::unique_ptr<FakeWorkspace> m_workspace;
    WorkPool m_pool{QStringLiteral("test"), 2};
    std::unique_ptr<NotchShelf> m_shelf;

    QString shelfFolder() const { return m_home->dataHome() + "/kelto/Ablage"; }

    QString outside(const QString& name, const QByteArray& content = {}) {
        const QString relative = "Documents/" + name;
        m_home->writeFile(relative, content.isNull() ? name.toUtf8() : content);
        return m_home->path(relative);
    }

    void launch() {
        m_shelf = std::make_unique<NotchShelf>(shelfFolder(), *m_defaults, *m_clock, m_pasteboard, m_pool);
        m_shelf->setThrowAway([](const QString& path) { QFile::remove(path); });
        m_shelf->setWorkspace(m_workspace.get());
    }

    // Adds and waits for the copies; returns what `then` got.
    QList<ShelfItem> addAndWait(const QStringList& paths) {
        std::optional<QList<ShelfItem>> result;
        m_shelf->add(paths, [&result](const QList<ShelfItem>& items) { result = items; });
        test::finishWork(m_pool);
        return result.value_or(QList<ShelfItem>{});
    }

    QStringList names() const {
        QStringList names;
        for (const ShelfItem& item : m_shelf->items())
            names << item.fileName();
        return names;
    }

    QStringList storedPaths() const {
        return RawDefaults(*m_defaults).stringArray("notchShelfPaths").value_or(QStringList{"absent"});
    }

    QStringList itemPaths() const {
        QStringList paths;
        for (const ShelfItem& item : m_shelf->items())
            paths << item.path;
        return paths;
    }

    std::optional<QString> notice() const { return m_shelf->state().notice(); }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).registerDefaults({{"notchShelfCapacity", qint64(10)}});
        m_clock = std::make_unique<ManualClock>();
        m_workspace = std::make_unique<FakeWorkspace>();
    }

    void cleanup() {
        m_shelf.reset();
        m_pool.drain();
        test::runQueuedCalls();
        m_defaults.reset();
        m_clock.reset();
        m_home.reset();
    }

    // New files land in front in the order given, once each; a file on the
    // shelf already (its copy, or the same file elsewhere) only moves to the
    // front. The originals stay where they are.
    void addCopiesNewFilesAndBringsShelvedOnesForward() {
        launch();
        const QString older = outside("older.txt");
        const QString shelved = outside("shelved.txt");
        addAndWait({older});
        addAndWait({shelved});
        const ShelfItem shelvedItem = m_shelf->items().at(0);
        const ShelfItem olderItem = m_shelf->items().at(1);
        const QString a = outside("a.txt");
        const QString b = outside("b.txt");

        QSignalSpy landed(m_shelf.get(), &NotchShelf::landed);
        m_shelf->add({olderItem.path, a, a, shelved, b});
        QCOMPARE(m_shelf->state().pending(), (QStringList{"a.txt", "b.txt"}));
        std::optional<QList<ShelfItem>> result;
        m_shelf->add({}, [&result](const QList<ShelfItem>& items) { result = items; });
        QVERIFY(result && result->isEmpty());
        test::finishWork(m_pool);

        QCOMPARE(names(), (QStringList{"a.txt", "b.txt", "shelved.txt", "older.txt"}));
        QVERIFY(m_shelf->state().pending().isEmpty());
        QCOMPARE(landed.count(), 1);
        QCOMPARE(storedPaths(), itemPaths());
        QCOMPARE(bytesAt(m_shelf->items().at(0).path), "a.txt");
        QVERIFY(QFileInfo::exists(a));
        QCOMPARE(m_shelf->items().at(2), shelvedItem);
        QVERIFY(!notice().has_value());
    }

    void addReturnsMovedItemsThenNewOnes() {
        launch();
        const QString kept = outside("kept.txt");
        addAndWait({kept});
        const ShelfItem keptItem = m_shelf->items().at(0);

        const QList<ShelfItem> result = addAndWait({outside("new.txt"), kept});

        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0), keptItem);
        QCOMPARE(result.at(1).fileName(), "new.txt");
    }

    // What cannot be shelved is told; the other files of the same drop
    // are shelved all the same.
    void failuresAreToldAndTheRestIsShelved_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("told");
        const QString missing = "Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.";
        QTest::newRow("gone") << "gone" << missing;
        QTest::newRow("a link to a folder") << "folder link" << missing;
        QTest::newRow("a relative path") << "relative" << missing;
        QTest::newRow("a name that is not UTF-8") << "bytes" << missing;
    }
    void failuresAreToldAndTheRestIsShelved() {
        QFETCH(QString, problem);
        QFETCH(QString, told);
        launch();
        QString path;
        if (problem == "gone") {
            path = outside("gone.txt");
            QFile::remove(path);
        } else if (problem == "folder link") {
            outside("inside.txt");
            path = m_home->path("linked");
            QVERIFY(QFile::link(m_home->path("Documents"), path));
        } else if (problem == "relative") {
            path = "Documents/x.txt";
        } else {
            outside("placeholder.txt");
            const QByteArray raw = QFile::encodeName(m_home->path("Documents/")) + "bad\xff\xfe.txt";
            const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
            path = QFile::decodeName(raw);
        }
        const QString fine = outside("fine\nname.txt");

        addAndWait({path, fine});

        QCOMPARE(names(), QStringList{"fine\nname.txt"});
        QCOMPARE(notice(), std::optional<QString>(L(told.toUtf8().constData())));
        if (problem == "bytes")
            ::unlink(QByteArray(QFile::encodeName(m_home->path("Documents/")) + "bad\xff\xfe.txt").constData());
    }

    // A copy that cannot be made (the shelf's folder cannot be created, as
    // on a read-only or full disk) leaves no item and no half-made folder.
    void aFailedCopyLeavesNothingBehind() {
        QDir().mkpath(QFileInfo(shelfFolder()).path());
        QFile blocker(shelfFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        launch();
        // Nowhere to copy to: a drop is not taken at all.
        QVERIFY(!m_shelf->accept({QUrl::fromLocalFile(outside("dropped.txt"))}, std::nullopt));

        addAndWait({outside("a.txt"), outside("b.txt")});

        QVERIFY(m_shelf->items().isEmpty());
        QVERIFY(m_shelf->state().pending().isEmpty());
        QCOMPARE(notice(), std::optional<QString>(L("Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie "
                                                    "noch verfügbar sind und kelto darauf zugreifen darf.")));
        QVERIFY(QFileInfo(shelfFolder()).isFile());
    }

    // A thousand files at once: one copy job, every file shelved in order.
    void aThousandFilesAtOnce() {
        m_shelf.reset();
        launch();
        m_shelf->setCapacityOverride(2000);
        QStringList paths;
        for (int index = 0; index < 1000; ++index)
            paths << outside(QString("many %1.txt").arg(index, 4, 10, QLatin1Char('0')));
        QSignalSpy landed(m_shelf.get(), &NotchShelf::landed);

        addAndWait(paths);

        QCOMPARE(m_shelf->items().size(), 1000);
        QCOMPARE(m_shelf->items().first().fileName(), "many 0000.txt");
        QCOMPARE(m_shelf->items().last().fileName(), "many 0999.txt");
        QCOMPARE(landed.count(), 1);
        QCOMPARE(storedPaths().size(), 1000);
    }

    void aNewerNoticeGetsItsOwnFourSeconds() {
        launch();
        m_shelf->show("first");
        m_clock->advance(3);
        m_shelf->show("second");
        m_clock->advance(3);
        QCOMPARE(notice(), std::optional<QString>("second"));
        m_clock->advance(1.01);
        QVERIFY(!notice().has_value());
    }

    // A drop is taken only when something of it will be on the shelf: the
    // drag source must not hear of a copy that is not there.
    void onlyFilesThatCanBeKeptAreTaken() {
        launch();
        QVERIFY(!m_shelf->accept({QUrl("https://example.com/a.txt")}, std::nullopt));
        QVERIFY(!m_shelf->accept({}, std::nullopt));
        QVERIFY(!m_shelf->accept({QUrl::fromLocalFile(m_home->path("Documents/gone.txt"))}, std::nullopt));
        QVERIFY(!m_shelf->accept({QUrl::fromLocalFile(m_home->path("Documents"))}, std::nullopt));
        QVERIFY(m_shelf->accept({QUrl::fromLocalFile(outside("a.txt"))}, std::nullopt));
        test::finishWork(m_pool);
        QCOMPARE(names(), QStringList{"a.txt"});
    }

    // A drop on a target hands the dropped files to the action once they
    // are shelved; trimming waits for it, so none of them is thrown away
    // first. With an action running the files stay and the user is told.
    void aDropOnATargetHandsItsFilesToTheAction_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("nothing running") << false;
        QTest::newRow("an action runs") << true;
    }
    void aDropOnATargetHandsItsFilesToTheAction() {
        QFETCH(bool, running);
        launch();
        m_shelf->setCapacityOverride(1);
        QList<ShelfItem> performed;
        std::optional<FileAction> performedAction;
        m_shelf->perform = [&](FileAction action, const QList<ShelfItem>& items) {
            performedAction = action;
            performed = items;
            // The action marks its files busy before trimming resumes.
            QSet<QUuid> busy;
            for (const ShelfItem& item : items)
                busy.insert(item.id);
            m_shelf->setBusy(busy);
            return true;
        };
        m_shelf->actionRunning = [running] { return running; };

        QVERIFY(m_shelf->accept({QUrl::fromLocalFile(outside("one.png")), QUrl::fromLocalFile(outside("two.png"))},
                                FileAction::Shrink));
        test::finishWork(m_pool);

        if (running) {
            QVERIFY(performed.isEmpty());
            QCOMPARE(notice(), std::optional<QString>(L("Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion",
                                                        label(FileAction::Shrink))));
            QCOMPARE(names(), QStringList{"one.png"});
        } else {
            QCOMPARE(performedAction, std::optional(FileAction::Shrink));
            QCOMPARE(performed.size(), 2);
            QCOMPARE(names(), (QStringList{"one.png", "two.png"}));
        }
    }

    // The list is written shortly after a change; a program killed before
    // that finds the copies it made at the next start, in front. A copy
    // cut off half-way is left out.
    // A folder is shelved whole: its files, hidden ones and subfolders
    // copied, a link inside kept as a link (never followed), the original
    // left where it is. A folder copy cut off half-way is never taken for
    // a shelved one at the next start; a whole one is.
    void aFolderIsShelvedWhole() {
        launch();
        m_home->writeFile("Documents/Project/notes.txt", "notes");
        m_home->writeFile("Documents/Project/.hidden", "hidden");
        m_home->writeFile("Documents/Project/src/main.cpp", "int main() {}");
        const QString project = m_home->path("Documents/Project");
        QVERIFY(QFile::link(m_home->path("Documents"), project + "/up"));

        QVERIFY(m_shelf->accept({QUrl::fromLocalFile(project)}, std::nullopt));
        test::finishWork(m_pool);

        QCOMPARE(names(), QStringList{"Project"});
        const QString copy = m_shelf->items().at(0).path;
        QVERIFY(QFileInfo(copy).isDir());
        QCOMPARE(bytesAt(copy + "/notes.txt"), "notes");
        QCOMPARE(bytesAt(copy + "/.hidden"), "hidden");
        QCOMPARE(bytesAt(copy + "/src/main.cpp"), "int main() {}");
        QVERIFY(QFileInfo(copy + "/up").isSymLink());
        QCOMPARE(QFileInfo(copy + "/up").symLinkTarget(), QFileInfo(m_home->path("Documents")).canonicalFilePath());
        QVERIFY(QFileInfo(project + "/notes.txt").isFile());

        const QString cutOff = shelfFolder() + "/" + ShelfItem::folderName(QUuid::createUuid());
        QVERIFY(QDir().mkpath(cutOff + "/qt_temp.Half/src"));
        m_shelf.reset();
        RawDefaults(*m_defaults).set("notchShelfPaths", QStringList{});
        launch();
        QCOMPARE(itemPaths(), QStringList{copy});
        m_shelf->refresh();
        QCOMPARE(itemPaths(), QStringList{copy});
    }

    void aKilledRunLosesNoShelvedFile() {
        launch();
        addAndWait({outside("listed.txt")});
        QVERIFY(m_defaults->flush());
        const QString listed = m_shelf->items().at(0).path;
        addAndWait({outside("unlisted.txt")});
        const QString unlisted = m_shelf->items().at(0).path;
        const QString cutOff = shelfFolder() + "/" + ShelfItem::folderName(QUuid::createUuid());
        QDir().mkpath(cutOff);
        QFile(cutOff + "/qt_temp.Ab12Cd").open(QIODevice::WriteOnly);
        // The kill: the list on disk never heard of the second copy.
        m_shelf.reset();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).set("notchShelfPaths", QStringList{listed});

        launch();

        QCOMPARE(itemPaths(), (QStringList{unlisted, listed}));
        QCOMPARE(storedPaths(), itemPaths());
    }

    void theWorkFolderIsEmptiedAtStart() {
        const QString work = m_home->dataHome() + "/kelto/Ablage-Arbeit";
        QDir().mkpath(work + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "/inner");
        QFile(work + "/loose.tmp").open(QIODevice::WriteOnly);

        launch();
        m_pool.drain();

        QVERIFY(QDir(work).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // Pictures get a thumbnail fitted to the box; other files, and images
    // whose header claims more pixels than may be decoded, get none.
    void thumbnailsComeFromTheFilesOwnPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("wide picture") << "wide.png" << pngSized({600, 300}) << QSize(280, 140);
        QTest::newRow("small picture") << "small.png" << pngSized({40, 30}) << QSize(40, 30);
        QTest::newRow("text") << "note.txt" << QByteArray("hello") << QSize(0, 0);
        QTest::newRow("30000 x 30000 header") << "huge.png" << forgedPng(30000, 30000) << QSize(0, 0);
        QTest::newRow("broken picture") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\nnope") << QSize(0, 0);
    }
    void thumbnailsComeFromTheFilesOwnPicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QSize, expected);
        launch();
        m_shelf->setThumbnailBox({280, 290});

        addAndWait({outside(name, content)});
        test::finishWork(m_pool);

        const QImage thumbnail = m_shelf->state().thumbnails().value(m_shelf->items().at(0).id);
        QCOMPARE(thumbnail.size(), expected);
    }

    // A PDF's thumbnail is its first page and a HEIF photo's its picture,
    // both drawn by the file operations on the work pool; without them those
    // files get none. Pictures Qt reads never need them.
    void pdfsAndHeifPicturesAreDrawnByTheFileOperations_data() {
        QTest::addColumn<bool>("withOperations");
        QTest::newRow("with file operations") << true;
        QTest::newRow("without") << false;
    }
    void pdfsAndHeifPicturesAreDrawnByTheFileOperations() {
        QFETCH(bool, withOperations);
        FakeFileOperations operations;
        launch();
        m_shelf->setThumbnailBox({280, 290});
        if (withOperations)
            m_shelf->setFileOperations(&operations);

        addAndWait({outside("page.pdf", "%PDF-1.4\n%%EOF\n"), outside("wide.png", pngSized({600, 300})),
                    outside("photo.heic", QByteArray("\0\0\0\x18" "ftypheic", 12))});
        test::finishWork(m_pool);

        const QHash<QUuid, QImage> thumbnails = m_shelf->state().thumbnails();
        const ShelfItem pdf = m_shelf->items().at(0);
        const ShelfItem heif = m_shelf->items().at(2);
        QCOMPARE(pdf.fileName(), "page.pdf");
        QCOMPARE(heif.fileName(), "photo.heic");
        QCOMPARE(thumbnails.value(pdf.id).isNull(), !withOperations);
        QCOMPARE(thumbnails.value(m_shelf->items().at(1).id).size(), QSize(280, 140));
        QCOMPARE(thumbnails.value(heif.id).size(), withOperations ? QSize(280, 186) : QSize(0, 0));
        QMap<QString, QString> drawn;
        for (const FakeFileOperations::Call& call : operations.calls()) {
            drawn.insert(call.operation, call.source);
            QVERIFY(!call.onMainThread);
        }
        QMap<QString, QString> expected;
        if (withOperations)
            expected = {{"pdfFirstPage", pdf.path}, {"heifPicture", heif.path}};
        QCOMPARE(drawn, expected);
        QCOMPARE(operations.calls().size(), drawn.size());
    }

    // The program hands the shelf its file operations after making it: the
    // PDFs and HEIF photos it loaded are drawn then, and only they.
    void loadedItemsAreDrawnOnceTheFileOperationsArrive() {
        launch();
        addAndWait({outside("page.pdf", "%PDF-1.4\n%%EOF\n"), outside("wide.png", pngSized({600, 300})),
                    outside("photo.heic", QByteArray("\0\0\0\x18" "ftypheic", 12))});
        test::finishWork(m_pool);

        launch();
        test::finishWork(m_pool);
        FakeFileOperations operations;
        m_shelf->setFileOperations(&operations);
        test::finishWork(m_pool);

        const QList<ShelfItem> items = m_shelf->items();
        QCOMPARE(items.size(), 3);
        for (const ShelfItem& item : items)
            QVERIFY2(!m_shelf->state().thumbnails().value(item.id).isNull(), qPrintable(item.fileName()));
        QStringList drawn;
        for (const FakeFileOperations::Call& call : operations.calls())
            drawn.append(QFileInfo(call.source).fileName());
        drawn.sort();
        QCOMPARE(drawn, QStringList({"page.pdf", "photo.heic"}));
    }

    void aThumbnailOfARemovedItemIsNotKept() {
        launch();
        m_shelf->add({outside("late.png", pngSized({50, 50}))});
        m_pool.drain();  // the copy is done, its delivery still queued
        test::runQueuedCalls();  // lands; the thumbnail is on its way
        m_shelf->clear();
        test::finishWork(m_pool);

        QVERIFY(m_shelf->state().thumbnails().isEmpty());
    }

    // Copies renamed or deleted behind the shelf's back: a renamed one
    // keeps its item under the new name, a deleted one leaves the shelf;
    // nothing is handed to the desktop for it.
    void copiesChangedBehindTheShelfsBack() {
        launch();
        addAndWait({outside("kept.txt"), outside("renamed.txt"), outside("deleted.txt")});
        const QList<ShelfItem> before = m_shelf->items();
        m_shelf->selectAll();
        QVERIFY(QFile::rename(before[1].path, before[1].folder() + "/new name.txt"));
        QVERIFY(QFile::remove(before[2].path));

        m_shelf->open(before);

        QCOMPARE(names(), (QStringList{"kept.txt", "new name.txt"}));
        QCOMPARE(m_shelf->items().at(1).id, before[1].id);
        QCOMPARE(storedPaths(), itemPaths());
        QCOMPARE(m_shelf->state().selection(), (QSet<QUuid>{before[0].id, before[1].id}));
        QVERIFY(!QFileInfo::exists(before[2].folder()));
        QCOMPARE(m_workspace->openedFiles(), itemPaths());
    }

    // Open, reveal and preview hand the copies to the desktop; copying puts
    // them on the clipboard as files.
    void theCopiesGoToTheDesktop() {
        launch();
        addAndWait({outside("a.txt"), outside("b.txt")});
        const QList<ShelfItem> items = m_shelf->items();
        const QStringList paths = itemPaths();

        m_shelf->open(items);
        m_shelf->reveal(items);
        m_shelf->quickLook(items);
        m_shelf->quickLook({});
        m_shelf->copyToPasteboard(items);

        QCOMPARE(m_workspace->openedFiles(), paths);
        QCOMPARE(m_workspace->revealed(), QList<QStringList>{paths});
        QCOMPARE(m_workspace->previewed(), QList<QStringList>{paths});
        const QList<QUrl> copied = m_pasteboard.content()->urls();
        QCOMPARE(copied, (QList<QUrl>{QUrl::fromLocalFile(paths[0]), QUrl::fromLocalFile(paths[1])}));
        QVERIFY(m_pasteboard.content()->data("x-special/gnome-copied-files").startsWith("copy\n"));
    }
};

KELTO_TEST(ShelfAddingTest)
#include "ShelfAddingTest.moc"
