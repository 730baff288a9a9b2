#pragma once

#include "core/RawEnum.h"
#include "model/providers/AgentAccountState.h"
#include "model/providers/ProviderKind.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace kelto {

class AgentAccounts;
class AppDirectory;
struct ProviderRoster;

// The AI services the program knows, shown by the onboarding and the
// providers settings with how the program works with each: through a
// built-in provider, not yet, or not at all. Static data and pure functions.
namespace ProviderCatalog {

// How the program works with a service.
struct Integration {
    enum class Kind {
        Adapter,  // reached through a built-in provider
        Planned,  // a command-line tool exists but is not used yet
        Web,      // browser only
    };

    Kind kind = Kind::Web;
    std::optional<ProviderKind> provider;  // Adapter: the provider it is reached through
    QString text;                          // Planned: the tool that exists (localised)

    static Integration adapter(const ProviderKind& provider) { return {Kind::Adapter, provider, {}}; }
    static Integration planned(const QString& text) { return {Kind::Planned, std::nullopt, text}; }
    static Integration web() { return {}; }

    bool operator==(const Integration&) const = default;
};

// One service of the catalogue.
struct Entry {
    QString id;
    QString name;             // maker and product
    QUrl url;                 // the service's web page
    QStringList bundleIDs;    // its desktop applications, most wanted first
    Integration integration;
    QString note;             // localised explanation under the row; often empty

    bool operator==(const Entry&) const = default;
};

// Where a provider row comes from.
enum class Origin { BuiltIn, Custom, Web };
// The row's badge text.
QString label(Origin origin);

// What the program can do with a provider.
enum class Capability { SignIn, Usage, Chat, Sessions };

}  // namespace ProviderCatalog

// Each capability with its raw text and label, in display order.
template <>
struct RawCases<ProviderCatalog::Capability> {
    using Capability = ProviderCatalog::Capability;
    static constexpr RawCase<Capability> table[] = {
        {Capability::SignIn, "signIn", QT_TRID_NOOP("Anmeldung")},
        {Capability::Usage, "usage", QT_TRID_NOOP("Nutzung")},
        {Capability::Chat, "chat", QT_TRID_NOOP("Chat")},
        {Capability::Sessions, "sessions", QT_TRID_NOOP("Sitzungen")},
    };
};

namespace ProviderCatalog {

// A capability's label, from its table, beside the origin's.
using kelto::label;
QString detail(Capability capability);

inline size_t qHash(Capability capability, size_t seed = 0) {
    return ::qHash(int(capability), seed);
}

// The status line of a catalogue row.
struct EntryStatus {
    enum class Kind {
        Linked,          // `payload`: the account text, if any
        AccountProblem,  // `payload`: the localised problem
        NotChecked,
        NotAdded,
        ComingSoon,
        BrowserOnly,
    };

    Kind kind = Kind::NotChecked;
    std::optional<QString> payload;

    static EntryStatus linked(const std::optional<QString>& account = std::nullopt) { return {Kind::Linked, account}; }
    static EntryStatus accountProblem(const QString& text) { return {Kind::AccountProblem, text}; }
    static EntryStatus notChecked() { return {Kind::NotChecked, std::nullopt}; }
    static EntryStatus notAdded() { return {Kind::NotAdded, std::nullopt}; }
    static EntryStatus comingSoon() { return {Kind::ComingSoon, std::nullopt}; }
    static EntryStatus browserOnly() { return {Kind::BrowserOnly, std::nullopt}; }

    QString text() const;

    bool operator==(const EntryStatus&) const = default;
};

// The setup line of a provider row.
struct Setup {
    enum class Kind {
        Ready,             // signed in; `account` is the text to show, if any
        CheckPending,      // no account state yet, or an unknown one
        SignInNeeded,      // signed out
        PermissionNeeded,  // accessibility access is missing
        ToolMissing,       // the tool or application is not installed
        SignInPending,     // a sign-in runs
        AddedUnchecked,    // in the roster, but its connection cannot be checked
        NotSetUp,          // not in the roster
    };

    Kind kind = Kind::CheckPending;
    std::optional<QString> account;

    // The setup that stands for an agent's account state (none: not checked yet).
    static Setup forAccount(const std::optional<AgentAccountState>& state);

    QString text() const;

    bool operator==(const Setup&) const = default;
};

// The fifteen services, in display order; built and localised on first use.
const QList<Entry>& entries();

// The row's status from the roster's enabled providers and the agents'
// account states.
EntryStatus status(const Entry& entry, const ProviderRoster& roster,
                   const QHash<ProviderKind, AgentAccountState>& accounts);
EntryStatus status(const Entry& entry, const ProviderRoster& roster, const AgentAccounts& accounts);

// The capabilities the provider offers, in the order of allCases<Capability>().
QList<Capability> capabilities(const ProviderKind& kind);

// One line on how the provider's usage and chat are reached; empty for a
// kind that is neither built in nor loaded.
QString route(const ProviderKind& kind);

// The first of the entry's applications that is installed, whose icon the
// row shows; none when none is.
std::optional<QString> installedBundleId(const Entry& entry, const AppDirectory& apps);

}  // namespace ProviderCatalog
}  // namespace kelto
