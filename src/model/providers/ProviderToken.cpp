/*
 * Reads, stores and deletes provider tokens as items under one shared service name, with the
 * provider's id as account, so the same id must be passed each time to reach the same item.
 */
#include "model/providers/ProviderToken.h"

#include "platform/SecretStore.h"

#include <QStringDecoder>

namespace kelto::ProviderToken {

namespace {

QString serviceName() {
    return QString::fromLatin1(service);
}

}  // namespace

std::optional<QString> read(SecretStore& secrets, const QString& id) {
    const SecretStore::ReadResult result = secrets.read(serviceName(), id);
    if (result.status != SecretStore::Status::Ok)
        return std::nullopt;
    // A leading byte order mark is part of the token, not a marker to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // decode() converts only when its result becomes a QString; the explicit type makes that
    // happen before hasError() is asked.
    const QString token = decoder.decode(result.secret);
    if (decoder.hasError())
        return std::nullopt;
    return token;
}

bool store(SecretStore& secrets, const QString& token, const QString& id) {
    return secrets.write(serviceName(), id, token.toUtf8()) == SecretStore::Status::Ok;
}

void remove(SecretStore& secrets, const QString& id) {
    secrets.remove(serviceName(), id);
}

}  // namespace kelto::ProviderToken
