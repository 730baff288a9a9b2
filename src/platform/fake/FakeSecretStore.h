#pragma once

#include "platform/SecretStore.h"

#include <QHash>
#include <QPair>

#include <mutex>

namespace kelto {

// Secrets in memory; can play a missing secret service. Thread-safe.
class FakeSecretStore : public SecretStore {
public:
    ReadResult read(const QString& service, const QString& account) override;
    ReadResult readAnyAccount(const QString& service) override;
    Status write(const QString& service, const QString& account, const QByteArray& secret) override;
    Status remove(const QString& service, const QString& account) override;

    void setAvailable(bool available);
    int itemCount() const;
    // How often an item was asked for (read or readAnyAccount).
    int readCount() const;

private:
    mutable std::mutex m_mutex;
    bool m_available = true;
    QHash<QPair<QString, QString>, QByteArray> m_items;
    QHash<QPair<QString, QString>, quint64> m_written;  // when each item was last written
    quint64 m_writes = 0;
    int m_reads = 0;
};

}  // namespace kelto
