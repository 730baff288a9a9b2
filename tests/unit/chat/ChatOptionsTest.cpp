/*
 * Tests which model, effort, mode and folder a chat provider runs with, and which choices the
 * settings offer for it. Values go through ChatOptions into a settings file in a temporary home.
 * The choices come from a fixed list, from a provider document, or from the Codex cache and
 * configuration files in that home. Those Codex files are read in the background: a first request
 * starts the reading and the changed signal tells when to ask again. The static parsers for the
 * cache, the configuration line and the labels are also tested alone.
 */
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/AgentConfigFiles.h"
#include "model/chat/ChatChoices.h"
#include "model/chat/ChatOptions.h"
#include "support/ProviderDocuments.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using namespace kelto::test;

namespace {

const NotchChatProvider kClaude{QStringLiteral("claude")};
const NotchChatProvider kCodex{QStringLiteral("codex")};

// An empty id stands for the default choice, labelled "Standard", and comes first in the lists
// below.
QStringList choiceIds(const QList<ChatChoice>& choices) {
    QStringList ids;
    for (const ChatChoice& choice : choices)
        ids << choice.id;
    return ids;
}

QStringList choiceLabels(const QList<ChatChoice>& choices) {
    QStringList labels;
    for (const ChatChoice& choice : choices)
        labels << choice.label;
    return labels;
}

// A model cache with a visible model, a hidden one and entries the reader
// passes over.
const QByteArray kModelCache = R"({
  "fetched_at": "2026-01-01",
  "models": [
    {"slug": "gpt-5-codex", "display_name": "GPT-5 Codex",
     "supported_reasoning_levels": [{"effort": "low"}, "high", 3, {"effort": 4}, {"summary": "x"}, "ultra"]},
    {"slug": "gpt-5-mini", "visibility": "list"},
    {"slug": "geheim", "visibility": "hide", "supported_reasoning_levels": ["minimal"]},
    {"display_name": "ohne Kennung"},
    {"slug": 7, "display_name": "Zahl"},
    {"slug": "gpt-5", "display_name": 5, "supported_reasoning_levels": "high"}
  ]
})";

}  // namespace

