/*
 * Translates keys and modifiers between Mac, Qt and X11 numbering through two constant tables. Key
 * lookups search the key table by whichever column the caller has and return another column of the
 * same row, or none when no row matches. Modifier conversions walk the second table and collect
 * the counterpart of each bit that is set, dropping bits without a row. Nothing here changes after
 * start-up, so calls may come in any order.
 */
#include "platform/MacKeyCodes.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>

namespace kelto::MacKeyCodes {

namespace {

// No Mac code, Qt key or keysym occurs twice, so each column can serve as the search key and the
// order of rows does not affect a result. A duplicate added later would be hidden behind the first
// row that matches.
constexpr std::array kEntries = std::to_array<Entry>({
    // Letters, in the order of their Mac key codes.
    {0, Qt::Key_A, XK_a},   {1, Qt::Key_S, XK_s},   {2, Qt::Key_D, XK_d},   {3, Qt::Key_F, XK_f},
    {4, Qt::Key_H, XK_h},   {5, Qt::Key_G, XK_g},   {6, Qt::Key_Z, XK_z},   {7, Qt::Key_X, XK_x},
    {8, Qt::Key_C, XK_c},   {9, Qt::Key_V, XK_v},   {11, Qt::Key_B, XK_b},  {12, Qt::Key_Q, XK_q},
    {13, Qt::Key_W, XK_w},  {14, Qt::Key_E, XK_e},  {15, Qt::Key_R, XK_r},  {16, Qt::Key_Y, XK_y},
    {17, Qt::Key_T, XK_t},  {31, Qt::Key_O, XK_o},  {32, Qt::Key_U, XK_u},  {34, Qt::Key_I, XK_i},
    {35, Qt::Key_P, XK_p},  {37, Qt::Key_L, XK_l},  {38, Qt::Key_J, XK_j},  {40, Qt::Key_K, XK_k},
    {45, Qt::Key_N, XK_n},  {46, Qt::Key_M, XK_m},
    // Digits of the main block.
    {18, Qt::Key_1, XK_1},  {19, Qt::Key_2, XK_2},  {20, Qt::Key_3, XK_3},  {21, Qt::Key_4, XK_4},
    {22, Qt::Key_6, XK_6},  {23, Qt::Key_5, XK_5},  {25, Qt::Key_9, XK_9},  {26, Qt::Key_7, XK_7},
    {28, Qt::Key_8, XK_8},  {29, Qt::Key_0, XK_0},
    // Punctuation of the US layout.
    {24, Qt::Key_Equal, XK_equal},
    {27, Qt::Key_Minus, XK_minus},
    {30, Qt::Key_BracketRight, XK_bracketright},
    {33, Qt::Key_BracketLeft, XK_bracketleft},
    {39, Qt::Key_Apostrophe, XK_apostrophe},
    {41, Qt::Key_Semicolon, XK_semicolon},
    {42, Qt::Key_Backslash, XK_backslash},
    {43, Qt::Key_Comma, XK_comma},
    {44, Qt::Key_Slash, XK_slash},
    {47, Qt::Key_Period, XK_period},
    {50, Qt::Key_QuoteLeft, XK_grave},
    // Keys without a printable character.
    {Return, Qt::Key_Return, XK_Return},
    {Tab, Qt::Key_Tab, XK_Tab},
    {Space, Qt::Key_Space, XK_space},
    {Delete, Qt::Key_Backspace, XK_BackSpace},
    {Escape, Qt::Key_Escape, XK_Escape},
    {LeftArrow, Qt::Key_Left, XK_Left},
    {RightArrow, Qt::Key_Right, XK_Right},
    {DownArrow, Qt::Key_Down, XK_Down},
    {UpArrow, Qt::Key_Up, XK_Up},
    // Function keys: the Mac codes follow no order.
    {122, Qt::Key_F1, XK_F1},   {120, Qt::Key_F2, XK_F2},   {99, Qt::Key_F3, XK_F3},
    {118, Qt::Key_F4, XK_F4},   {96, Qt::Key_F5, XK_F5},    {97, Qt::Key_F6, XK_F6},
    {98, Qt::Key_F7, XK_F7},    {100, Qt::Key_F8, XK_F8},   {101, Qt::Key_F9, XK_F9},
    {109, Qt::Key_F10, XK_F10}, {103, Qt::Key_F11, XK_F11}, {111, Qt::Key_F12, XK_F12},
    {105, Qt::Key_F13, XK_F13}, {107, Qt::Key_F14, XK_F14}, {113, Qt::Key_F15, XK_F15},
    {106, Qt::Key_F16, XK_F16}, {64, Qt::Key_F17, XK_F17},  {79, Qt::Key_F18, XK_F18},
    {80, Qt::Key_F19, XK_F19},  {90, Qt::Key_F20, XK_F20},
});

template <typename Predicate>
const Entry* findEntry(Predicate matches) {
    // A linear search over the table; the pointer returned refers to static storage and stays
    // valid for the whole run.
    const auto found = std::find_if(kEntries.begin(), kEntries.end(), matches);
    return found == kEntries.end() ? nullptr : &*found;
}

const Entry* entryForMacKeyCode(quint32 macKeyCode) {
    return findEntry([macKeyCode](const Entry& entry) { return entry.macKeyCode == macKeyCode; });
}

// One modifier in the three systems. `flag` and `xMask` must each be a single bit, because the
// conversions take any overlap as a match.
struct ModifierPair {
    quint64 flag;
    quint16 xMask;
    Qt::KeyboardModifier qtModifier;
};

constexpr std::array kModifiers = std::to_array<ModifierPair>({
    {ShiftFlag, XShiftMask, Qt::ShiftModifier},
    {ControlFlag, XControlMask, Qt::ControlModifier},
    {OptionFlag, XMod1Mask, Qt::AltModifier},
    {CommandFlag, XMod4Mask, Qt::MetaModifier},
});

}  // namespace

std::span<const Entry> entries() { return kEntries; }

// None makes HotKeyCombo::display() fall back to the text stored with the combination.
std::optional<Qt::Key> qtKey(quint32 macKeyCode) {
    const Entry* entry = entryForMacKeyCode(macKeyCode);
    return entry ? std::optional(entry->qtKey) : std::nullopt;
}

std::optional<quint32> keysym(quint32 macKeyCode) {
    const Entry* entry = entryForMacKeyCode(macKeyCode);
    return entry ? std::optional(entry->keysym) : std::nullopt;
}

// Absence needs its own value, since 0 is the Mac code of the A key. Keys outside the table, such
// as the keypad's Qt::Key_Enter, give none.
std::optional<quint32> fromQtKey(int key) {
    const Entry* entry = findEntry([key](const Entry& candidate) { return candidate.qtKey == key; });
    return entry ? std::optional(entry->macKeyCode) : std::nullopt;
}

std::optional<quint32> fromKeysym(quint32 keysym) {
    // Only letters are folded: XK_Q (0x51) becomes XK_q (0x71) and finds code 12. A shifted symbol
    // such as XK_exclam has no row and gives none.
    if (keysym >= XK_A && keysym <= XK_Z)
        keysym += XK_a - XK_A;
    const Entry* entry = findEntry([keysym](const Entry& candidate) { return candidate.keysym == keysym; });
    return entry ? std::optional(entry->macKeyCode) : std::nullopt;
}

std::optional<QChar> unmodifiedCharacter(quint32 macKeyCode) {
    // Space is shut out by the lower bound, and return, arrows and F-keys by the upper one, as
    // their keysyms lie far above ASCII. Code 12 gives a lower-case 'q'.
    const Entry* entry = entryForMacKeyCode(macKeyCode);
    // Keysyms of printable ASCII characters are their character codes.
    if (!entry || entry->keysym <= XK_space || entry->keysym > XK_asciitilde)
        return std::nullopt;
    return QChar(char16_t(entry->keysym));
}

quint16 xModifiers(quint64 flags) {
    quint16 mask = 0;
    // Command and Shift together, 0x120000, become 0x40 | 0x01 = 0x41.
    for (const ModifierPair& pair : kModifiers)
        if (flags & pair.flag)
            mask |= pair.xMask;
    return mask;
}

quint64 fromXModifiers(quint16 mask) {
    quint64 flags = 0;
    // Lock bits in an X event's state, such as Caps Lock (0x02), match no row, so a combination
    // compares equal whether or not they are on.
    for (const ModifierPair& pair : kModifiers)
        if (mask & pair.xMask)
            flags |= pair.flag;
    return flags;
}

Qt::KeyboardModifiers qtModifiers(quint64 flags) {
    Qt::KeyboardModifiers modifiers;
    // Starts from no modifiers, so flags without any known bit give Qt::NoModifier.
    for (const ModifierPair& pair : kModifiers)
        if (flags & pair.flag)
            modifiers |= pair.qtModifier;
    return modifiers;
}

quint64 fromQtModifiers(Qt::KeyboardModifiers modifiers) {
    quint64 flags = 0;
    // Qt's keypad modifier has no row and is lost here.
    for (const ModifierPair& pair : kModifiers)
        if (modifiers.testFlag(pair.qtModifier))
            flags |= pair.flag;
    return flags;
}

}  // namespace kelto::MacKeyCodes
