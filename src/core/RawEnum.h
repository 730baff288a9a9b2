#pragma once

#include <QList>
#include <QStringView>

#include <optional>

namespace kelto {

// Enumerations stored by their raw text specialise these for their type:
// every case, in the order the settings offer them, and the case a raw text
// names exactly (none for any other text).
template <typename T>
QList<T> allCases();
template <typename T>
std::optional<T> fromRaw(QStringView raw);

}  // namespace kelto
