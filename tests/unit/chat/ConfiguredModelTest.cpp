/*
 * Checks which model AgentConfigFiles reports from an agent's own settings: a JSON object for
 * claude, a file read by lines for codex. Each row writes at most one file into a fresh home and
 * then asks by provider name alone. The expected value is an optional, and it is unset wherever
 * the file, the key or a usable value is lacking.
 */
#include "model/chat/AgentConfigFiles.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

using OptionalText = std::optional<QString>;

class ConfiguredModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheAgentsOwnSettings_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<OptionalText>("expected");
        const QString claude = QStringLiteral(".claude/settings.json");
        const QString codex = QStringLiteral(".codex/config.toml");
        QTest::newRow("claude model") << "claude" << claude << QByteArray(R"({"model":"opus","x":1})")
                                      << OptionalText("opus");
        // A number is not turned into text; the setting counts as absent.
        QTest::newRow("claude model not a text") << "claude" << claude << QByteArray(R"({"model":5})")
                                                 << OptionalText();
        QTest::newRow("claude not an object") << "claude" << claude << QByteArray(R"(["opus"])") << OptionalText();
        QTest::newRow("claude cut short") << "claude" << claude << QByteArray("{\"model\":\"op") << OptionalText();
        // The empty file name tells the test to write nothing.
        QTest::newRow("claude no file") << "claude" << QString() << QByteArray() << OptionalText();
        QTest::newRow("codex quoted") << "codex" << codex << QByteArray("model = \"gpt-5\"\n") << OptionalText("gpt-5");
        // The key must be exactly "model", so a longer key that begins with it is skipped. The
        // tabs around the quoted value are removed.
        QTest::newRow("codex effort line first, not taken")
            << "codex" << codex << QByteArray("model_reasoning_effort = \"high\"\n\nmodel=\t\"o3\"\t\n")
            << OptionalText("o3");
        QTest::newRow("codex first model line wins")
            << "codex" << codex << QByteArray("model = \"first\"\n[profiles.x]\nmodel = \"second\"\n")
            << OptionalText("first");
        // The line is split at its first equals sign only, so "a=b" survives in full.
        QTest::newRow("codex value keeps a later equals sign")
            << "codex" << codex << QByteArray("model = \"a=b\"\n") << OptionalText("a=b");
        // A bare "model =" does not end the search; the next line with a value supplies "later".
        QTest::newRow("codex empty value") << "codex" << codex << QByteArray("model =\nmodel = \"later\"\n")
                                           << OptionalText("later");
        // Stripping the quotes leaves nothing, which is reported as no model and not as an empty
        // name.
        QTest::newRow("codex quotes only") << "codex" << codex << QByteArray("model = \"\"\n") << OptionalText();
        QTest::newRow("codex no model") << "codex" << codex << QByteArray("approval = \"never\"\n")
                                        << OptionalText();
        // The settings of claude exist here, yet they must not answer for a provider with another
        // name.
        QTest::newRow("another provider") << "grok" << claude << QByteArray(R"({"model":"opus"})")
                                          << OptionalText();
    }

    void readsTheAgentsOwnSettings() {
        QFETCH(QString, provider);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(OptionalText, expected);
        // Created before the lookup, which is given no path and has to find the file through the
        // home directory.
        TestHome home;
        if (!file.isEmpty())
            home.writeFile(file, content);
        QCOMPARE(AgentConfigFiles::configuredModel(provider), expected);
    }
};

KELTO_TEST(ConfiguredModelTest)
#include "ConfiguredModelTest.moc"
