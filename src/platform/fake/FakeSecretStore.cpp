/*
 * Keeps secrets in one hash and the number of each item's last write in another, both under the
 * same service and account key. Each method holds the mutex throughout, and as it is not
 * recursive, none of them may call another.
 */
#include "platform/fake/FakeSecretStore.h"

#include <optional>

namespace kelto {

SecretStore::ReadResult FakeSecretStore::read(const QString& service, const QString& account) {
    std::lock_guard lock(m_mutex);
    // Counted before the availability check, so reads that fail count too.
    ++m_reads;
    if (!m_available)
        return {Status::Unavailable, {}};
    const auto item = m_items.constFind({service, account});
    if (item == m_items.cend())
        return {Status::NotFound, {}};
    return {Status::Ok, *item};
}

SecretStore::ReadResult FakeSecretStore::readAnyAccount(const QString& service) {
    std::lock_guard lock(m_mutex);
    ++m_reads;
    if (!m_available)
        return {Status::Unavailable, {}};
    std::optional<QPair<QString, QString>> newest;
    for (auto item = m_items.cbegin(); item != m_items.cend(); ++item) {
        // The hash has no useful order, so write numbers decide. If account a is written first, b
        // second and a again third, a wins with 3 over 2.
        if (item.key().first == service && (!newest || m_written.value(item.key()) > m_written.value(*newest)))
            newest = item.key();
    }
    if (!newest)
        return {Status::NotFound, {}};
    return {Status::Ok, m_items.value(*newest)};
}

SecretStore::Status FakeSecretStore::write(const QString& service, const QString& account,
                                           const QByteArray& secret) {
    std::lock_guard lock(m_mutex);
    if (!m_available)
        return Status::Unavailable;
    m_items.insert({service, account}, secret);
    m_written.insert({service, account}, ++m_writes);
    return Status::Ok;
}

SecretStore::Status FakeSecretStore::remove(const QString& service, const QString& account) {
    std::lock_guard lock(m_mutex);
    if (!m_available)
        return Status::Unavailable;
    // Dropped together with the item to keep both hashes in step; m_writes never goes back, so
    // later writes still rank as newer.
    m_written.remove({service, account});
    return m_items.remove({service, account}) ? Status::Ok : Status::NotFound;
}

void FakeSecretStore::setAvailable(bool available) {
    std::lock_guard lock(m_mutex);
    m_available = available;
}

int FakeSecretStore::itemCount() const {
    std::lock_guard lock(m_mutex);
    return int(m_items.size());
}

int FakeSecretStore::readCount() const {
    std::lock_guard lock(m_mutex);
    return m_reads;
}

}  // namespace kelto
