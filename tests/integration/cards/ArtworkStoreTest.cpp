/*
 * Checks ArtworkStore from the outside by loading pictures from temporary files and from a
 * loopback HTTP server. A picture is written or served first, its address goes to loads(), which
 * waits for the background work to end, and the test then asks the store for the image, the count
 * or the cache file. The fixture is rebuilt around each test. Stores made within one test share
 * its work pool and cache folder, which is how a second store can find what the first one saved.
 */
#include "core/WorkPool.h"
#include "model/cards/ArtworkStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelto;
using Server = test::LoopbackHttpServer;

namespace {

// PNG is lossless, so a pixel of the loaded picture can be compared exactly with the colour given
// here.
QByteArray pngOf(const QColor& color, int side = 16) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// The cover pictures: which addresses are loaded, the size limits, the
// memory table's bound and the disk cache.
class ArtworkStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<Server> m_server;

    // The loopback flag stays false unless a test needs the HTTP server, so the other tests meet
    // the stricter address rule.
    std::unique_ptr<ArtworkStore> makeStore(bool loopback = false) {
        return std::make_unique<ArtworkStore>(*m_pool, m_home->cacheHome() + "/app.kelto.mac", loopback);
    }

    // The QFile closes when the function returns, so the bytes are written out before the caller
    // uses the URL. A file that cannot be opened gives an empty URL.
    QUrl writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(m_files->filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }

    // Loads `url` and waits until the store is done with it.
    static bool loads(ArtworkStore& store, const QUrl& url) {
        store.load(url);
        // qWaitFor runs the event loop while it polls, so a queued result can arrive. False means
        // that ten seconds passed or that the store ended without a picture.
        if (!QTest::qWaitFor([&] { return !store.isLoading(url); }, 10000))
            return false;
        return store.image(url).has_value();
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_files = std::make_unique<QTemporaryDir>();
        m_pool = std::make_unique<WorkPool>("artwork-test", 2);
        m_server = std::make_unique<Server>();
    }
    void cleanup() {
        // Jobs still running may use the server or the files, so the pool is drained before either
        // goes.
        m_pool->drain();
        m_server.reset();
        m_pool.reset();
        m_files.reset();
        m_home.reset();
    }

    void whichAddressesLoad_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loadable");
        QTest::newRow("https") << "https://i.scdn.co/image/ab67" << true;
        QTest::newRow("local file") << "file:///tmp/cover.png" << true;
        QTest::newRow("plain http") << "http://i.scdn.co/image/ab67" << false;
        QTest::newRow("loopback http outside tests") << "http://127.0.0.1:8080/a.png" << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
        QTest::newRow("ftp") << "ftp://example.org/a.png" << false;
        QTest::newRow("https without host") << "https:///a.png" << false;
    }
    void whichAddressesLoad() {
        QFETCH(QString, address);
        const auto store = makeStore();
        QTEST(store->isLoadable(QUrl(address)), "loadable");
    }

    void localFileLoadsAndOversizedIsRefused() {
        const auto store = makeStore();
        const QUrl small = writeFile("small.png", pngOf(Qt::red));
        QVERIFY(loads(*store, small));
        QCOMPARE(store->image(small)->pixelColor(0, 0), QColor(Qt::red));
        // Past the byte cap: refused before it is read.
        QByteArray big = pngOf(Qt::blue);
        // The file begins with a whole, valid PNG, so its length, maxBytes plus the size of that
        // PNG, is the reason for the refusal.
        big.append(QByteArray(ArtworkStore::limits.maxBytes, '\0'));
        const QUrl oversized = writeFile("big.png", big);
        QVERIFY(!loads(*store, oversized));
        QVERIFY(!store->image(oversized));
        // A picture whose pixels would take more than the decoding limit.
        QImage huge(4200, 4200, QImage::Format_ARGB32);
        // 4200 x 4200 pixels at 4 bytes each are 70,560,000 bytes once decoded, while a flat
        // colour compresses to very little. The size check below shows that the byte cap is not
        // what refuses this one.
        huge.fill(Qt::gray);
        QByteArray hugeBytes;
        QBuffer buffer(&hugeBytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(huge.save(&buffer, "PNG"));
        QVERIFY(hugeBytes.size() < ArtworkStore::limits.maxBytes);
        QVERIFY(!loads(*store, writeFile("huge.png", hugeBytes)));
        // Not a picture at all.
        QVERIFY(!loads(*store, writeFile("page.png", "<html>not found</html>")));
    }

    // The 22nd distinct picture empties the table first.
    void tableHoldsAtMost21() {
        const auto store = makeStore();
        for (int i = 0; i < 21; ++i)
            QVERIFY(loads(*store, writeFile(QString("c%1.png").arg(i), pngOf(QColor(i * 10, 0, 0)))));
        QCOMPARE(store->count(), 21);
        QVERIFY(loads(*store, writeFile("c21.png", pngOf(Qt::green))));
        QCOMPARE(store->count(), 1);
    }

    // A fetched picture is kept on disk (owner only) and read from there
    // next time; a web page in place of a picture is no picture.
    void fetchedPicturesAreCachedOnDisk() {
        m_server->respond("/cover.png", Server::text(200, pngOf(Qt::yellow), "image/png"));
        m_server->respond("/page", Server::text(200, "<html>hello</html>", "text/html"));
        const QUrl cover = m_server->url("/cover.png");
        {
            // The scope ends the first store, so the second one starts with no pictures in memory
            // and has to go to the disk.
            const auto store = makeStore(true);
            QVERIFY(!loads(*store, m_server->url("/page")));
            QVERIFY(loads(*store, cover));
            const QFile cached(store->cacheFile(cover));
            QVERIFY(cached.exists());
            QCOMPARE(cached.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        }
        // Forget the first download, so that the empty list below speaks for the second store
        // alone.
        m_server->clearRequests();
        const auto again = makeStore(true);
        QVERIFY(loads(*again, cover));
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(again->image(cover)->pixelColor(0, 0), QColor(Qt::yellow));
    }
};

KELTO_TEST(ArtworkStoreTest)
#include "ArtworkStoreTest.moc"
