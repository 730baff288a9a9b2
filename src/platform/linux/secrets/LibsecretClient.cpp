// The Secret Service's client, built as a module of its own: libsecret and
// its GLib stack are loaded when a secret is first read or written, not with
// every start of the program.
#include "platform/linux/SecretServiceClient.h"

#include "core/Log.h"

#include <libsecret/secret.h>

namespace kelto {

// The platform's category, by its name: the module does not link the
// program's libraries.
KELTO_LOG_CATEGORY(logSecretService, "platform")

namespace {

const SecretSchema* genericPasswordSchema() {
    static const SecretSchema schema = {
        "app.kelto.mac.GenericPassword",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Logs where and why the secret service failed; never the secret.
SecretStore::Status unavailable(const char* operation, const QString& service, GError* error) {
    qCWarning(logSecretService, "Secret service: %s for \"%s\" failed: %s", operation, qPrintable(service),
              error ? error->message : "no answer");
    g_clear_error(&error);
    return SecretStore::Status::Unavailable;
}

}  // namespace

// Generic passwords as items of the schema "app.kelto.mac.GenericPassword"
// with the attributes "service" and "account", in the default collection.
class LibsecretClient : public SecretServiceClient {
public:
    using Status = SecretStore::Status;

    SecretStore::ReadResult read(const QString& service, const QString& account) override;
    SecretStore::ReadResult readAnyAccount(const QString& service) override;
    SecretStore::Status write(const QString& service, const QString& account, const QByteArray& secret) override;
    SecretStore::Status remove(const QString& service, const QString& account) override;
};

SecretStore::ReadResult LibsecretClient::read(const QString& service, const QString& account) {
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(
        genericPasswordSchema(), nullptr, &error, "service", service.toUtf8().constData(), "account",
        account.toUtf8().constData(), nullptr);
    if (error)
        return {unavailable("reading", service, error), {}};
    if (!value)
        return {SecretStore::Status::NotFound, {}};
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    SecretStore::ReadResult result{Status::Ok, QByteArray(bytes, qsizetype(length))};
    secret_value_unref(value);
    return result;
}

SecretStore::ReadResult LibsecretClient::readAnyAccount(const QString& service) {
    GError* error = nullptr;
    SecretService* secretService = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!secretService)
        return {unavailable("connecting", service, error), {}};
    // No schema: items of every schema match on their "service" attribute.
    // Without SECRET_SEARCH_UNLOCK a locked keyring is searched but never
    // unlocked, so no prompt can appear; its items come back without secrets.
    const QByteArray serviceName = service.toUtf8();
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(serviceName.constData()));
    GList* items = secret_service_search_sync(
        secretService, nullptr, attributes, SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
        nullptr, &error);
    g_hash_table_unref(attributes);
    g_object_unref(secretService);
    if (error)
        return {unavailable("searching", service, error), {}};
    SecretStore::ReadResult result{items ? SecretStore::Status::Unavailable : SecretStore::Status::NotFound, {}};
    guint64 newest = 0;
    for (GList* entry = items; entry; entry = entry->next) {
        SecretItem* item = SECRET_ITEM(entry->data);
        SecretValue* value = secret_item_get_secret(item);
        if (!value)
            continue;
        const guint64 modified = secret_item_get_modified(item);
        if (result.status != SecretStore::Status::Ok || modified > newest) {
            gsize length = 0;
            const gchar* bytes = secret_value_get(value, &length);
            result = {SecretStore::Status::Ok, QByteArray(bytes, qsizetype(length))};
            newest = modified;
        }
        secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    if (result.status == SecretStore::Status::Unavailable)
        qCWarning(logSecretService, "Secret service: the item for \"%s\" is in a locked keyring", qPrintable(service));
    return result;
}

SecretStore::Status LibsecretClient::write(const QString& service, const QString& account,
                                            const QByteArray& secret) {
    const QByteArray label = QString(service % QLatin1String(" (") % account % u')').toUtf8();
    SecretValue* value = secret_value_new(secret.constData(), secret.size(), "application/octet-stream");
    GError* error = nullptr;
    const gboolean stored = secret_password_store_binary_sync(
        genericPasswordSchema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, nullptr, &error, "service",
        service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    secret_value_unref(value);
    if (!stored || error)
        return unavailable("writing", service, error);
    return SecretStore::Status::Ok;
}

SecretStore::Status LibsecretClient::remove(const QString& service, const QString& account) {
    GError* error = nullptr;
    const gboolean removed = secret_password_clear_sync(genericPasswordSchema(), nullptr, &error, "service",
                                                        service.toUtf8().constData(), "account",
                                                        account.toUtf8().constData(), nullptr);
    if (error)
        return unavailable("removing", service, error);
    return removed ? SecretStore::Status::Ok : SecretStore::Status::NotFound;
}

}  // namespace kelto

extern "C" Q_DECL_EXPORT kelto::SecretServiceClient* keltoMakeSecretServiceClient() {
    return new kelto::LibsecretClient;
}
