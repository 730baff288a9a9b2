#pragma once

#include "platform/SecretStore.h"

namespace kelto {

// Generic passwords in the Secret Service (GNOME Keyring, KWallet, KeePassXC
// …) through libsecret, as items of the schema "app.kelto.mac.GenericPassword"
// with the attributes "service" and "account", in the default collection.
// libsecret finds the session bus from the environment when it is first used.
class LinuxSecretStore : public SecretStore {
public:
    ReadResult read(const QString& service, const QString& account) override;
    ReadResult readAnyAccount(const QString& service) override;
    Status write(const QString& service, const QString& account, const QByteArray& secret) override;
    Status remove(const QString& service, const QString& account) override;
};

}  // namespace kelto
