/*
 * Checks where FaviconStore gets a site's icon from: the touch icon first, then /favicon.ico, and
 * afterwards a cache file. Each test sets the server's answers for the two paths, makes a store
 * and asks it for icons. An icon that is not at hand arrives later with iconsChanged, which
 * iconArriving() waits for. Stores made within one test share the home, so a second store stands
 * for a new run of the program that has only the cache files to go by.
 */
#include "core/Clock.h"
#include "core/WorkPool.h"
#include "model/widgetdata/FaviconStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using Server = test::LoopbackHttpServer;

namespace {

const QString kTouchIcon = QStringLiteral("/apple-touch-icon.png");
const QString kFavicon = QStringLiteral("/favicon.ico");
const QUrl kSite(QStringLiteral("https://example.org/news"));

// One colour fills the whole image, so a single pixel tells which answer an icon came from.
QByteArray png(const QColor& color) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class FaviconStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Cache files carry the file system's times.
    ManualClock m_clock{QDateTime::currentDateTimeUtc()};
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<Server> m_server;

    // The server's address is handed to the store, so requests for example.org end up at the
    // loopback server.
    std::unique_ptr<FaviconStore> makeStore() {
        return std::make_unique<FaviconStore>(*m_pool, m_clock, m_home->cacheHome() + "/app.kelto.mac",
                                              m_server->url());
    }
    // Asks until the icon is there or the store has given up.
    static std::optional<QImage> iconArriving(FaviconStore& store, const QUrl& site) {
        // Attached before the first icon() call, since that call may start the request. The result
        // of wait() is not checked: after a time-out the second icon() call simply returns what
        // there is, possibly nothing.
        QSignalSpy arrived(&store, &FaviconStore::iconsChanged);
        if (const std::optional<QImage> icon = store.icon(site))
            return icon;
        arrived.wait(3000);
        return store.icon(site);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_pool = std::make_unique<WorkPool>(QStringLiteral("favicons"), 1);
        m_server = std::make_unique<Server>();
    }
    void cleanup() {
        // Lets the work still in the pool finish before the server goes away.
        m_pool->drain();
        m_server.reset();
    }

    void fallsBackToFaviconAndCachesIt() {
        m_server->respond(kTouchIcon, Server::text(404, "missing"));
        m_server->respond(kFavicon, Server::text(200, png(Qt::green), "image/png"));
        auto store = makeStore();
        const std::optional<QImage> icon = iconArriving(*store, kSite);
        QVERIFY(icon);
        QCOMPARE(icon->pixelColor(12, 12), QColor(Qt::green));
        QCOMPARE(m_server->requests().size(), 2);
        // The cache file is written by work in the pool and may lag behind the icon, so the pool
        // is drained before looking for it.
        m_pool->drain();
        QVERIFY(QFile::exists(store->cacheFile("example.org")));

        // A new run finds it in the cache and asks no one.
        m_server->clearRequests();
        auto relaunched = makeStore();
        QVERIFY(iconArriving(*relaunched, kSite));
        QCOMPARE(m_server->requests().size(), 0);

        // A week later the site is asked again.
        m_clock.advance(FaviconStore::cacheDays * 86400 + 60);
        auto weekLater = makeStore();
        QVERIFY(iconArriving(*weekLater, kSite));
        // Both paths are asked again, the missing touch icon as well.
        QCOMPARE(m_server->requests().size(), 2);
    }

    void somethingElseThanAnImageIsNoIcon_data() {
        QTest::addColumn<QByteArray>("touchIcon");
        QTest::newRow("HTML page with 200") << QByteArray("<html><body>Welcome</body></html>");
        // The first 50 bytes still hold the PNG signature and header but not the whole picture, so
        // looking at the start of the data is not enough to reject it.
        QTest::newRow("cut-off image") << png(Qt::blue).left(50);
    }
    void somethingElseThanAnImageIsNoIcon() {
        QFETCH(QByteArray, touchIcon);
        m_server->respond(kTouchIcon, Server::text(200, touchIcon, "image/png"));
        m_server->respond(kFavicon, Server::text(200, png(Qt::green), "image/png"));
        auto store = makeStore();
        const std::optional<QImage> icon = iconArriving(*store, kSite);
        QVERIFY(icon);
        // Neither row sends a green touch icon, so green proves that the store went on to the
        // favicon.
        QCOMPARE(icon->pixelColor(0, 0), QColor(Qt::green));
    }

    void failingSiteIsAskedOnce() {
        Server::Response huge = Server::text(200, {}, "image/png");
        // An answer above the size limit counts as a failure just like the 500 of the second path,
        // so the site has no icon.
        huge.generatedBodySize = FaviconStore::limits.maxBytes + 1024;
        m_server->respond(kTouchIcon, huge);
        m_server->respond(kFavicon, Server::text(500, "broken"));
        auto store = makeStore();
        QVERIFY(!store->icon(kSite));
        QVERIFY(!store->icon(QUrl("https://example.org/other")));  // the same host, asked at once
        // One request for each path, although two pages asked: the second page joins the lookup
        // already running for its host.
        QVERIFY(m_server->waitForRequests(2));
        QVERIFY(test::waitUntilAnswered(*store));
        // The failure is remembered, so asking again gives no icon and sends nothing.
        QVERIFY(!store->icon(kSite));
        QCOMPARE(m_server->requests().size(), 2);
        QVERIFY(!store->icon(QUrl("file:///tmp/page.html")));  // no host, nothing to ask
        QCOMPARE(m_server->requests().size(), 2);
    }
};

KELTO_TEST(FaviconStoreTest)
#include "FaviconStoreTest.moc"
