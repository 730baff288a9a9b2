#pragma once

#include <Qt>
#include <QString>

#include <optional>

namespace kelto {

// Keys and key combinations as the desktop writes them: the modifiers by
// their names in the interface language, in the fixed order Ctrl, Alt,
// Shift, Super, each followed by "+", then the key ("Ctrl+Alt+K"; in
// German "Strg+Alt+K"). Every place that shows a combination writes it
// with these.
namespace KeyNames {

// "Ctrl", "Alt", "Shift" or "Super"; the Meta modifier is the Super key.
QString modifier(Qt::KeyboardModifier modifier);
// The modifiers held in `modifiers` joined by "+" ("Alt+Shift"). Other
// flags (the keypad's) name nothing.
QString held(Qt::KeyboardModifiers modifiers);
// The modifiers held in `modifiers`, then `key` ("Ctrl+Alt+K").
QString combination(Qt::KeyboardModifiers modifiers, const QString& key);
// The word for a key written as a word rather than as its character:
// return, tab, backspace, escape and the space bar. None for other keys.
std::optional<QString> word(Qt::Key key);

}  // namespace KeyNames
}  // namespace kelto
