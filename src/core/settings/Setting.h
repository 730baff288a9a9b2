#pragma once

#include "core/Defaults.h"
#include "core/KeyNotifier.h"
#include "core/SettingCodec.h"
#include "core/settings/RawDefaults.h"

#include <QLatin1StringView>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

namespace kelto {

// Whether resetting all settings removes a key, so it reads its default again.
enum class OnReset { Keep, Restore };

// Whether a key's default is registered with the store at every launch, so
// that every reader (a view bound to the key, a script that prints it) sees
// it; otherwise only the typed reader falls back to it.
enum class Registered { No, Yes };

// The inclusive range a number setting may take; a stored value outside it
// is read as the nearest end.
struct SettingRange {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    double clamped(double value) const { return std::clamp(value, low, high); }
};

// What every declared key has, whatever its type: its name, whether a reset
// restores it, and the default it registers with the store (if any).
class SettingKey {
public:
    QString name() const { return QString::fromLatin1(m_name); }
    OnReset onReset() const { return m_reset; }
    // The value registered at launch; invalid for a key that registers none.
    QVariant registeredValue() const;
    // The key of the value that belongs to one account: the name, then "."
    // and the account's fingerprint; the plain name while none is known.
    QString scopedName(const std::optional<QString>& scope) const {
        return scope ? QString(name() + u'.' + *scope) : name();
    }

    // Whether the user's file holds a value (registered defaults do not count).
    bool isStored(const Defaults& defaults) const { return RawDefaults(defaults).storedValue(name()).isValid(); }
    // Whether any domain holds a value: the command line, the file or the
    // registration.
    bool isSet(const Defaults& defaults) const { return RawDefaults(defaults).contains(name()); }
    // Removes the stored value; the key reads its default again.
    void remove(Defaults& defaults) const { RawDefaults(defaults).remove(name()); }

    // Calls `onChange()` on `receiver`'s thread whenever the key is set or
    // removed, until `receiver` or the store goes. It listens to the key's
    // own signal, so no receiver compares the keys of other changes.
    template <class Receiver, class Functor>
    QMetaObject::Connection watch(const Defaults& defaults, const Receiver* receiver, Functor onChange) const {
        return QObject::connect(&RawDefaults(defaults).notifier(name()), &KeyNotifier::changed, receiver, onChange);
    }

    // The value stored in the file as it stands, in whatever form; invalid
    // when none is stored.
    QVariant storedForm(const Defaults& defaults) const { return RawDefaults(defaults).storedValue(name()); }
    // Moves an unscoped value to the account `scope`, unless that account
    // already holds one: values kept before the account was known.
    void moveToScope(Defaults& defaults, const QString& scope) const;

protected:
    enum class Kind { Bool, Integer, Number, Text, Other };

    // A registered key reads what the store's readers give (the registration
    // supplies its default); any other key reads its default while unset.
    bool readsFallback(const Defaults& defaults) const {
        return m_registered == Registered::No && !RawDefaults(defaults).contains(name());
    }

    constexpr SettingKey(const char* name, OnReset reset, Registered registered, Kind kind)
        : m_name(name), m_reset(reset), m_registered(registered), m_kind(kind) {}

    const char* m_name;
    OnReset m_reset;
    Registered m_registered;
    Kind m_kind;
    // The default of the kind above (only that one is meaningful).
    bool m_bool = false;
    qint64 m_integer = 0;
    double m_number = 0;
    const char* m_text = "";
};

// A key with its type and default. The readers keep the conversions of the
// store's own readers (Defaults::boolean, integer, number, string), so a
// stored "YES" still reads as true; a key whose default is not registered
// reads its default while nothing is stored under it.
template <class T>
class Setting;

template <>
class Setting<bool> : public SettingKey {
public:
    constexpr Setting(const char* name, bool fallback, OnReset reset, Registered registered)
        : SettingKey(name, reset, registered, Kind::Bool) {
        m_bool = fallback;
    }

    bool value(const Defaults& defaults) const {
        return readsFallback(defaults) ? m_bool : RawDefaults(defaults).boolean(name());
    }
    void set(Defaults& defaults, bool value) const { RawDefaults(defaults).set(name(), value); }
    bool fallback() const { return m_bool; }
};

template <>
class Setting<qint64> : public SettingKey {
public:
    constexpr Setting(const char* name, qint64 fallback, OnReset reset, Registered registered,
                      SettingRange range = {})
        : SettingKey(name, reset, registered, Kind::Integer), m_range(range) {
        m_integer = fallback;
    }

