/*
 * Checks the provider catalogue: its fixed entries, the German status and setup texts, and the
 * capabilities and route of each kind of provider. Most tests are tables of rows, with small
 * helpers that turn catalogue values into plain text for comparison. The catalogue texts depend on
 * three inputs: the entry, the roster of enabled providers and the account states. Providers
 * described by JSON documents come through ProviderRegistry, which is shared by the whole process
 * and has to be reloaded after documents are written or removed. Each test therefore starts with a
 * new test home and ends with a reload.
 */
#include "model/providers/ProviderCapabilities.h"
#include "model/providers/ProviderCatalog.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderRoster.h"
#include "platform/fake/FakeAppDirectory.h"
#include "support/ProviderDocuments.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kelto;
using namespace kelto::ProviderCatalog;

using States = QHash<ProviderKind, AgentAccountState>;
using OptionalState = std::optional<AgentAccountState>;
// The alias is needed because the macro takes a single argument, and the comma in the QHash type
// would split it in two. Both declarations have to stand at global scope, outside the namespace
// below, so that the rows can carry these types.
Q_DECLARE_METATYPE(States)
Q_DECLARE_METATYPE(kelto::ProviderCatalog::Entry)

namespace {

// An unknown id ends the whole test process instead of failing one row, so a misspelt id cannot
// pass unnoticed. As qFatal does not return, nothing has to be returned after the loop.
const Entry& entry(const QString& id) {
    for (const Entry& candidate : entries()) {
        if (candidate.id == id)
            return candidate;
    }
    qFatal("no catalogue entry %s", qPrintable(id));
}

ProviderRoster rosterOf(const QStringList& enabled) {
    ProviderRoster roster;
    for (const QString& raw : enabled)
        roster.enabled << ProviderKind(raw);
    return roster;
}

// An adapter must have its provider set, as it is read here without a check. With no default case,
// the compiler can warn when a new kind is added; the empty text at the end equals none of the
// expected ones.
QString integrationText(const Integration& integration) {
    switch (integration.kind) {
    case Integration::Kind::Adapter:
        return u"adapter " + integration.provider->rawValue();
    case Integration::Kind::Planned:
        return QStringLiteral("planned");
    case Integration::Kind::Web:
        return QStringLiteral("web");
    }
    return {};
}

// Keeps the order of the list, so comparing the result checks the order of the capabilities too.
QStringList raws(const QList<Capability>& capabilities) {
    QStringList result;
    for (Capability capability : capabilities)
        result << toRaw(capability);
    return result;
}

}  // namespace

class ProviderCatalogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // rows share no files in the test home.
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() {
        // The home is destroyed before the reload. The other way round, the registry would be read
        // while that home still exists and could carry this test's documents into the next one.
        m_home.reset();
        ProviderRegistry::reload();
    }

    void entriesInOrder() {
        struct Row {
            const char* id;
            const char* name;
            const char* host;
            QStringList bundleIDs;
            const char* integration;
            bool hasNote;
        };
        // The order counts, because rows and entries are compared by index. The last column tells
        // whether the entry has a note, which here is true for the three adapter rows alone.
        const QList<Row> expected{
            {"chatgpt", "OpenAI ChatGPT", "chatgpt.com", {"com.openai.chat"}, "adapter codex", true},
            {"claude", "Anthropic Claude", "claude.ai", {"com.anthropic.claudefordesktop"}, "adapter claude", true},
            {"gemini", "Google Gemini", "gemini.google.com", {}, "planned", false},
            {"copilot", "Microsoft Copilot", "copilot.microsoft.com", {"com.microsoft.copilot-mac"}, "web", false},
            {"grok", "xAI Grok", "grok.com", {}, "adapter grok", true},
            {"perplexity", "Perplexity", "www.perplexity.ai", {"ai.perplexity.mac"}, "web", false},
            {"deepseek", "DeepSeek", "chat.deepseek.com", {}, "web", false},
            {"mistral", "Mistral Le Chat", "chat.mistral.ai", {}, "web", false},
            {"poe", "Poe", "poe.com", {}, "web", false},
            {"meta", "Meta AI", "www.meta.ai", {}, "web", false},
            {"amazonq", "Amazon Q", "aws.amazon.com", {}, "planned", false},
            {"cohere", "Cohere Coral", "cohere.com", {}, "web", false},
            {"qwen", "Alibaba Qwen", "chat.qwen.ai", {}, "web", false},
            {"kimi", "Moonshot Kimi", "www.kimi.com", {}, "web", false},
            {"huggingchat", "HuggingChat", "huggingface.co", {}, "web", false},
        };
        // Has to come before the loop: a failed QCOMPARE leaves the function, so the loop never
        // reads past the end of a shorter catalogue.
        QCOMPARE(entries().size(), expected.size());
        for (qsizetype index = 0; index < expected.size(); ++index) {
            const Entry& actual = entries().at(index);
            const Row& row = expected.at(index);
            QCOMPARE(actual.id, QString::fromUtf8(row.id));
            QCOMPARE(actual.name, QString::fromUtf8(row.name));
            QCOMPARE(actual.url.scheme(), QStringLiteral("https"));
            QCOMPARE(actual.url.host(), QString::fromUtf8(row.host));
            QCOMPARE(actual.bundleIDs, row.bundleIDs);
            QCOMPARE(integrationText(actual.integration), QString::fromUtf8(row.integration));
            QCOMPARE(!actual.note.isEmpty(), row.hasNote);
            // Comparing the two truth values checks both directions: a planned entry must have an
            // integration text, and an entry of another kind must have none.
            QCOMPARE(actual.integration.kind == Integration::Kind::Planned, !actual.integration.text.isEmpty());
        }
        QCOMPARE(entry("claude").note, QStringLiteral("Über Claude Code, angemeldet mit deinem Claude-Konto. "
                                                      "Chats auf claude.ai und Cowork liest kelto nicht."));
    }

    void status_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<States>("states");
        QTest::addColumn<QString>("text");

        const States claudeSignedIn{{ProviderKind::claude(), AgentAccountState::signedIn("a@b.de")}};
        // The roster is looked at before the account: Claude is signed in here, yet the text says
        // it is not set up, because just codex is enabled.
        QTest::newRow("claude not in the roster") << entry("claude") << QStringList{"codex"} << claudeSignedIn
                                                  << "Verfügbar — noch nicht eingerichtet";
        QTest::newRow("codex with account text")
            << entry("chatgpt") << QStringList{"codex"}
            << States{{ProviderKind::codex(), AgentAccountState::signedIn("ich@example.org")}}
            << "Verbunden · ich@example.org";
        QTest::newRow("grok without account text")
            << entry("grok") << QStringList{"grok"} << States{{ProviderKind::grok(), AgentAccountState::signedIn()}}
            << "Verbunden";
        QTest::newRow("no state yet") << entry("claude") << QStringList{"claude"} << States{}
                                      << "Status nicht geprüft";
        // States are looked up by the entry's own provider. The chatgpt entry belongs to codex, so
        // a signed-in Claude says nothing about it, even with both enabled.
        QTest::newRow("another agent's state") << entry("chatgpt") << QStringList{"codex", "claude"}
                                               << claudeSignedIn << "Status nicht geprüft";
        QTest::newRow("unknown") << entry("claude") << QStringList{"claude"}
                                 << States{{ProviderKind::claude(), AgentAccountState::unknown()}}
                                 << "Status nicht geprüft";
        QTest::newRow("missing") << entry("claude") << QStringList{"claude"}
                                 << States{{ProviderKind::claude(), AgentAccountState::missing()}}
                                 << "Werkzeug nicht installiert";
        QTest::newRow("signed out") << entry("chatgpt") << QStringList{"codex"}
                                    << States{{ProviderKind::codex(), AgentAccountState::signedOut()}}
                                    << "Anmeldung nötig";
        QTest::newRow("needs permission") << entry("grok") << QStringList{"grok"}
                                          << States{{ProviderKind::grok(), AgentAccountState::needsPermission()}}
                                          << "Freigabe „Bedienungshilfen“ nötig";
        QTest::newRow("signing in") << entry("claude") << QStringList{"claude"}
                                    << States{{ProviderKind::claude(), AgentAccountState::signingIn()}}
                                    << "Anmeldung läuft …";
        // A provider outside the built-in ones. It is enabled and its state says signed in, but
        // its account cannot be checked, so the status must not claim a connection.
        const Entry unchecked{"eigen", "Eigen", QUrl("https://example.org"), {},
                              Integration::adapter(ProviderKind("eigen")), {}};
        QTest::newRow("unchecked kind") << unchecked << QStringList{"eigen"}
                                        << States{{ProviderKind("eigen"), AgentAccountState::signedIn()}}
                                        << "Status nicht geprüft";
        // All three adapters are enabled and one is signed in, to show that neither roster nor
        // states affect planned and web entries.
        const QStringList everything{"claude", "codex", "grok"};
        for (const char* id : {"gemini", "amazonq"})
            QTest::newRow(id) << entry(id) << everything << claudeSignedIn << "Demnächst";
        // These rows come from the catalogue itself, so a web entry added later is covered without
        // a new row.
        for (const Entry& candidate : entries()) {
            if (candidate.integration.kind == Integration::Kind::Web)
                QTest::newRow(qPrintable(candidate.id))
                    << candidate << everything << claudeSignedIn << "Nur im Browser";
        }
    }
    void status() {
        QFETCH(Entry, entry);
        QFETCH(QStringList, enabled);
        QFETCH(States, states);
        QFETCH(QString, text);
        // The name has to be qualified: inside the class, plain status would find this test
        // function, which takes no arguments.
        QCOMPARE(ProviderCatalog::status(entry, rosterOf(enabled), states).text(), text);
    }

    void setupForAccount_data() {
        QTest::addColumn<OptionalState>("state");
        QTest::addColumn<QString>("text");
        // A state that has not arrived and one that is unknown both read as a check in progress.
        // The status line in status_data words the same two cases as not checked, so the two sets
        // of texts must not be merged.
        QTest::newRow("not checked") << OptionalState() << "Wird geprüft …";
        QTest::newRow("signed in") << OptionalState(AgentAccountState::signedIn("Max")) << "Eingerichtet · Max";
        QTest::newRow("signed in, no text") << OptionalState(AgentAccountState::signedIn()) << "Eingerichtet";
        QTest::newRow("unknown") << OptionalState(AgentAccountState::unknown()) << "Wird geprüft …";
        QTest::newRow("signed out") << OptionalState(AgentAccountState::signedOut()) << "Anmeldung nötig";
        QTest::newRow("needs permission") << OptionalState(AgentAccountState::needsPermission())
                                          << "Freigabe „Bedienungshilfen“ nötig";
        QTest::newRow("missing") << OptionalState(AgentAccountState::missing()) << "Werkzeug nicht installiert";
        QTest::newRow("signing in") << OptionalState(AgentAccountState::signingIn())
                                    << "Anmeldung im Browser abschließen …";
    }
    void setupForAccount() {
        QFETCH(OptionalState, state);
        QFETCH(QString, text);
        QCOMPARE(Setup::forAccount(state).text(), text);
    }

    void rosterSetupLines() {
        // The extra brackets keep the macro from splitting its arguments at the comma inside the
        // braces, which the preprocessor does not treat as grouping.
        QCOMPARE((Setup{Setup::Kind::AddedUnchecked, std::nullopt}.text()),
                 QStringLiteral("Hinzugefügt · Verbindung nicht prüfbar"));
        QCOMPARE((Setup{Setup::Kind::NotSetUp, std::nullopt}.text()), QStringLiteral("Noch nicht eingerichtet"));
        QCOMPARE(label(Origin::BuiltIn), QStringLiteral("In kelto eingebaut"));
        QCOMPARE(label(Origin::Custom), QStringLiteral("Von dir hinzugefügt"));
        QCOMPARE(label(Origin::Web), QStringLiteral("Nur im Browser"));
    }

    void capabilityRawValues_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("accepted");
        for (const char* raw : {"signIn", "usage", "chat", "sessions"})
            QTest::newRow(raw) << raw << true;
        // Matching is exact: a different case, a space at either end and empty text are all
        // refused. The square brackets in the row names keep those spaces visible in the test
        // output.
        for (const char* raw : {"signin", "Usage", " chat", "sessions ", ""})
            QTest::newRow(qPrintable(QStringLiteral("[%1]").arg(QString::fromUtf8(raw)))) << raw << false;
    }
    void capabilityRawValues() {
        QFETCH(QString, raw);
        QFETCH(bool, accepted);
        const std::optional<Capability> capability = fromRaw<Capability>(raw);
        QCOMPARE(capability.has_value(), accepted);
        // An accepted value must also turn back into the same text, so reading and writing cannot
        // drift apart.
        if (capability)
            QCOMPARE(toRaw(*capability), raw);
    }

    void capabilitiesAndRoute_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("route");
        const QStringList all{"signIn", "usage", "chat", "sessions"};
        QTest::newRow("claude") << "claude" << all << "Über Claude Code (Kommandozeile), mit deinem Claude-Konto";
        QTest::newRow("codex") << "codex" << all
                               << "Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto";
        QTest::newRow("grok") << "grok" << QStringList{"usage"}
                              << "Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen";
        // This document offers a file and a command for usage, and a command and HTTP for chat.
        // The route names the file and HTTP, so these take precedence over the commands.
        QTest::newRow("file and http win") << "beides" << QStringList{"usage", "chat"}
                                           << "Nutzung aus einer Datei · Chat über HTTP";
        QTest::newRow("commands") << "befehle" << QStringList{"usage", "chat"}
                                  << "Nutzung aus einem Befehl · Chat über einen Befehl";
        // An empty chat object is enough to give the chat capability; leaving chat out, as in the
        // next row, is what takes it away.
        QTest::newRow("chat naming no command") << "leerer-chat" << QStringList{"chat"} << "Chat über einen Befehl";
        QTest::newRow("neither") << "nichts" << QStringList{} << "Ohne Nutzung und Chat";
        QTest::newRow("document removed") << "entfernt" << QStringList{} << "";
    }
    void capabilitiesAndRoute() {
        QFETCH(QString, kind);
        QFETCH(QStringList, capabilities);
        QFETCH(QString, route);
        // Single quotes keep the documents readable; they become JSON's double quotes.
        const QList<QPair<QString, QByteArray>> documents{
            {"beides", "{'id': 'beides', 'name': 'Beides', 'usage': {'file': '~/u.json', 'command': ['u']},"
                       " 'chat': {'command': ['c', '{message}'], 'http': {'url': 'https://example.org/chat'}}}"},
            {"befehle", "{'id': 'befehle', 'name': 'Befehle', 'usage': {'command': ['u']},"
                        " 'chat': {'command': ['c', '{message}']}}"},
            {"leerer-chat", "{'id': 'leerer-chat', 'name': 'Leer', 'chat': {}}"},
            {"nichts", "{'id': 'nichts', 'name': 'Nichts'}"},
            {"entfernt", "{'id': 'entfernt', 'name': 'Entfernt', 'usage': {'command': ['u']}}"},
        };
        // Each row writes the full set again, since init has given it a new home. Replacing every
        // single quote works because the documents use them for nothing but JSON strings.
        for (const auto& [name, document] : documents)
            test::writeProviderDocument(name + u".json", QByteArray(document).replace('\'', '"'));
        // The first reload makes the registry know "entfernt"; after its file is deleted, the
        // second has to forget it. Without the first, that row would test a provider that was
        // never known instead of a removed one.
        ProviderRegistry::reload();
        QFile::remove(ProviderRegistry::folder() + u"/entfernt.json");
        ProviderRegistry::reload();
        // A refused document would otherwise show up below as missing capabilities, hiding the
        // real cause, so the problems are checked first and printed.
        QVERIFY2(ProviderRegistry::problems().isEmpty(), qPrintable(ProviderRegistry::problems().join(u'\n')));

        const ProviderKind provider(kind);
        QCOMPARE(raws(ProviderCatalog::capabilities(provider)), capabilities);
        // The flags and the list describe the same four capabilities in two forms, and the next
        // lines hold them together: for grok, hasUsage must be true and the other three false.
        const ProviderCapabilities flags = ProviderCapabilities::of(provider);
        QCOMPARE(flags.canSignIn, capabilities.contains("signIn"));
        QCOMPARE(flags.hasUsage, capabilities.contains("usage"));
        QCOMPARE(flags.canChat, capabilities.contains("chat"));
        QCOMPARE(flags.hasSessions, capabilities.contains("sessions"));
        QCOMPARE(ProviderCatalog::route(provider), route);
    }

    void installedBundleIDIsTheFirstInstalled() {
        auto apps = std::make_shared<FakeAppDirectory>();
        const Entry twoApps{"x", "X", QUrl("https://example.org"), {"org.example.first", "org.example.second"},
                            Integration::web(), {}};
        QVERIFY(!installedBundleId(twoApps, *apps));
        // The second app is installed first on purpose of order: it is found while it is alone,
        // but once the first one is there too, that one wins. What decides is the order in the
        // entry, not the order of installation.
        apps->install("org.example.second", {});
        // With value_or, a missing result compares as empty text and fails the test, where reading
        // an empty optional would be undefined behaviour.
        QCOMPARE(installedBundleId(twoApps, *apps).value_or(QString()), QStringLiteral("org.example.second"));
        apps->install("org.example.first", {});
        QCOMPARE(installedBundleId(twoApps, *apps).value_or(QString()), QStringLiteral("org.example.first"));
    }
};

KELTO_TEST(ProviderCatalogTest)
#include "ProviderCatalogTest.moc"
