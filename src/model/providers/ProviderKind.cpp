/*
 * Answers questions about a provider from its raw value alone. Each lookup tries the fixed table
 * of built-in providers first, then the registry's loaded definition, and last a fallback made
 * from the raw value or an empty answer. Nothing is kept between calls, so an existing kind
 * changes its answers as soon as the registry is reloaded.
 */
#include "model/providers/ProviderKind.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "model/providers/ProviderRegistry.h"


#include <array>

namespace kelto {

namespace {

struct BuiltInInfo {
    const char* raw;
    const char* monogram;  // not localised
    // Most wanted first; a null pointer fills the unused place and is left out by appBundleIDs().
    std::array<const char*, 2> appIDs;
};

const std::array<BuiltInInfo, 3> builtIns{{
    {"claude", "CL", {"com.anthropic.claudefordesktop", "com.anthropic.claude"}},
    {"codex", "CX", {"com.openai.codex", "com.openai.chat"}},
    {"grok", "GK", {"com.anysphere.sand", nullptr}},
}};

// Expects a built-in raw value, which label() checks first: anything other than "claude" and
// "codex" gets the last label.
QString builtInLabel(QStringView raw) {
    if (raw == QLatin1String("claude"))
        return L("Claude");
    if (raw == QLatin1String("codex"))
        return L("Codex");
    return L("Grok");
}

// The comparison is exact, so "Claude" is not built in. The pointer leads into the constant table
// and stays valid while the program runs.
const BuiltInInfo* builtInInfo(QStringView raw) {
    for (const BuiltInInfo& info : builtIns) {
        if (raw == QLatin1String(info.raw))
            return &info;
    }
    return nullptr;
}

// Cuts before raising the case, so "mein-agent" gives "ME". The result can be longer than two
// characters, as an "ß" becomes "SS".
QString firstTwoUpperCased(const QString& text) {
    return Text::graphemePrefix(text, 2).toUpper();
}

}  // namespace

ProviderKind ProviderKind::claude() {
    return ProviderKind(QStringLiteral("claude"));
}

ProviderKind ProviderKind::codex() {
    return ProviderKind(QStringLiteral("codex"));
}

// Every agent other than Codex maps to Claude, so a new ArchiveAgent value needs a case of its own
// here.
ProviderKind ProviderKind::of(ArchiveAgent agent) { return agent == ArchiveAgent::Codex ? codex() : claude(); }

ProviderKind ProviderKind::grok() {
    return ProviderKind(QStringLiteral("grok"));
}

QList<ProviderKind> ProviderKind::builtIn() {
    return {claude(), codex(), grok()};
}

bool ProviderKind::isBuiltIn(QStringView rawValue) {
    return builtInInfo(rawValue) != nullptr;
}

QList<ProviderKind> ProviderKind::allCases() {
    QList<ProviderKind> kinds = builtIn();
    // No kind appears twice: the registry refuses built-in ids and ids that an earlier file
    // already defined.
    for (const CustomProvider& provider : ProviderRegistry::all())
        kinds.append(ProviderKind(provider.id));
    return kinds;
}

std::optional<ProviderKind> ProviderKind::fromRaw(const QString& rawValue) {
    if (isBuiltIn(rawValue) || ProviderRegistry::definition(rawValue))
        return ProviderKind(rawValue);
    return std::nullopt;
}

QString ProviderKind::label() const {
    if (isBuiltIn(m_rawValue))
        return builtInLabel(m_rawValue);
    // The definition is a copy, so a reload on another thread cannot change it while its name is
    // read.
    if (const std::optional<CustomProvider> provider = ProviderRegistry::definition(m_rawValue))
        return provider->name;
    return m_rawValue;
}

QString ProviderKind::monogram() const {
    if (const BuiltInInfo* info = builtInInfo(m_rawValue))
        return QString::fromLatin1(info->monogram);
    // The document's own monogram is used unchanged; only one derived from the name is cut and
    // upper-cased.
    if (const std::optional<CustomProvider> provider = ProviderRegistry::definition(m_rawValue))
        return provider->monogram ? *provider->monogram : firstTwoUpperCased(provider->name);
    return firstTwoUpperCased(m_rawValue);
}

QStringList ProviderKind::appBundleIDs() const {
    if (const BuiltInInfo* info = builtInInfo(m_rawValue)) {
        QStringList ids;
        for (const char* id : info->appIDs) {
            if (id)
                ids.append(QString::fromLatin1(id));
        }
        return ids;
    }
    const std::optional<CustomProvider> provider = ProviderRegistry::definition(m_rawValue);
    if (provider && provider->app)
        return {*provider->app};
    return {};
}

bool ProviderKind::hasAllowance() const {
    if (isBuiltIn(m_rawValue))
        return true;
    const std::optional<CustomProvider> provider = ProviderRegistry::definition(m_rawValue);
    // Without a definition the answer is no; with one, it depends only on a usage part being
    // present, not on whether that part yields a reading.
    return provider && provider->usage;
}

}  // namespace kelto
