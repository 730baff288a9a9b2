#pragma once

#include "platform/PlatformService.h"

#include <QByteArray>
#include <QString>

namespace kelto {

// Generic passwords kept by the system's secret service, each filed under a
// service name and an account. There is no fallback: without a secret
// service nothing is stored anywhere. Secrets are never logged.
//
// Every call may wait on the secret service (it may even ask the user to
// unlock a keyring), so callers run them on a worker thread, never on the
// main thread. Implementations are safe to call from any thread.
class SecretStore : public PlatformService {
    Q_OBJECT

public:
    enum class Status {
        Ok,           // read, written or removed
        NotFound,     // no item for this service and account
        Unavailable,  // no secret service answered, or it refused
    };

    struct ReadResult {
        Status status = Status::Unavailable;
        QByteArray secret;  // set when status is Ok
    };


    virtual ReadResult read(const QString& service, const QString& account) = 0;
    // The item of `service` under any account, whoever filed it (another
    // program's item, with its own schema): the most recently changed one
    // when there are several. Never asks to unlock a keyring: an item that is
    // only in a locked keyring reads as Unavailable.
    virtual ReadResult readAnyAccount(const QString& service) = 0;
    // Stores `secret`, replacing an item of the same service and account.
    virtual Status write(const QString& service, const QString& account, const QByteArray& secret) = 0;
    virtual Status remove(const QString& service, const QString& account) = 0;
};

}  // namespace kelto
