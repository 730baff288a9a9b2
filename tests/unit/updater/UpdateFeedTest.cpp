#include "model/shell/UpdateFeed.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using Transport = UpdateFeed::Transport;
Q_DECLARE_METATYPE(Transport)

class UpdateFeedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allowedAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Transport>("transport");
        QTest::addColumn<bool>("allowed");

        const Transport https = Transport::HttpsOnly;
        const Transport loopback = Transport::LoopbackHttpForTests;
        QTest::newRow("https") << "https://updates.example.org/kelto/feed.json" << https << true;
        QTest::newRow("https in capitals") << "HTTPS://updates.example.org/feed.json" << https << true;
        QTest::newRow("http") << "http://updates.example.org/feed.json" << https << false;
        QTest::newRow("loopback http without the test override") << "http://127.0.0.1:8080/feed" << https << false;
        QTest::newRow("file") << "file:///srv/feed.json" << https << false;
        QTest::newRow("no host") << "https:///feed.json" << https << false;
        QTest::newRow("relative") << "updates.example.org/feed.json" << https << false;
        QTest::newRow("empty") << "" << https << false;

        QTest::newRow("test: loopback IPv4") << "http://127.0.0.1:8080/feed" << loopback << true;
        QTest::newRow("test: other loopback IPv4") << "http://127.8.9.10/feed" << loopback << true;
        QTest::newRow("test: loopback IPv6") << "http://[::1]:8080/feed" << loopback << true;
        QTest::newRow("test: https elsewhere") << "https://updates.example.org/feed" << loopback << true;
        QTest::newRow("test: name, not address") << "http://localhost:8080/feed" << loopback << false;
        QTest::newRow("test: private network") << "http://10.0.0.1/feed" << loopback << false;
        QTest::newRow("test: remote http") << "http://updates.example.org/feed" << loopback << false;
        QTest::newRow("test: loopback ftp") << "ftp://127.0.0.1/feed" << loopback << false;
    }

    void allowedAddress() {
        QFETCH(QString, address);
        QFETCH(Transport, transport);
        QFETCH(bool, allowed);
        QCOMPARE(UpdateFeed::isAllowedAddress(QUrl(address), transport), allowed);
    }
};

KELTO_TEST(UpdateFeedTest)
#include "UpdateFeedTest.moc"
