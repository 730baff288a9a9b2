/*
 * Converts a start section to its stored text and localised label, and reads stored text back by
 * searching the same cases, so both directions share one spelling.
 */
#include "model/shell/StartSection.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<StartSection> allCases<StartSection>() {
    return {StartSection::Automatic, StartSection::Last};
}

QString toRaw(StartSection section) {
    switch (section) {
    case StartSection::Automatic: return QStringLiteral("automatic");
    case StartSection::Last: return QStringLiteral("last");
    }
    return {};
}

template <>
std::optional<StartSection> fromRaw<StartSection>(QStringView raw) {
    // Compares exactly: "last" gives Last, but "Last" matches nothing and gives none.
    for (const StartSection section : allCases<StartSection>())
        if (toRaw(section) == raw)
            return section;
    return std::nullopt;
}

QString label(StartSection section) {
    switch (section) {
    case StartSection::Automatic: return L("Erste Seite");
    case StartSection::Last: return L("Zuletzt geöffnete Seite");
    }
    return {};
}

}  // namespace kelto
