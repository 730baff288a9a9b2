#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The page the open card shows first. Stored under "notchStartSection" as
// its raw text; "automatic" by default.
enum class StartSection {
    Automatic,  // "automatic": the first page
    Last,       // "last": the page last shown, kept under "notchLastSection"
};

// The cases in the order the settings offer them.
template <>
QList<StartSection> allCases<StartSection>();
QString toRaw(StartSection section);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<StartSection> fromRaw<StartSection>(QStringView raw);
QString label(StartSection section);

}  // namespace kelto