    qint64 value(const Defaults& defaults) const {
        const qint64 found = readsFallback(defaults) ? m_integer : RawDefaults(defaults).integer(name());
        return qint64(m_range.clamped(double(found)));
    }
    void set(Defaults& defaults, qint64 value) const { RawDefaults(defaults).set(name(), value); }
    qint64 fallback() const { return m_integer; }
    SettingRange range() const { return m_range; }

private:
    SettingRange m_range;
};

template <>
class Setting<double> : public SettingKey {
public:
    constexpr Setting(const char* name, double fallback, OnReset reset, Registered registered,
                      SettingRange range = {})
        : SettingKey(name, reset, registered, Kind::Number), m_range(range) {
        m_number = fallback;
    }

    double value(const Defaults& defaults) const {
        return m_range.clamped(readsFallback(defaults) ? m_number : RawDefaults(defaults).number(name()));
    }
    void set(Defaults& defaults, double value) const { RawDefaults(defaults).set(name(), value); }
    double fallback() const { return m_number; }
    SettingRange range() const { return m_range; }

private:
    SettingRange m_range;
};

// Text, and the raw texts of enumeration settings.
template <>
class Setting<QString> : public SettingKey {
public:
    constexpr Setting(const char* name, const char* fallback, OnReset reset, Registered registered)
        : SettingKey(name, reset, registered, Kind::Text) {
        m_text = fallback;
    }

    QString value(const Defaults& defaults) const {
        return readsFallback(defaults) ? fallback() : found(defaults).value_or(QString());
    }
    // The text the store holds, stored or registered; none when it holds none.
    std::optional<QString> found(const Defaults& defaults) const { return RawDefaults(defaults).string(name()); }
    void set(Defaults& defaults, const QString& value) const { RawDefaults(defaults).set(name(), value); }
    QString fallback() const { return QString::fromLatin1(m_text); }
};

// A value kept in the store in the form its SettingCodec gives, read back
// only in that form: none stored, or a stored value of another form, reads
// as none, so the reader decides what that means. The value of one account
// lives under scopedName(scope).
template <class T>
class CodedSetting : public SettingKey {
public:
    constexpr CodedSetting(const char* name, OnReset reset)
        : SettingKey(name, reset, Registered::No, Kind::Other) {}

    std::optional<T> value(const Defaults& defaults, const std::optional<QString>& scope = std::nullopt) const {
        return SettingCodec<T>::decode(RawDefaults(defaults).value(scopedName(scope)));
    }
    // The value of the file alone (not the command line's).
    std::optional<T> stored(const Defaults& defaults) const {
        return SettingCodec<T>::decode(RawDefaults(defaults).storedValue(name()));
    }
    void set(Defaults& defaults, const T& value, const std::optional<QString>& scope = std::nullopt) const {
        RawDefaults(defaults).set(scopedName(scope), SettingCodec<T>::encode(value));
    }
    void remove(Defaults& defaults, const std::optional<QString>& scope = std::nullopt) const {
        RawDefaults(defaults).remove(scopedName(scope));
    }
};

// A structured value (a list of texts, a dictionary, bytes, a document).
template <class T>
class Setting : public CodedSetting<T> {
public:
    using CodedSetting<T>::CodedSetting;
};

// Moves the value under the key `from` to the key `to` unless `to` already
// holds one (for the moves of SettingKey and SettingFamily).
inline void moveSettingValue(Defaults& defaults, const QString& from, const QString& to) {
    const RawDefaults raw(defaults);
    if (raw.contains(to) || !raw.contains(from))
        return;
    if (raw.set(to, raw.value(from)))
        raw.remove(from);
}

inline void SettingKey::moveToScope(Defaults& defaults, const QString& scope) const {
    moveSettingValue(defaults, name(), scopedName(scope));
}

inline QVariant SettingKey::registeredValue() const {
    if (m_registered == Registered::No)
        return {};
    switch (m_kind) {
    case Kind::Bool: return m_bool;
    case Kind::Integer: return m_integer;
    case Kind::Number: return m_number;
    case Kind::Text: return QString::fromLatin1(m_text);
    case Kind::Other: break;
    }
    return {};
}

// Calls `onChange()` whenever one of `keys` changes.
template <class Receiver, class Functor>
void watchSettings(const Defaults& defaults, const Receiver* receiver, std::initializer_list<const SettingKey*> keys,
                   Functor onChange) {
    for (const SettingKey* key : keys)
        key->watch(defaults, receiver, onChange);
}

// A family of keys under a common prefix, one per member (the side places,
// the agents): "notchSlot." + "openLeft". The members listed are the ones a
// reset restores (for a family that restores); those among
// `registeredMembers` register `registered` as their default. What every
// family has, whatever its members' type; SettingFamily<T> reads and writes
// the values.
class SettingFamilyKey {
public:
    constexpr SettingFamilyKey(const char* prefix, OnReset reset, std::span<const char* const> members = {},
                               std::span<const char* const> registeredMembers = {}, bool registered = false)
        : m_prefix(prefix), m_reset(reset), m_members(members), m_registeredMembers(registeredMembers),
          m_registered(registered) {}

