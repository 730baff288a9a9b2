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

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<StartSection> {
    static constexpr RawCase<StartSection> table[] = {
        {StartSection::Automatic, "automatic", QT_TRID_NOOP("Erste Seite")},
        {StartSection::Last, "last", QT_TRID_NOOP("Zuletzt geöffnete Seite")},
    };
};

}  // namespace kelto
