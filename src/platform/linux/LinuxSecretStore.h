#pragma once

#include "platform/SecretStore.h"
#include "platform/linux/SecretServiceClient.h"

#include <memory>
#include <mutex>

namespace kelto {

// Generic passwords in the Secret Service (GNOME Keyring, KWallet, KeePassXC
// …) through libsecret, as items of the schema "app.kelto.mac.GenericPassword"
// with the attributes "service" and "account", in the default collection.
// libsecret finds the session bus from the environment when it is first used.
// libsecret lives in a module loaded at the first call; without the module
// the service is unavailable.
class LinuxSecretStore : public SecretStore {
public:
    LinuxSecretStore();
    ~LinuxSecretStore() override;

    ReadResult read(const QString& service, const QString& account) override;
    ReadResult readAnyAccount(const QString& service) override;
    Status write(const QString& service, const QString& account, const QByteArray& secret) override;
    Status remove(const QString& service, const QString& account) override;

private:
    // The client, made on first use by whichever thread comes first; null
    // when the module cannot be loaded.
    SecretServiceClient* client();

    std::once_flag m_made;
    std::unique_ptr<SecretServiceClient> m_client;
};

}  // namespace kelto
