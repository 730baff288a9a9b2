#pragma once

#include "core/Defaults.h"

#include <type_traits>

namespace kelto {

class KeyNotifier;

// The store's values by key name, for the typed settings (core/settings/Setting.h) and
// the settings tables, which spell each key once, and for tests that write a
// settings file's keys as they stand. Nothing else may use it
// (scripts/check-layers refuses it): code reads and writes a setting through
// its typed declaration.
//
//     RawDefaults(defaults).set(key, value);
//
// Made over a const store it only reads.
template <class Store>
class RawDefaults {
    static_assert(std::is_same_v<std::remove_const_t<Store>, Defaults>);

public:
    explicit RawDefaults(Store& defaults) : m_defaults(defaults) {}

    // The readers and writers of Defaults; their conversions are described there.
    QVariant value(const QString& key) const { return m_defaults.value(key); }
    bool contains(const QString& key) const { return m_defaults.contains(key); }
    QVariant storedValue(const QString& key) const { return m_defaults.storedValue(key); }
    bool boolean(const QString& key) const { return m_defaults.boolean(key); }
    qint64 integer(const QString& key) const { return m_defaults.integer(key); }
    double number(const QString& key) const { return m_defaults.number(key); }
    std::optional<QString> string(const QString& key) const { return m_defaults.string(key); }
    std::optional<QVariantList> array(const QString& key) const { return m_defaults.array(key); }
    std::optional<QStringList> stringArray(const QString& key) const { return m_defaults.stringArray(key); }
    std::optional<QVariantMap> dictionary(const QString& key) const { return m_defaults.dictionary(key); }
    std::optional<QByteArray> data(const QString& key) const { return m_defaults.data(key); }
    const KeyNotifier& notifier(const QString& key) const { return m_defaults.notifier(key); }

    void registerDefaults(const QVariantMap& defaults) const
        requires(!std::is_const_v<Store>)
    {
        m_defaults.registerDefaults(defaults);
    }
    bool set(const QString& key, const QVariant& value) const
        requires(!std::is_const_v<Store>)
    {
        return m_defaults.set(key, value);
    }
    void remove(const QString& key) const
        requires(!std::is_const_v<Store>)
    {
        m_defaults.remove(key);
    }

private:
    Store& m_defaults;
};

}  // namespace kelto
