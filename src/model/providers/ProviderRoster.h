#pragma once

#include "model/providers/ProviderKind.h"

#include <QList>

namespace kelto {

class Defaults;

// Which providers the user has put into the notch, in display order, and
// which of them is shown first. Stored under "notchPrimaryProvider" (the
// primary's raw value) and "notchEnabledProviders" (the enabled raw values).
struct ProviderRoster {
    ProviderKind primary = ProviderKind::claude();
    // No repeats, in the order of ProviderKind::allCases() once changed by
    // set(); `primary` is a member unless the list is empty.
    QList<ProviderKind> enabled;

    // Claude as primary, nothing enabled.
    static ProviderRoster defaultRoster();

    // The stored roster; unknown providers are dropped, and anything
    // unreadable or empty gives the default roster.
    static ProviderRoster load(const Defaults& defaults);
    // Writes both keys.
    void save(Defaults& defaults) const;

    // Adds or removes one provider. The first provider enabled becomes
    // primary; removing the primary makes the first remaining one primary.
    void set(const ProviderKind& kind, bool isEnabled);

    // The enabled providers other than the primary, in order.
    QList<ProviderKind> secondary() const;

    bool operator==(const ProviderRoster&) const = default;
};

}  // namespace kelto
