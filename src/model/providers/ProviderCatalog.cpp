/*
 * Holds the fixed list of AI services and derives what is shown about each: its status, setup,
 * capabilities and route. status() combines an entry's integration, the roster of enabled
 * providers and the account states it is given into an EntryStatus, and text() turns that into
 * words. Setup follows the same path from an account state alone. User-defined providers are not
 * in the list; capabilities() and route() reach them through their loaded definition.
 */
#include "model/providers/ProviderCatalog.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderCapabilities.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderRoster.h"
#include "platform/AppDirectory.h"

namespace kelto::ProviderCatalog {

using namespace Qt::StringLiterals;

namespace {

const QString separator = QStringLiteral(" \u00B7 ");

// The catalogue's addresses are fixed, so a bad one is a mistake in this file.
QUrl fixedUrl(const char* address) {
    const QUrl url(QString::fromLatin1(address), QUrl::StrictMode);
    // Strict parsing rejects an address instead of repairing it. qFatal ends the program as soon
    // as the list is built, so a mistyped address shows at the first use of the catalogue.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        qFatal("invalid catalogue address %s", address);
    return url;
}

// Gives "Verbunden · name" with an account and plain "Verbunden" without one, so no separator is
// left hanging.
QString withAccount(const QString& text, const std::optional<QString>& account) {
    return account ? QString(text % separator % *account) : text;
}

// The integration decides how status() treats an entry: an adapter names the provider kind that
// does the work, while planned and web entries have none and get a fixed status. An entry without
// application ids can never be found as installed.
QList<Entry> buildEntries() {
    using I = Integration;
    // Kept in a variable because the note below names its host, which keeps the text and the
    // address in step.
    const QUrl claudeChat = fixedUrl("https://claude.ai");
    return {
        {u"chatgpt"_s, u"OpenAI ChatGPT"_s, fixedUrl("https://chatgpt.com"), {u"com.openai.chat"_s},
         I::adapter(ProviderKind::codex()),
         L("Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der "
           "ChatGPT-App selbst liest kelto nicht.")},
        {u"claude"_s, u"Anthropic Claude"_s, claudeChat, {u"com.anthropic.claudefordesktop"_s},
         I::adapter(ProviderKind::claude()),
         L("Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht.",
           claudeChat.host())},
        {u"gemini"_s, u"Google Gemini"_s, fixedUrl("https://gemini.google.com"), {},
         I::planned(L("Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch "
                      "nicht an.")),
         {}},
        {u"copilot"_s, u"Microsoft Copilot"_s, fixedUrl("https://copilot.microsoft.com"),
         {u"com.microsoft.copilot-mac"_s},
         I::web(), {}},
        {u"grok"_s, u"xAI Grok"_s, fixedUrl("https://grok.com"), {}, I::adapter(ProviderKind::grok()),
         L("Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.")},
        {u"perplexity"_s, u"Perplexity"_s, fixedUrl("https://www.perplexity.ai"), {u"ai.perplexity.mac"_s}, I::web(),
         {}},
        {u"deepseek"_s, u"DeepSeek"_s, fixedUrl("https://chat.deepseek.com"), {}, I::web(), {}},
        {u"mistral"_s, u"Mistral Le Chat"_s, fixedUrl("https://chat.mistral.ai"), {}, I::web(), {}},
        {u"poe"_s, u"Poe"_s, fixedUrl("https://poe.com"), {}, I::web(), {}},
        {u"meta"_s, u"Meta AI"_s, fixedUrl("https://www.meta.ai"), {}, I::web(), {}},
        {u"amazonq"_s, u"Amazon Q"_s, fixedUrl("https://aws.amazon.com/q/developer/"), {},
         I::planned(L("Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.")), {}},
        {u"cohere"_s, u"Cohere Coral"_s, fixedUrl("https://cohere.com"), {}, I::web(), {}},
        {u"qwen"_s, u"Alibaba Qwen"_s, fixedUrl("https://chat.qwen.ai"), {}, I::web(), {}},
        {u"kimi"_s, u"Moonshot Kimi"_s, fixedUrl("https://www.kimi.com"), {}, I::web(), {}},
        {u"huggingchat"_s, u"HuggingChat"_s, fixedUrl("https://huggingface.co/chat"), {}, I::web(), {}},
    };
}

// Only a signed-in state carries an account on; the states that need the user to act become a
// problem with its text already localised.
EntryStatus statusForAccount(const AgentAccountState& state) {
    switch (state.kind) {
    case AgentAccountState::Kind::SignedIn:
        return EntryStatus::linked(state.account);
    // A check without a clear answer says nothing about the login, so it is not shown as a
    // problem.
    case AgentAccountState::Kind::Unknown:
        return EntryStatus::notChecked();
    case AgentAccountState::Kind::Missing:
        return EntryStatus::accountProblem(L("Werkzeug nicht installiert"));
    case AgentAccountState::Kind::SignedOut:
        return EntryStatus::accountProblem(L("Anmeldung nötig"));
    case AgentAccountState::Kind::NeedsPermission:
        return EntryStatus::accountProblem(L("Freigabe „Bedienungshilfen“ nötig"));
    case AgentAccountState::Kind::SigningIn:
        return EntryStatus::accountProblem(L("Anmeldung läuft …"));
    }
    // Reached only by a value that none of the cases names. Without a default case the compiler
    // can warn when a new kind is not handled.
    return EntryStatus::notChecked();
}

// Names one source for each section: a file goes before a command, and HTTP before a command. A
// definition with a usage command and an HTTP chat gives "Nutzung aus einem Befehl · Chat über
// HTTP".
QString customRoute(const CustomProvider& definition) {
    QStringList pieces;
    if (definition.usage)
        pieces << (definition.usage->file ? L("Nutzung aus einer Datei") : L("Nutzung aus einem Befehl"));
    if (definition.chat)
        pieces << (definition.chat->http ? L("Chat über HTTP") : L("Chat über einen Befehl"));
    return pieces.isEmpty() ? L("Ohne Nutzung und Chat") : pieces.join(separator);
}

}  // namespace

QString label(Origin origin) {
    switch (origin) {
    case Origin::BuiltIn:
        return L("In kelto eingebaut");
    case Origin::Custom:
        return L("Von dir hinzugefügt");
    case Origin::Web:
        return L("Nur im Browser");
    }
    return {};
}

QString detail(Capability capability) {
    switch (capability) {
    case Capability::SignIn:
        return L("kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.");
    case Capability::Usage:
        return L("Die Notch zeigt, wie viel vom Limit verbraucht ist.");
    case Capability::Chat:
        return L("In der Notch mit diesem Anbieter schreiben.");
    case Capability::Sessions:
        return L("Laufende Sitzungen auf diesem Mac erscheinen in der Notch.");
    }
    return {};
}

// The meaning of payload depends on the kind: the account for Linked, the finished problem text
// for AccountProblem. The other kinds do not read it.
QString EntryStatus::text() const {
    switch (kind) {
    case Kind::Linked:
        return withAccount(L("Verbunden"), payload);
    case Kind::AccountProblem:
        return payload.value_or(QString());
    case Kind::NotChecked:
        return L("Status nicht geprüft");
    case Kind::NotAdded:
        return L("Verfügbar — noch nicht eingerichtet");
    case Kind::ComingSoon:
        return L("Demnächst");
    case Kind::BrowserOnly:
        return L("Nur im Browser");
    }
    return {};
}

// Takes no state at all and an unknown one alike as a check still to come, where statusForAccount
// calls an unknown one not checked.
Setup Setup::forAccount(const std::optional<AgentAccountState>& state) {
    if (!state)
        return {Kind::CheckPending, std::nullopt};
    switch (state->kind) {
    case AgentAccountState::Kind::SignedIn:
        return {Kind::Ready, state->account};
    case AgentAccountState::Kind::Unknown:
        return {Kind::CheckPending, std::nullopt};
    case AgentAccountState::Kind::Missing:
        return {Kind::ToolMissing, std::nullopt};
    case AgentAccountState::Kind::SignedOut:
        return {Kind::SignInNeeded, std::nullopt};
    case AgentAccountState::Kind::NeedsPermission:
        return {Kind::PermissionNeeded, std::nullopt};
    case AgentAccountState::Kind::SigningIn:
        return {Kind::SignInPending, std::nullopt};
    }
    return {Kind::CheckPending, std::nullopt};
}

QString Setup::text() const {
    switch (kind) {
    case Kind::Ready:
        return withAccount(L("Eingerichtet"), account);
    case Kind::CheckPending:
        return L("Wird geprüft …");
    case Kind::SignInNeeded:
        return L("Anmeldung nötig");
    case Kind::PermissionNeeded:
        return L("Freigabe „Bedienungshilfen“ nötig");
    case Kind::ToolMissing:
        return L("Werkzeug nicht installiert");
    case Kind::SignInPending:
        return L("Anmeldung im Browser abschließen …");
    // forAccount yields neither this kind nor NotSetUp; a Setup of these kinds has to be made
    // directly.
    case Kind::AddedUnchecked:
        return L("Hinzugefügt · Verbindung nicht prüfbar");
    case Kind::NotSetUp:
        return L("Noch nicht eingerichtet");
    }
    return {};
}

const QList<Entry>& entries() {
    // Built at the first call and kept until the program ends, so references to entries stay
    // valid. The notes keep the language in force at that moment.
    static const QList<Entry> catalogue = buildEntries();
    return catalogue;
}

// The tests run from the general to the particular: the integration, then the roster, then the
// account. A provider that is not enabled is therefore "not added" even when its account is signed
// in.
EntryStatus status(const Entry& entry, const ProviderRoster& roster,
                   const QHash<ProviderKind, AgentAccountState>& accounts) {
    switch (entry.integration.kind) {
    case Integration::Kind::Planned:
        return EntryStatus::comingSoon();
    case Integration::Kind::Web:
        return EntryStatus::browserOnly();
    case Integration::Kind::Adapter:
        break;
    }
    // The provider is tested for presence first, because the lookup and the line after it
    // dereference it.
    if (!entry.integration.provider || !roster.enabled.contains(*entry.integration.provider))
        return EntryStatus::notAdded();
    const ProviderKind& kind = *entry.integration.provider;
    // Kinds whose account is not among those checked stop here, so a state stored for one of them
    // would not be shown.
    if (!AgentAccounts::kinds().contains(kind))
        return EntryStatus::notChecked();
    const auto found = accounts.constFind(kind);
    // The iterator tells a kind without an entry from one with a stored state, which a lookup with
    // a default value would blur.
    return found == accounts.cend() ? EntryStatus::notChecked() : statusForAccount(*found);
}

// Leaves the decision to the overload above, which needs only a plain table of states.
EntryStatus status(const Entry& entry, const ProviderRoster& roster, const AgentAccounts& accounts) {
    return status(entry, roster, accounts.states());
}

QList<Capability> capabilities(const ProviderKind& kind) {
    const ProviderCapabilities offered = ProviderCapabilities::of(kind);
    // Paired with allCases by position, so the order must match that of Capability, and a new
    // capability needs its flag here at the same place. For Grok only the second flag is set,
    // which gives just Usage.
    const bool flags[] = {offered.canSignIn, offered.hasUsage, offered.canChat, offered.hasSessions};
    QList<Capability> result;
    const QList<Capability> all = allCases<Capability>();
    for (qsizetype index = 0; index < all.size(); ++index) {
        if (flags[index])
            result << all.at(index);
    }
    return result;
}

// The built-in kinds have fixed texts and are tested first; a kind without a loaded definition
// gives an empty text.
QString route(const ProviderKind& kind) {
    if (kind == ProviderKind::claude())
        return L("Über Claude Code (Kommandozeile), mit deinem Claude-Konto");
    if (kind == ProviderKind::codex())
        return L("Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto");
    if (kind == ProviderKind::grok())
        return L("Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen");
    const std::optional<CustomProvider> definition = ProviderRegistry::definition(kind.rawValue());
    return definition ? customRoute(*definition) : QString();
}

// The order of the ids is their priority: the first installed one is returned and the rest are not
// asked about.
std::optional<QString> installedBundleId(const Entry& entry, const AppDirectory& apps) {
    for (const QString& bundleId : entry.bundleIDs) {
        if (apps.isInstalled(bundleId))
            return bundleId;
    }
    return std::nullopt;
}

}  // namespace kelto::ProviderCatalog
