/*
 * Checks how stored data is tied to the account it belongs to. An identity is reduced to a short
 * fingerprint, the fingerprint is kept per agent in the defaults, and adopt() moves values from
 * their plain key to the same key with the fingerprint appended. The identity for Codex comes from
 * a JSON file. Tests that need storage work on a defaults file and a home directory made anew for
 * each run, and RawDefaults writes and reads the raw values around the calls under test.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/providers/AccountScope.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

using OptionalText = std::optional<QString>;

class AccountScopeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    // Declared after the home, so that it is also destroyed first if cleanup() did not run.
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    // QTest calls this before each test function and again before each data row, so no row sees
    // values that an earlier one stored.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
    }

    // The defaults go before the home directory that holds their file.
    void cleanup() {
        m_defaults.reset();
        m_home.reset();
    }

    void fingerprint_data() {
        QTest::addColumn<OptionalText>("identity");
        QTest::addColumn<OptionalText>("expected");
        const OptionalText abc = QStringLiteral("ba7816bf");
        QTest::newRow("lower") << OptionalText("abc") << abc;
        QTest::newRow("upper") << OptionalText("ABC") << abc;
        QTest::newRow("blanks and line breaks around") << OptionalText(" \tABC \r\n") << abc;
        // Trimming covers Unicode blanks too, not just the ASCII ones of the row above.
        QTest::newRow("no-break space around") << OptionalText(QString::fromUtf8("\u00a0ABC\u00a0")) << abc;
        // Only the ends are trimmed; a blank inside stays part of the identity and gives another
        // fingerprint.
        QTest::newRow("blank inside counts") << OptionalText("a bc") << OptionalText("2e65a630");
        // What is empty after trimming has no fingerprint at all, rather than the hash of an empty
        // text.
        QTest::newRow("only blanks and line breaks") << OptionalText(" \n\t ") << OptionalText();
        QTest::newRow("empty") << OptionalText("") << OptionalText();
        QTest::newRow("none") << OptionalText() << OptionalText();
        // Lower-cased beyond ASCII, then the UTF-8 bytes are hashed.
        QTest::newRow("umlaut") << OptionalText(QString::fromUtf8("ÄNNE@EXAMPLE.ORG|Org-1"))
                                << OptionalText("6670ca14");
    }

    void fingerprint() {
        QFETCH(OptionalText, identity);
        QFETCH(OptionalText, expected);
        QCOMPARE(AccountScope::fingerprint(identity), expected);
    }

    void stored_data() {
        QTest::addColumn<QVariant>("map");
        QTest::addColumn<OptionalText>("claude");
        QTest::addColumn<OptionalText>("codex");
        QTest::newRow("absent") << QVariant() << OptionalText() << OptionalText();
        // "unknown" comes back like any other stored text; it is not turned into no value.
        QTest::newRow("both bound")
            << QVariant(QVariantMap{{"claude", "ba7816bf"}, {"codex", "unknown"}}) << OptionalText("ba7816bf")
            << OptionalText("unknown");
        QTest::newRow("one agent only") << QVariant(QVariantMap{{"codex", "0a1b2c3d"}}) << OptionalText()
                                        << OptionalText("0a1b2c3d");
        // The map is taken whole or not at all: the number under "codex" also costs "claude" its
        // valid entry.
        QTest::newRow("one value not text spoils all")
            << QVariant(QVariantMap{{"claude", "ba7816bf"}, {"codex", qint64(7)}}) << OptionalText() << OptionalText();
        QTest::newRow("not a dictionary") << QVariant(QStringLiteral("ba7816bf")) << OptionalText() << OptionalText();
    }

    void stored() {
        QFETCH(QVariant, map);
        QFETCH(OptionalText, claude);
        QFETCH(OptionalText, codex);
        // An invalid variant stands for a key that was never written, so nothing is set for that
        // row.
        if (map.isValid())
            QVERIFY(RawDefaults(*m_defaults).set("notchAccountFingerprints", map));
        QCOMPARE(AccountScope::stored("claude", *m_defaults), claude);
        QCOMPARE(AccountScope::stored("codex", *m_defaults), codex);
    }

    void adoptMovesUnscopedValuesIntoTheFirstAccount() {
        const QByteArray reading("{\"windows\":[]}");
        RawDefaults(*m_defaults).set("notchChatLines.claude", QVariantList{"hello"});
        RawDefaults(*m_defaults).set("notchChatSession.claude", "session-1");
        // This key names the agent in front and not after a dot, but gets its fingerprint appended
        // in the same way.
        RawDefaults(*m_defaults).set("claudeUsageLastReading", reading);
        // Already scoped: stays, and so does its unscoped value.
        RawDefaults(*m_defaults).set("notchChatModel.claude", "old model");
        // With both keys present the scoped value wins. Moving the plain one over it would lose
        // what the account already has.
        RawDefaults(*m_defaults).set("notchChatModel.claude.ba7816bf", "scoped model");
        // Other scopes are never touched.
        RawDefaults(*m_defaults).set("notchChatLines.claude.unknown", QVariantList{"from unknown"});
        // The value of another agent, which must stay under its plain key when "claude" adopts.
        RawDefaults(*m_defaults).set("notchChatLines.codex", QVariantList{"codex line"});

        AccountScope::adopt("claude", "ba7816bf", *m_defaults);

        // The new key is the old one plus a dot and the fingerprint, and the value keeps its type:
        // list, text or bytes.
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.claude.ba7816bf"), QVariant(QVariantList{"hello"}));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatSession.claude.ba7816bf"), QVariant("session-1"));
        QCOMPARE(RawDefaults(*m_defaults).value("claudeUsageLastReading.ba7816bf"), QVariant(reading));
        // The values are moved, not copied; a plain key left behind could be adopted once more by
        // a later account.
        QVERIFY(!RawDefaults(*m_defaults).contains("notchChatLines.claude"));
        QVERIFY(!RawDefaults(*m_defaults).contains("notchChatSession.claude"));
        QVERIFY(!RawDefaults(*m_defaults).contains("claudeUsageLastReading"));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatModel.claude"), QVariant("old model"));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatModel.claude.ba7816bf"), QVariant("scoped model"));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.claude.unknown"),
                 QVariant(QVariantList{"from unknown"}));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.codex"), QVariant(QVariantList{"codex line"}));
    }

    // "unknown" stands for no real account, so unscoped data waits under its plain key until one
    // is identified.
    void adoptWithUnknownChangesNothing() {
        RawDefaults(*m_defaults).set("notchChatLines.codex", QVariantList{"line"});
        AccountScope::adopt("codex", "unknown", *m_defaults);
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.codex"), QVariant(QVariantList{"line"}));
        QVERIFY(!RawDefaults(*m_defaults).contains("notchChatLines.codex.unknown"));
    }

    void codexIdentity_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<OptionalText>("identity");
        // The id is taken as it stands, capitals and trailing blank included, with "codex:" in
        // front. Trimming and lower-casing are left to fingerprint().
        QTest::newRow("account id")
            << QByteArray(R"({"OPENAI_API_KEY":null,"tokens":{"id_token":"x","access_token":"y",)"
                          R"("refresh_token":"z","account_id":"Acc-123 "},"last_refresh":"2025-01-01T00:00:00Z"})")
            << OptionalText("codex:Acc-123 ");
        QTest::newRow("empty id") << QByteArray(R"({"tokens":{"account_id":""}})") << OptionalText();
        QTest::newRow("id not text") << QByteArray(R"({"tokens":{"account_id":42}})") << OptionalText();
        QTest::newRow("no id") << QByteArray(R"({"tokens":{}})") << OptionalText();
        QTest::newRow("tokens not an object") << QByteArray(R"({"tokens":"abc"})") << OptionalText();
        // The id is there but inside an array; only an object at the top level is read.
        QTest::newRow("top level an array") << QByteArray(R"([{"tokens":{"account_id":"a"}}])") << OptionalText();
        // Broken JSON gives no identity, even though the id itself could still be made out.
        QTest::newRow("truncated") << QByteArray(R"({"tokens":{"account_id":"a")") << OptionalText();
        QTest::newRow("empty file") << QByteArray() << OptionalText();
    }

    void codexIdentity() {
        QFETCH(QByteArray, content);
        QFETCH(OptionalText, identity);
        m_home->writeFile(".codex/auth.json", content);
        QCOMPARE(AccountScope::codexIdentity(m_home->path(".codex/auth.json")), identity);
    }

    // Relies on init() having made a new home in which no auth file was written.
    void codexIdentityOfAMissingFile() {
        QCOMPARE(AccountScope::codexIdentity(m_home->path(".codex/auth.json")), OptionalText());
    }
};

KELTO_TEST(AccountScopeTest)
#include "AccountScopeTest.moc"