// The chat providers' options in the settings and the choices offered for
// them.
class ChatOptionsTest : public QObject {
    Q_OBJECT

private:
    // Declared in order of dependence: the settings file lies in the home, and the options hold on
    // to both the settings and the pool.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<ChatOptions> m_options;

private Q_SLOTS:
    // QtTest runs this before each test function and before each data row, so no row sees values
    // stored by another.
    void init() {
        m_home = std::make_unique<TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path(QStringLiteral("defaults.json")), plainCommandLine);
        m_pool = std::make_unique<WorkPool>(QStringLiteral("options-test"), 1);
        m_options = std::make_unique<ChatOptions>(*m_defaults, *m_pool);
    }

    // Tears down in reverse order of init(), so the options go before the settings and the pool
    // they were built on.
    void cleanup() {
        m_options.reset();
        m_pool.reset();
        m_defaults.reset();
        m_home.reset();
        // Providers are loaded again once the home is gone, so that a document written by one test
        // does not stay registered for the next.
        ProviderRegistry::reload();
    }

    void storedOptionsRead_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<std::optional<QString>>("folder");
        QTest::addColumn<ChatMode>("readMode");
        QTest::addColumn<QString>("effectiveFolder");
        const std::optional<QString> none;
        // A null mode means that nothing is stored, while the later row with "" stores an empty
        // text. Both must read as Chat.
        QTest::newRow("nothing stored") << QString() << none << ChatMode::Chat << "~";
        QTest::newRow("code") << "code" << std::optional<QString>("~/src") << ChatMode::Code << "~/src";
        // The stored mode is matched by exact case, so "Code" is unknown and falls back to Chat.
        QTest::newRow("Code with a capital") << "Code" << none << ChatMode::Chat << "~";
        QTest::newRow("empty mode, empty folder") << "" << std::optional<QString>("") << ChatMode::Chat << "~";
        // folder() still reports the stored path, but effectiveFolder() falls back to the home
        // because the directory was never created.
        QTest::newRow("deleted folder") << "code" << std::optional<QString>("~/gone") << ChatMode::Code << "~";
        QTest::newRow("a file") << "chat" << std::optional<QString>("~/notes.txt") << ChatMode::Chat
                                << "~/notes.txt";
    }

    void storedOptionsRead() {
        QFETCH(QString, mode);
        QFETCH(std::optional<QString>, folder);
        QFETCH(ChatMode, readMode);
        QFETCH(QString, effectiveFolder);
        QVERIFY(QDir().mkpath(m_home->path(QStringLiteral("src"))));
        m_home->writeFile(QStringLiteral("notes.txt"), "x");
        // The rows cannot know the temporary home, so they write "~" and it is replaced here. The
        // path is taken by value because replace() changes it.
        const auto inHome = [this](QString path) { return path.replace(QLatin1Char('~'), m_home->home()); };
        if (!mode.isNull())
            m_options->set(mode, ChatOptions::Field::Mode, kCodex);
        if (folder)
            m_options->set(inHome(*folder), ChatOptions::Field::Folder, kCodex);

        QCOMPARE(m_options->model(kCodex), QString());
        QCOMPARE(m_options->effort(kCodex), QString());
        QCOMPARE(m_options->mode(kCodex), readMode);
        // The stored folder comes back as it was set, even when it is empty or missing, and an
        // unset one stays nullopt.
        QCOMPARE(m_options->folder(kCodex), folder ? std::optional(inHome(*folder)) : std::nullopt);
        QCOMPARE(m_options->effectiveFolder(kCodex), inHome(effectiveFolder));
        // A run gets the effective folder and not the stored one, so a folder that is gone does
        // not reach the agent.
        QCOMPARE(m_options->runOptions(kCodex), (ChatRunOptions{QString(), QString(), readMode,
                                                                inHome(effectiveFolder)}));
    }

    // The options belong to the provider, not to an account, and an observer
    // reads the new value when told.
    void optionsAreSharedByAccountsAndAnnouncedWhenStored() {
        QStringList seen;
        // Reads the option inside the slot, which proves that the value is in place before the
        // signal goes out.
        connect(m_options.get(), &ChatOptions::changed, this, [&] { seen << m_options->model(kClaude); });
        m_options->set(QStringLiteral("opus"), ChatOptions::Field::Model, kClaude);
        // Storing the same value again is announced too, so observers must cope with a signal that
        // brings no change.
        m_options->set(QStringLiteral("opus"), ChatOptions::Field::Model, kClaude);
        QCOMPARE(seen, (QStringList{QStringLiteral("opus"), QStringLiteral("opus")}));
        QCOMPARE(RawDefaults(*m_defaults).string(QStringLiteral("notchChatOpt.claude.model")), QStringLiteral("opus"));

        // Binding claude to an account fingerprint must leave the model alone, as the key holds
        // the provider and no account.
        RawDefaults(*m_defaults).set(QStringLiteral("notchAccountFingerprints"),
                        QVariantMap{{QStringLiteral("claude"), QStringLiteral("ba7816bf")}});
        QCOMPARE(m_options->model(kClaude), QStringLiteral("opus"));
        QCOMPARE(ChatOptions::key(kClaude, ChatOptions::Field::Effort), QStringLiteral("notchChatOpt.claude.effort"));
    }

    void claudeOffersAFixedList() {
        const QList<ChatChoice> models = m_options->models(kClaude);
        QCOMPARE(choiceIds(models), (QStringList{"", "fable", "opus", "sonnet", "haiku"}));
        QCOMPARE(choiceLabels(models), (QStringList{"Standard", "Fable", "Opus", "Sonnet", "Haiku"}));
        // The full list of efforts is expected with haiku stored as well.
        m_options->set(QStringLiteral("haiku"), ChatOptions::Field::Model, kClaude);
        QCOMPARE(choiceLabels(m_options->efforts(kClaude)),
                 (QStringList{"Standard", "Niedrig", "Mittel", "Hoch", "Sehr hoch", "Maximal"}));
    }

    void aUserDefinedProviderOffersTheDefaultAlone() {
        writeProviderDocument(QStringLiteral("mein-agent.json"),
                              R"({"id": "mein-agent", "name": "Mein Agent", "chat": {"command": ["x", "{message}"]}})");
        // The registry does not know the new document until it is reloaded.
        ProviderRegistry::reload();
        const NotchChatProvider mine{QStringLiteral("mein-agent")};
        const QList<ChatChoice> standardAlone{{QString(), QStringLiteral("Standard")}};
        QCOMPARE(m_options->models(mine), standardAlone);
        QCOMPARE(m_options->efforts(mine), standardAlone);
        QCOMPARE(mine.label(), QStringLiteral("Mein Agent"));
        // A provider the registry does not know is labelled with its raw id, so a stored choice
        // keeps a readable name after its document is gone.
        QCOMPARE(NotchChatProvider{QStringLiteral("gelöscht")}.label(), QStringLiteral("gelöscht"));
        QCOMPARE(NotchChatProvider{QStringLiteral("codex")}.label(), QStringLiteral("Codex"));
        QCOMPARE(NotchChatProvider{QStringLiteral("eigenbau")}.label(), QStringLiteral("eigenbau"));
        // Only the two agents work in a project folder.
        QVERIFY(kClaude.isCodeAgent() && NotchChatProvider{QStringLiteral("codex")}.isCodeAgent());
        QVERIFY(!mine.isCodeAgent());
    }

    void theModelCacheIsReadLeniently() {
        const QList<CodexModel> models = CodexModel::parseCache(kModelCache);
        // Levels may be plain strings or objects with a text "effort". Of the first model's six
        // entries this keeps low, high and ultra. A missing or non-text display name gives way to
        // the slug, and levels that are not a list count as none. Hidden models and entries
        // without a text slug are dropped.
        QCOMPARE(models, (QList<CodexModel>{
                             {"gpt-5-codex", "GPT-5 Codex", {"low", "high", "ultra"}},
                             {"gpt-5-mini", "gpt-5-mini", {}},
                             {"gpt-5", "gpt-5", {}},
                         }));
        // Leniency ends at the structure: one entry that is no object empties the result, even
        // though a valid model stands before it.
        for (const QByteArray& unusable :
             {QByteArray(R"([{"slug": "a"}])"), QByteArray(R"({"models": {"slug": "a"}})"),
              QByteArray(R"({"models": [{"slug": "a"}, "b"]})"), QByteArray(R"({"data": []})"), QByteArray("{")})
            QVERIFY2(CodexModel::parseCache(unusable).isEmpty(), unusable.constData());
    }

    // The efforts of Codex follow the stored model, or the configured one
    // while none is stored; a model the cache does not offer falls back.
    void codexEffortsFollowTheModel_data() {
        QTest::addColumn<QByteArray>("cache");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("efforts");
        // Used when the model is unknown or cannot be found. A model that is found but lists no
        // levels gets the default entry alone, as the row for gpt-5-mini shows.
        const QStringList fallback{"", "low", "medium", "high"};
        // The effort line must not be taken for the model, and the first model line counts even
        // inside a profile section. With nothing stored this gives gpt-5-codex, hence low, high
        // and ultra.
        const QByteArray configured = "[profiles.x]\nmodel_reasoning_effort = \"high\"\nmodel = \"gpt-5-codex\"\n"
                                      "model = \"gpt-5-mini\"\n";
        QTest::newRow("no cache") << QByteArray() << configured << QString() << fallback;
        QTest::newRow("configured model") << kModelCache << configured << QString()
                                          << QStringList{"", "low", "high", "ultra"};
        QTest::newRow("stored model without levels") << kModelCache << configured << "gpt-5-mini" << QStringList{""};
        // Hidden models are left out of the parsed cache, so the configured "geheim" counts as
        // unknown and its own level "minimal" is not offered.
        QTest::newRow("hidden model") << kModelCache << QByteArray("model = \"geheim\"") << QString() << fallback;
        QTest::newRow("no configuration") << kModelCache << QByteArray() << QString() << fallback;
        // A stored model takes precedence over the configured one even if the cache lacks it, so
        // the result is the fallback and not the levels of gpt-5-codex.
        QTest::newRow("model not in the cache") << kModelCache << configured << "o9" << fallback;
    }

    void codexEffortsFollowTheModel() {
        QFETCH(QByteArray, cache);
        QFETCH(QByteArray, config);
        QFETCH(QString, stored);
        QFETCH(QStringList, efforts);
        // Empty content means that the file is not created at all.
        if (!cache.isEmpty())
            m_home->writeFile(QStringLiteral(".codex/models_cache.json"), cache);
        if (!config.isEmpty())
            m_home->writeFile(QStringLiteral(".codex/config.toml"), config);
        if (!stored.isEmpty())
            m_options->set(stored, ChatOptions::Field::Model, kCodex);

        // The spy is set up after the model is stored, so it does not count that signal, and
        // before the first request, so it cannot miss the answer.
        QSignalSpy read(m_options.get(), &ChatOptions::changed);
        // The return value is ignored: this call only starts the reading of the files, and the
        // lists are final once changed has arrived.
        m_options->efforts(kCodex);
        QVERIFY(read.wait());
        QCOMPARE(choiceIds(m_options->efforts(kCodex)), efforts);
        // Four entries are the default plus the three visible models with a usable slug. Without a
        // cache only the default remains.
        QCOMPARE(choiceIds(m_options->models(kCodex)).size(), cache.isEmpty() ? 1 : 4);
        QCOMPARE(choiceLabels(m_options->efforts(kCodex)).first(), QStringLiteral("Standard"));
    }

    void effortLabels() {
        // Known efforts are matched by exact case, so "HIGH" is shown as it stands, as is the
        // unknown "turbo-9".
        const QList<std::pair<QString, QString>> cases{
            {"low", "Niedrig"},  {"medium", "Mittel"},   {"high", "Hoch"},       {"xhigh", "Sehr hoch"},
            {"max", "Maximal"},  {"ultra", "Ultra"},     {"minimal", "Minimal"}, {"Ultra", "Ultra"},
            {"HIGH", "HIGH"},    {"turbo-9", "turbo-9"},
        };
        for (const auto& [effort, label] : cases)
            QCOMPARE(ChatOptions::effortLabel(effort), label);
    }

    void theConfiguredCodexModelIsItsFirstModelLine() {
        // Blanks and tabs around key and value are trimmed, repeated quotes are stripped, and a
        // line with an empty value is passed over for the next one. A commented line does not
        // count, and without a match the result is empty.
        const QList<std::pair<QByteArray, QString>> cases{
            {"model = \"gpt-5\"\n", "gpt-5"},
            {"model_reasoning_effort = \"high\"\n\n\tmodel\t=  gpt-5-codex \nmodel = \"o3\"", "gpt-5-codex"},
            {"[profiles.fast]\nmodel = \"\"o4-mini\"\"\n", "o4-mini"},
            {"model=\nmodel = later", "later"},
            {"# model = \"x\"\nprovider = \"a=b\"", ""},
            {"", ""},
        };
        for (const auto& [config, model] : cases)
            QCOMPARE(AgentConfigFiles::codexModelLine(QString::fromUtf8(config)), model);
    }
};

KELTO_TEST(ChatOptionsTest)
#include "ChatOptionsTest.moc"
