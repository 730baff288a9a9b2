#include "core/Defaults.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/RawDefaults.h"
#include "model/usage/ClaudeCredentials.h"
#include "model/usage/ClaudeCredentialsFile.h"
#include "model/usage/ClaudeUsageLog.h"
#include "platform/linux/LinuxSecretStore.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtConcurrent>

#include <libsecret/secret.h>

#include <memory>

using namespace kelto;

namespace {

const QDateTime now = QDateTime(QDate(2025, 5, 1), QTime(12, 0), Qt::UTC);

QByteArray loginWith(const QByteArray& accessToken) {
    return R"({"claudeAiOauth":{"accessToken":")" + accessToken + R"(","expiresAt":)" +
           QByteArray::number(now.addSecs(3600).toMSecsSinceEpoch()) + "}}";
}

// Files an item the way another program does: under its own schema, with the
// service and the account as attributes.
bool storeForeignItem(const char* schemaName, const char* service, const char* account, const QByteArray& secret) {
    const SecretSchema schema = {
        schemaName,
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "test item",
                                                       secret.constData(), nullptr, &error, "service", service,
                                                       "account", account, nullptr);
    g_clear_error(&error);
    return stored;
}

bool lockDefaultCollection() {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    SecretCollection* collection =
        service ? secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr,
                                                   &error)
                : nullptr;
    bool locked = false;
    if (collection) {
        GList* objects = g_list_append(nullptr, collection);
        locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error) > 0;
        g_list_free(objects);
        g_object_unref(collection);
    }
    if (service)
        g_object_unref(service);
    g_clear_error(&error);
    return locked;
}

template <class Work>
auto onWorker(Work work) {
    return QtConcurrent::run(work).result();
}

}  // namespace

// Claude Code's login item through a real secret service: a fresh GNOME
// keyring on a private bus.
class ClaudeCredentialsKeyringTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<LinuxSecretStore> m_secrets;
    ClaudeUsageLog m_log;

    void writeLoginFile(const QByteArray& content) {
        const QString path = ClaudeCredentialsFile::path();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

private Q_SLOTS:
    void initTestCase() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        QVERIFY(m_bus->startSecretService());
        m_secrets = std::make_unique<LinuxSecretStore>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).set(ProviderSettings::claudeLoginConsent.name(), true);
    }

    void cleanupTestCase() {
        m_defaults.reset();
        m_secrets.reset();
        m_bus.reset();
        m_home.reset();
    }

    void noItemAndNoFile() {
        const SecretStore::ReadResult result =
            onWorker([this] { return m_secrets->readAnyAccount(ClaudeCredentials::secretService); });
        QCOMPARE(result.status, SecretStore::Status::NotFound);
        const ClaudeCredentials::Result credentials =
            onWorker([this] { return ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now); });
        QVERIFY(credentials.signedOut);
        QVERIFY(!credentials.token);
    }

    void itemOfAnotherSchemaAndAccountIsFound() {
        writeLoginFile(loginWith("sk-ant-oat01-file"));
        QVERIFY(storeForeignItem("org.freedesktop.Secret.Generic", "Claude Code-credentials", "jemand",
                                 loginWith("sk-ant-oat01-item")));
        QVERIFY(storeForeignItem("org.example.Other", "Another service", "jemand", loginWith("sk-other")));

        const SecretStore::ReadResult result =
            onWorker([this] { return m_secrets->readAnyAccount(ClaudeCredentials::secretService); });
        QCOMPARE(result.status, SecretStore::Status::Ok);
        QCOMPARE(result.secret, loginWith("sk-ant-oat01-item"));
        // The item comes before Claude Code's file.
        const ClaudeCredentials::Result credentials =
            onWorker([this] { return ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now); });
        QCOMPARE(credentials.token, std::optional<QString>("sk-ant-oat01-item"));
    }

    // Last: the keyring cannot be unlocked again without a prompt.
    void lockedKeyringIsNeverUnlocked() {
        writeLoginFile(loginWith("sk-ant-oat01-file"));
        QVERIFY(lockDefaultCollection());
        QElapsedTimer elapsed;
        elapsed.start();
        const SecretStore::ReadResult result =
            onWorker([this] { return m_secrets->readAnyAccount(ClaudeCredentials::secretService); });
        QCOMPARE(result.status, SecretStore::Status::Unavailable);
        QVERIFY(result.secret.isEmpty());
        QVERIFY(elapsed.elapsed() < 5000);
        // Claude Code's own file serves instead.
        const ClaudeCredentials::Result credentials =
            onWorker([this] { return ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now); });
        QCOMPARE(credentials.token, std::optional<QString>("sk-ant-oat01-file"));
    }
};

KELTO_TEST(ClaudeCredentialsKeyringTest)
#include "ClaudeCredentialsKeyringTest.moc"
