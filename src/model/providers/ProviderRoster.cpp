/*
 * Turns the two stored settings into a roster and back, and edits the enabled list in memory.
 * load() keeps a stored name only if it is built in or the registry has a definition for it at
 * that moment. set() changes just the object, so its result lasts only once save() is called.
 */
#include "model/providers/ProviderRoster.h"

#include "core/Defaults.h"
#include "core/settings/ProviderSettings.h"
#include "model/providers/ProviderRegistry.h"

#include <QStringList>

namespace kelto {

namespace {


bool isKnownProvider(const QString& raw) {
    return ProviderKind::isBuiltIn(raw) || ProviderRegistry::definition(raw).has_value();
}

}  // namespace

ProviderRoster ProviderRoster::defaultRoster() {
    return ProviderRoster{};
}

ProviderRoster ProviderRoster::load(const Defaults& defaults) {
    const std::optional<QStringList> stored = ProviderSettings::enabled.value(defaults);
    if (!stored)
        return defaultRoster();
    // Repeats stay as stored; the next set() removes them.
    QList<ProviderKind> kept;
    for (const QString& raw : *stored) {
        if (isKnownProvider(raw))
            kept.append(ProviderKind(raw));
    }
    if (kept.isEmpty())
        return defaultRoster();
    std::optional<ProviderKind> primary;
    if (const std::optional<QString> storedPrimary = ProviderSettings::primary.found(defaults))
        primary = ProviderKind::fromRaw(*storedPrimary);
    // A primary that is absent or was dropped above gives way to the first kept entry: enabled [a,
    // b] with primary c yields a.
    if (!primary || !kept.contains(*primary))
        primary = kept.first();
    return ProviderRoster{*primary, kept};
}

void ProviderRoster::save(Defaults& defaults) const {
    QStringList raws;
    for (const ProviderKind& kind : enabled)
        raws.append(kind.rawValue());
    ProviderSettings::primary.set(defaults, primary.rawValue());
    ProviderSettings::enabled.set(defaults, raws);
}

void ProviderRoster::set(const ProviderKind& kind, bool isEnabled) {
    if (isEnabled) {
        if (enabled.contains(kind))
            return;
        // Walking allCases() puts the new entry at its place there, not at the end.
        QList<ProviderKind> ordered;
        for (const ProviderKind& candidate : ProviderKind::allCases()) {
            if (candidate == kind || enabled.contains(candidate))
                ordered.append(candidate);
        }
        enabled = ordered;
        // A sole entry becomes primary; with more, the present primary stays if it is listed.
        if (!(enabled.contains(primary) && enabled.size() > 1))
            primary = kind;
        return;
    }
    enabled.removeAll(kind);
    // When the last entry goes, `primary` keeps naming the removed provider.
    if (primary == kind && !enabled.isEmpty())
        primary = enabled.first();
}

QList<ProviderKind> ProviderRoster::secondary() const {
    QList<ProviderKind> others = enabled;
    others.removeAll(primary);
    return others;
}

}  // namespace kelto
