#pragma once

#include "core/Localization.h"
#include "core/Symbols.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>
#include <type_traits>

namespace kelto {

// One case of an enumeration stored by its raw text: the value, the raw text
// that settings files, scripts, notifications and peers hold, and, where the
// enumeration has them, the label shown for the case (its German source text,
// marked with QT_TRID_NOOP so the catalogue update keeps it) and its symbol.
// A retired case is still read from a raw text but no longer offered.
template <typename T>
struct RawCase {
    T value;
    const char* raw;
    const char* label = nullptr;
    std::optional<SymbolName> symbol = std::nullopt;
    bool retired = false;
};

// An enumeration stored by its raw text specialises RawCases once, in its
// header, with every case in the order the settings offer them:
//
//     template <>
//     struct RawCases<SwipeSensitivity> {
//         static constexpr RawCase<SwipeSensitivity> table[] = {
//             {SwipeSensitivity::Low, "low", QT_TRID_NOOP("Niedrig")},
//             ...
//         };
//     };
//
// The table alone gives toRaw(), fromRaw<T>(), allCases<T>(), label() and
// symbol() below.
template <typename T>
struct RawCases;

template <typename T>
concept RawEnumeration = std::is_enum_v<T> && requires { RawCases<T>::table; };

namespace RawEnum {

template <typename T>
consteval bool rawTextsAreDistinct() {
    const auto& table = RawCases<T>::table;
    for (const RawCase<T>& first : table) {
        if (first.raw == nullptr || std::string_view(first.raw).empty())
            return false;
        int same = 0;
        for (const RawCase<T>& second : table)
            same += std::string_view(first.raw) == std::string_view(second.raw) || first.value == second.value;
        if (same != 1)
            return false;
    }
    return true;
}

template <typename T>
consteval bool everyCaseHasALabel() {
    for (const RawCase<T>& entry : RawCases<T>::table)
        if (entry.label == nullptr)
            return false;
    return true;
}

template <typename T>
consteval bool everyCaseHasASymbol() {
    for (const RawCase<T>& entry : RawCases<T>::table)
        if (!entry.symbol)
            return false;
    return true;
}

// The table's entry for `value`; the first entry for a value outside the table.
template <RawEnumeration T>
const RawCase<T>& entryOf(T value) {
    static_assert(rawTextsAreDistinct<T>(), "each case once, each with a raw text of its own");
    for (const RawCase<T>& entry : RawCases<T>::table)
        if (entry.value == value)
            return entry;
    return RawCases<T>::table[0];
}

}  // namespace RawEnum

// The cases the settings offer, in table order (retired cases left out).
template <RawEnumeration T>
QList<T> allCases() {
    QList<T> cases;
    for (const RawCase<T>& entry : RawCases<T>::table)
        if (!entry.retired)
            cases.append(entry.value);
    return cases;
}

// The raw text of `value`; empty for a value that is no case.
template <RawEnumeration T>
QString toRaw(T value) {
    const RawCase<T>& entry = RawEnum::entryOf(value);
    return entry.value == value ? QString::fromLatin1(entry.raw) : QString();
}

// The case, retired ones included, whose raw text is exactly `raw`; none for
// any other text (no folding of case, no trimming).
template <RawEnumeration T>
std::optional<T> fromRaw(QStringView raw) {
    for (const RawCase<T>& entry : RawCases<T>::table)
        if (raw == QLatin1String(entry.raw))
            return entry.value;
    return std::nullopt;
}

// The case's label in the interface language.
template <RawEnumeration T>
    requires(RawEnum::everyCaseHasALabel<T>())
QString label(T value) {
    return L(RawEnum::entryOf(value).label);
}

// The name of the case's symbol.
template <RawEnumeration T>
    requires(RawEnum::everyCaseHasASymbol<T>())
QString symbol(T value) {
    return RawEnum::entryOf(value).symbol->toString();
}

}  // namespace kelto
