/*
 * Hands each secret operation to a client made by a separately loaded module. Every operation goes
 * through client(), which tries the module at the first call and keeps the outcome; without a
 * client the operation answers Unavailable.
 */
#include "platform/linux/LinuxSecretStore.h"

#include "platform/linux/LinuxModules.h"

namespace kelto {

LinuxSecretStore::LinuxSecretStore() = default;

LinuxSecretStore::~LinuxSecretStore() = default;

SecretServiceClient* LinuxSecretStore::client() {
    // Threads that arrive during the first call wait for it to end, so they all see the same
    // client. When the module offers no maker, the pointer stays null and later calls do not try
    // again.
    std::call_once(m_made, [this] {
        if (const auto make = LinuxModules::entry<MakeSecretServiceClient>(u"secrets", makeSecretServiceClientSymbol))
            m_client.reset(make());
    });
    return m_client.get();
}

SecretStore::ReadResult LinuxSecretStore::read(const QString& service, const QString& account) {
    SecretServiceClient* client = this->client();
    return client ? client->read(service, account) : ReadResult{Status::Unavailable, {}};
}

SecretStore::ReadResult LinuxSecretStore::readAnyAccount(const QString& service) {
    SecretServiceClient* client = this->client();
    return client ? client->readAnyAccount(service) : ReadResult{Status::Unavailable, {}};
}

SecretStore::Status LinuxSecretStore::write(const QString& service, const QString& account,
                                            const QByteArray& secret) {
    SecretServiceClient* client = this->client();
    return client ? client->write(service, account, secret) : Status::Unavailable;
}

SecretStore::Status LinuxSecretStore::remove(const QString& service, const QString& account) {
    SecretServiceClient* client = this->client();
    return client ? client->remove(service, account) : Status::Unavailable;
}

}  // namespace kelto
