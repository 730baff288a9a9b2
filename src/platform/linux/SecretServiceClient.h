#pragma once

#include "platform/SecretStore.h"

namespace kelto {

// The Secret Service's client (libsecret). It lives in a module loaded on
// first use (see LinuxSecretStore), with libsecret and its GLib stack. Any
// thread; each call waits for the service's answer.
class SecretServiceClient {
public:
    virtual ~SecretServiceClient() = default;

    virtual SecretStore::ReadResult read(const QString& service, const QString& account) = 0;
    virtual SecretStore::ReadResult readAnyAccount(const QString& service) = 0;
    virtual SecretStore::Status write(const QString& service, const QString& account, const QByteArray& secret) = 0;
    virtual SecretStore::Status remove(const QString& service, const QString& account) = 0;
};

// The module's entry point.
using MakeSecretServiceClient = SecretServiceClient* (*)();
inline constexpr const char* makeSecretServiceClientSymbol = "keltoMakeSecretServiceClient";

}  // namespace kelto
