#pragma once

#include "core/SettingCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

class QKeyEvent;

namespace kelto {

class Defaults;

// The key combination that opens and closes the card from any application.
// Key code and modifier flags are those of the Mac keyboard (see MacKeyCodes),
// so the stored value means the same on every system; `key` is the text shown
// for the key, fixed when the combination was recorded.
struct HotKeyCombo {
    quint32 keyCode = 0;
    quint64 modifiers = 0;
    QString key;

    bool operator==(const HotKeyCombo&) const = default;

    // The combination as the desktop writes it: the modifiers present, then
    // `key` ("Ctrl+Alt+K"). Return, tab, delete, escape and the space bar
    // are named by their words whatever `key` holds.
    QString display() const;
    // The modifier bits of the Carbon hot-key interface (command 0x100,
    // shift 0x200, option 0x800, control 0x1000); other flags are ignored.
    quint32 carbonModifiers() const;

    // One compact JSON object with "keyCode", "modifiers" and "key".
    QByteArray toJson() const;
    // Members in any order; a missing or mistyped member, a negative number
    // or a key code beyond 32 bits makes the whole text unreadable.
    static std::optional<HotKeyCombo> fromJson(QByteArrayView json);

    // The stored combination; none when nothing readable is stored. Data
    // that cannot be read is left as it is.
    static std::optional<HotKeyCombo> load(const Defaults& defaults);
    // Stores `combo`, or removes the stored value when none is given.
    static void save(Defaults& defaults, const std::optional<HotKeyCombo>& combo);

    // The text shown for a key: a symbol for return, tab, delete, escape and
    // the arrows, the localised word for the space bar, otherwise the
    // characters the key types without modifiers in upper case, "?" when it
    // types none.
    static QString name(quint32 keyCode, const QString& charactersIgnoringModifiers);
    // The same for a key press as the recorder receives it.
    static QString name(const QKeyEvent& event);
};

// The combination in the settings: its JSON as data. Data that cannot be
// read is none.
template <>
struct SettingCodec<HotKeyCombo> {
    static QVariant encode(const HotKeyCombo& combo) { return combo.toJson(); }
    static std::optional<HotKeyCombo> decode(const QVariant& stored) {
        const std::optional<QByteArray> data = SettingCodec<QByteArray>::decode(stored);
        return data ? HotKeyCombo::fromJson(*data) : std::nullopt;
    }
};

}  // namespace kelto
