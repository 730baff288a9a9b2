/*
 * Runs the secret store against a real secret service on a private session bus. The bus and the
 * service are started once, before the first test, and all tests share that keyring and one store
 * object. Entries therefore last from one test to the next, and each test or data row uses service
 * names of its own to stay independent of the order.
 */
#include "platform/linux/LinuxSecretStore.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QtConcurrent>

#include <memory>

using namespace kelto;

using Status = SecretStore::Status;

// One keyring for the whole class: libsecret binds to the session bus of its
// first call for the rest of the process.
class SecretStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;
    // Constructed with the test object, before initTestCase() has started the bus. That works
    // because the bus is only bound at the first call, which comes after it.
    LinuxSecretStore m_store;

    // As callers do: off the main thread.
    template <class Work>
    static auto onWorker(Work work) {
        // result() blocks until the work is done, so lambdas may capture the caller's locals by
        // reference.
        return QtConcurrent::run(work).result();
    }

private Q_SLOTS:
    void initTestCase() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        QVERIFY(m_bus->startSecretService());
    }

    void cleanupTestCase() {
        m_bus.reset();
        m_home.reset();
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("secret");
        QTest::newRow("token") << "app.kelto.mac.provider-token" << "openai" << QByteArray("sk-test-0123456789");
        QTest::newRow("text beyond ASCII") << "sërvice ✓" << "ässount@example.com" << QString("pässwört 🔑").toUtf8();
        // The explicit length of 8 counts the NUL bytes; without it the array would end at the
        // first one and be empty.
        QTest::newRow("bytes with NUL") << "binary" << "a" << QByteArray("\x00\x01\xff\x00tail", 8);
        // An empty secret is still an entry: reading it gives Ok with no bytes, not NotFound.
        QTest::newRow("empty secret") << "empty" << "a" << QByteArray("");
        QTest::newRow("large") << "large" << "a" << QByteArray(64 * 1024, 'x');
    }

    void roundTrip() {
        QFETCH(QString, service);
        QFETCH(QString, account);
        QFETCH(QByteArray, secret);
        QCOMPARE(onWorker([&] { return m_store.write(service, account, secret); }), Status::Ok);
        const auto read = onWorker([&] { return m_store.read(service, account); });
        QCOMPARE(read.status, Status::Ok);
        QCOMPARE(read.secret, secret);
    }

    void writeReplacesThenRemoveForgets() {
        QCOMPARE(m_store.write("replace", "me", "first"), Status::Ok);
        QCOMPARE(m_store.write("replace", "me", "second"), Status::Ok);
        QCOMPARE(m_store.read("replace", "me").secret, QByteArray("second"));
        QCOMPARE(m_store.remove("replace", "me"), Status::Ok);
        QCOMPARE(m_store.read("replace", "me").status, Status::NotFound);
        QCOMPARE(m_store.remove("replace", "me"), Status::NotFound);
    }

    void itemsAreKeptApartByServiceAndAccount() {
        QCOMPARE(m_store.write("apart", "one", "1"), Status::Ok);
        // Each neighbour differs from "apart"/"one" by one added character in one of the two
        // fields, so a match on a prefix, or on one field alone, would remove or return the wrong
        // entry.
        QCOMPARE(m_store.write("apart", "one2", "12"), Status::Ok);
        QCOMPARE(m_store.write("apart2", "one", "21"), Status::Ok);
        QCOMPARE(m_store.remove("apart", "one"), Status::Ok);
        QCOMPARE(m_store.read("apart", "one").status, Status::NotFound);
        QCOMPARE(m_store.read("apart", "one2").secret, QByteArray("12"));
        QCOMPARE(m_store.read("apart2", "one").secret, QByteArray("21"));
        // An empty account is a value like others, not a wildcard: "apart"/"one2" still exists
        // here and must not be returned.
        QCOMPARE(m_store.read("apart", "").status, Status::NotFound);
    }
};

KELTO_TEST(SecretStoreTest)
#include "SecretStoreTest.moc"
