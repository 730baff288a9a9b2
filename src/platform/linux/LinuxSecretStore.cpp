#include "platform/linux/LinuxSecretStore.h"

#include "core/Log.h"

#include <libsecret/secret.h>

namespace kelto {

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
    qCWarning(logPlatform, "Secret service: %s for \"%s\" failed: %s", operation, qPrintable(service),
              error ? error->message : "no answer");
    g_clear_error(&error);
    return SecretStore::Status::Unavailable;
}

}  // namespace

SecretStore::ReadResult LinuxSecretStore::read(const QString& service, const QString& account) {
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(
        genericPasswordSchema(), nullptr, &error, "service", service.toUtf8().constData(), "account",
        account.toUtf8().constData(), nullptr);
    if (error)
        return {unavailable("reading", service, error), {}};
    if (!value)
        return {Status::NotFound, {}};
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    ReadResult result{Status::Ok, QByteArray(bytes, qsizetype(length))};
    secret_value_unref(value);
    return result;
}

SecretStore::Status LinuxSecretStore::write(const QString& service, const QString& account,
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
    return Status::Ok;
}

SecretStore::Status LinuxSecretStore::remove(const QString& service, const QString& account) {
    GError* error = nullptr;
    const gboolean removed = secret_password_clear_sync(genericPasswordSchema(), nullptr, &error, "service",
                                                        service.toUtf8().constData(), "account",
                                                        account.toUtf8().constData(), nullptr);
    if (error)
        return unavailable("removing", service, error);
    return removed ? Status::Ok : Status::NotFound;
}

}  // namespace kelto
