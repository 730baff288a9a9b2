/*
 * Saves, replaces and removes a provider's token in a keyring on a private bus, and reads it back
 * after each step. Home, bus and secret store are set up once for the whole class; the calls that
 * touch the secret store run on a worker while the test thread waits. A scan of the home shows
 * that the saved token is in no file there.
 */
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderToken.h"
#include "platform/linux/LinuxSecretStore.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QtConcurrent>

#include <memory>

using namespace kelto;

// Provider tokens through a real secret service: a fresh GNOME keyring on a
// private bus, as the program's own calls reach it, off the main thread.
class ProviderTokenKeyringTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<LinuxSecretStore> m_secrets;

    template <class Work>
    static auto onWorker(Work work) {
        // result() blocks until the work is done, so lambdas may capture the caller's locals by
        // reference.
        return QtConcurrent::run(work).result();
    }

    // Every file below the test home that holds `text`.
    QStringList filesHolding(const QByteArray& text) const {
        QStringList holders;
        QDirIterator files(m_home->home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                holders << file.fileName();
        }
        return holders;
    }

private Q_SLOTS:
    void initTestCase() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        QVERIFY(m_bus->startSecretService());
        // The store comes after the running secret service, and the reload after the new home.
        m_secrets = std::make_unique<LinuxSecretStore>();
        ProviderRegistry::reload();
    }

    void cleanupTestCase() {
        // Taken down in reverse: the store before the bus it talks over, the home last.
        m_secrets.reset();
        m_bus.reset();
        m_home.reset();
    }

    void savedTokenLivesOnlyInTheKeyringUntilRemoved() {
        CustomProvider provider;
        provider.id = QStringLiteral("mein-agent");
        provider.name = QStringLiteral("Mein Agent");
        CustomProvider::HTTP endpoint;
        endpoint.url = QStringLiteral("https://example.org/chat");
        // Only the third part, the HTTP endpoint, is set.
        provider.chat = CustomProvider::Chat{std::nullopt, std::nullopt, endpoint};
        const QString token = QStringLiteral("sk-kelto-ganz-geheim-0123");

        SecretStore& secrets = *m_secrets;
        // The blank and the line break around the token are stripped on saving: the read below
        // gives the bare token.
        QVERIFY(onWorker([&] { return bool(ProviderRegistry::save(provider, " " + token + "\n", secrets)); }));
        QCOMPARE(onWorker([&] { return ProviderToken::read(secrets, "mein-agent"); }), std::optional<QString>(token));
        QVERIFY(ProviderRegistry::definition("mein-agent")->chat->http->tokenKeychain.value_or(false));
        QCOMPARE(filesHolding(token.toUtf8()), QStringList());

        // A second save replaces the item.
        QVERIFY(onWorker([&] { return bool(ProviderRegistry::save(provider, QStringLiteral("zweiter"), secrets)); }));
        QCOMPARE(onWorker([&] { return ProviderToken::read(secrets, "mein-agent"); }),
                 std::optional<QString>("zweiter"));

        // The lambda returns nothing, so there is no result() to ask for and onWorker() does not
        // fit.
        QtConcurrent::run([&] { ProviderRegistry::remove("mein-agent", secrets); }).waitForFinished();
        // Removing takes both the definition and the keyring item.
        QVERIFY(!ProviderRegistry::definition("mein-agent"));
        QVERIFY(!onWorker([&] { return ProviderToken::read(secrets, "mein-agent"); }));
    }
};

KELTO_TEST(ProviderTokenKeyringTest)
#include "ProviderTokenKeyringTest.moc"
