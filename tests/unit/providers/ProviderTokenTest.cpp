/*
 * Checks how a provider's token passes between text and the bytes of a SecretStore. The tests go
 * through ProviderToken on one side and straight to the FakeSecretStore on the other, so both the
 * stored form and the failures to read it are visible.
 */
#include "model/providers/ProviderToken.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// Written out instead of using ProviderToken::service, because keys already stored under this name
// would no longer be found if it changed.
const QString service = QStringLiteral("app.kelto.mac.provider-token");

}  // namespace

class ProviderTokenTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<FakeSecretStore> m_secrets;

private Q_SLOTS:
    void init() {
        m_secrets = std::make_shared<FakeSecretStore>();
    }

    void storedTokenIsFiledUnderTheProviderIdAsUtf8() {
        // The blank and the line break survive: trimming is done by the setup form, not here.
        QVERIFY(ProviderToken::store(*m_secrets, QStringLiteral(" schlüssel\n"), "mein-agent"));
        QCOMPARE(m_secrets->read(service, "mein-agent").secret, QString(" schlüssel\n").toUtf8());
        QCOMPARE(ProviderToken::read(*m_secrets, "mein-agent"), std::optional<QString>(" schlüssel\n"));
        QVERIFY(!ProviderToken::read(*m_secrets, "anderer"));
    }

    void readGivesNoneForWhatIsNotText_data() {
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<std::optional<QString>>("token");
        // The literals are split because a, b and c are hex digits and would otherwise be read as
        // part of the escape before them.
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe" "abc") << std::optional<QString>();
        // C3 opens a two-byte character whose second byte is missing.
        QTest::newRow("cut inside a character") << QByteArray("ab\xc3") << std::optional<QString>();
        QTest::newRow("byte order mark kept") << QByteArray("\xef\xbb\xbf" "abc")
                                              << std::optional<QString>(QStringLiteral("\ufeffabc"));
        // An empty secret is an empty token, which differs from having none.
        QTest::newRow("empty") << QByteArray() << std::optional<QString>(QString());
    }
    void readGivesNoneForWhatIsNotText() {
        QFETCH(QByteArray, secret);
        QFETCH(std::optional<QString>, token);
        // Written past ProviderToken, since store() takes text and could not produce these bytes.
        QCOMPARE(m_secrets->write(service, "mein-agent", secret), SecretStore::Status::Ok);
        QCOMPARE(ProviderToken::read(*m_secrets, "mein-agent"), token);
    }

    void missingSecretServiceStoresAndReadsNothing() {
        QVERIFY(ProviderToken::store(*m_secrets, "geheim", "mein-agent"));
        m_secrets->setAvailable(false);
        QVERIFY(!ProviderToken::store(*m_secrets, "neu", "mein-agent"));
        QVERIFY(!ProviderToken::read(*m_secrets, "mein-agent"));
        // Removing while the store is away changes nothing: the later read still gives geheim,
        // which also shows that neu did not replace it.
        ProviderToken::remove(*m_secrets, "mein-agent");
        m_secrets->setAvailable(true);
        QCOMPARE(ProviderToken::read(*m_secrets, "mein-agent"), std::optional<QString>("geheim"));
        ProviderToken::remove(*m_secrets, "mein-agent");
        QCOMPARE(m_secrets->itemCount(), 0);
    }
};

KELTO_TEST(ProviderTokenTest)
#include "ProviderTokenTest.moc"
