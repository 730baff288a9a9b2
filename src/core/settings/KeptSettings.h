#pragma once

#include "core/settings/Setting.h"
#include "core/settings/RawDefaults.h"

#include <QList>
#include <QVariant>

#include <utility>

namespace kelto {

// The stored forms of some settings, taken at one moment and put back later
// as they were (a key stored nothing is removed again): what a developer run
// that borrows the user's settings leaves behind.
class KeptSettings {
public:
    void keep(const Defaults& defaults, const SettingKey& key) { keepKey(defaults, key.name()); }
    void keep(const Defaults& defaults, const SettingFamilyKey& family, const QString& member) {
        keepKey(defaults, family.key(member));
    }
    void restore(Defaults& defaults) const {
        for (const auto& [key, stored] : m_kept)
            RawDefaults(defaults).set(key, stored);
    }

private:
    void keepKey(const Defaults& defaults, const QString& key) {
        m_kept.append({key, RawDefaults(defaults).storedValue(key)});
    }

    QList<std::pair<QString, QVariant>> m_kept;
};

}  // namespace kelto
