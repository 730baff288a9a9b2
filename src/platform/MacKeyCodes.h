#pragma once

#include <QChar>
#include <Qt>
#include <QtGlobal>

#include <optional>
#include <span>

namespace kelto {

// The stored form of a key combination keeps the key codes and modifier
// flags of the Mac keyboard, so settings written on either system read the
// same. This table is the one place that relates them to Qt keys and X11
// keysyms. Keys are those of the US layout: letters, digits, F1–F20, the
// arrows, space, return, escape, tab, delete (backspace) and punctuation.
namespace MacKeyCodes {

// Modifier flags as a Mac key event reports them. Any other bit (caps lock,
// numeric pad, function) is not a modifier of a combination and is ignored.
inline constexpr quint64 ShiftFlag = 0x20000;
inline constexpr quint64 ControlFlag = 0x40000;
inline constexpr quint64 OptionFlag = 0x80000;
inline constexpr quint64 CommandFlag = 0x100000;
inline constexpr quint64 ModifierFlags = ShiftFlag | ControlFlag | OptionFlag | CommandFlag;

// Key codes that have a text of their own in a combination's name.
inline constexpr quint32 Return = 36;
inline constexpr quint32 Tab = 48;
inline constexpr quint32 Space = 49;
inline constexpr quint32 Delete = 51;
inline constexpr quint32 Escape = 53;
inline constexpr quint32 LeftArrow = 123;
inline constexpr quint32 RightArrow = 124;
inline constexpr quint32 DownArrow = 125;
inline constexpr quint32 UpArrow = 126;

struct Entry {
    quint32 macKeyCode;
    Qt::Key qtKey;
    quint32 keysym;  // the keysym of the key without modifiers
};

std::span<const Entry> entries();

std::optional<Qt::Key> qtKey(quint32 macKeyCode);
std::optional<quint32> keysym(quint32 macKeyCode);
std::optional<quint32> fromQtKey(int qtKey);
// Upper-case letter keysyms name the same key as their lower-case ones.
std::optional<quint32> fromKeysym(quint32 keysym);

// The character the key types without modifiers on the US layout; none for
// keys that type no printable character (F-keys, arrows, return …).
std::optional<QChar> unmodifiedCharacter(quint32 macKeyCode);

// X11 core modifier masks: command is Super (Mod4), option Alt (Mod1).
inline constexpr quint16 XShiftMask = 0x0001;
inline constexpr quint16 XControlMask = 0x0004;
inline constexpr quint16 XMod1Mask = 0x0008;
inline constexpr quint16 XMod4Mask = 0x0040;

quint16 xModifiers(quint64 flags);
quint64 fromXModifiers(quint16 mask);
// Command is Qt's Meta modifier, which the xcb platform reports for Super.
Qt::KeyboardModifiers qtModifiers(quint64 flags);
quint64 fromQtModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace MacKeyCodes
}  // namespace kelto