    QString key(const QString& member) const { return QString(QLatin1StringView(m_prefix) + member); }
    OnReset onReset() const { return m_reset; }
    std::span<const char* const> members() const { return m_members; }
    std::span<const char* const> registeredMembers() const { return m_registeredMembers; }
    bool registered() const { return m_registered; }

    bool contains(const Defaults& defaults, const QString& member) const {
        return RawDefaults(defaults).contains(key(member));
    }
    void remove(Defaults& defaults, const QString& member) const { RawDefaults(defaults).remove(key(member)); }
    // The value of `member` in whatever form the store holds it, to be kept
    // as it stands and put back with restoreForm(); invalid when none.
    QVariant form(const Defaults& defaults, const QString& member) const {
        return RawDefaults(defaults).value(key(member));
    }
    void restoreForm(Defaults& defaults, const QString& member, const QVariant& form) const {
        RawDefaults(defaults).set(key(member), form);
    }
    // The value the file holds for `member`, in whatever form; invalid when
    // none is stored.
    QVariant storedForm(const Defaults& defaults, const QString& member) const {
        return RawDefaults(defaults).storedValue(key(member));
    }
    // Moves the value of `from` to `to` unless `to` already holds one.
    void move(Defaults& defaults, const QString& from, const QString& to) const {
        moveSettingValue(defaults, key(from), key(to));
    }

    // The member `changedKey` names, if it belongs to the family.
    std::optional<QString> memberOf(QStringView changedKey) const {
        const QLatin1StringView prefix(m_prefix);
        if (!changedKey.startsWith(prefix))
            return std::nullopt;
        return changedKey.mid(prefix.size()).toString();
    }

    // Calls `onChange()` whenever the key of `member` changes.
    template <class Receiver, class Functor>
    QMetaObject::Connection watch(const Defaults& defaults, const QString& member, const Receiver* receiver,
                                  Functor onChange) const {
        return QObject::connect(&RawDefaults(defaults).notifier(key(member)), &KeyNotifier::changed, receiver,
                                onChange);
    }

    // Calls `onChange(member)` whenever a key of the family changes.
    template <class Receiver, class Functor>
    QMetaObject::Connection watch(const Defaults& defaults, const Receiver* receiver, Functor onChange) const {
        return QObject::connect(&defaults, &Defaults::changed, receiver,
                                [family = *this, onChange](const QString& key) {
                                    if (const std::optional<QString> member = family.memberOf(key))
                                        onChange(*member);
                                });
    }

private:
    const char* m_prefix;
    OnReset m_reset;
    std::span<const char* const> m_members;
    std::span<const char* const> m_registeredMembers;
    bool m_registered;
};

// A family whose members hold values of one type, kept in the form the
// type's SettingCodec gives and read back only in that form: none stored,
// or a stored value of another form, reads as none.
template <class T>
class SettingFamily : public SettingFamilyKey {
public:
    using SettingFamilyKey::SettingFamilyKey;

    std::optional<T> value(const Defaults& defaults, const QString& member) const {
        return SettingCodec<T>::decode(RawDefaults(defaults).value(key(member)));
    }
    void set(Defaults& defaults, const QString& member, const T& value) const {
        RawDefaults(defaults).set(key(member), SettingCodec<T>::encode(value));
    }
};

// Switches, read like Setting<bool>: a stored "YES" reads as true, and a
// member without a value reads the family's registered default, else false.
template <>
class SettingFamily<bool> : public SettingFamilyKey {
public:
    using SettingFamilyKey::SettingFamilyKey;

    bool value(const Defaults& defaults, const QString& member) const {
        return RawDefaults(defaults).boolean(key(member));
    }
    void set(Defaults& defaults, const QString& member, bool value) const {
        RawDefaults(defaults).set(key(member), value);
    }
};

// Texts, read like Setting<QString> (a stored number reads as its text);
// none when the store holds nothing for the member.
template <>
class SettingFamily<QString> : public SettingFamilyKey {
public:
    using SettingFamilyKey::SettingFamilyKey;

    std::optional<QString> value(const Defaults& defaults, const QString& member) const {
        return RawDefaults(defaults).string(key(member));
    }
    void set(Defaults& defaults, const QString& member, const QString& value) const {
        RawDefaults(defaults).set(key(member), value);
    }
};

}  // namespace kelto
