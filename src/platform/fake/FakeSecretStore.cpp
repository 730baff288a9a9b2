#include "platform/fake/FakeSecretStore.h"

namespace kelto {

SecretStore::ReadResult FakeSecretStore::read(const QString& service, const QString& account) {
    std::lock_guard lock(m_mutex);
    if (!m_available)
        return {Status::Unavailable, {}};
    const auto item = m_items.constFind({service, account});
    if (item == m_items.cend())
        return {Status::NotFound, {}};
    return {Status::Ok, *item};
}

SecretStore::Status FakeSecretStore::write(const QString& service, const QString& account,
                                           const QByteArray& secret) {
    std::lock_guard lock(m_mutex);
    if (!m_available)
        return Status::Unavailable;
    m_items.insert({service, account}, secret);
    return Status::Ok;
}

SecretStore::Status FakeSecretStore::remove(const QString& service, const QString& account) {
    std::lock_guard lock(m_mutex);
    if (!m_available)
        return Status::Unavailable;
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

}  // namespace kelto
