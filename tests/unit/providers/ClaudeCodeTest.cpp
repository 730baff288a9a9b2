/*
 * Checks how the JSON status output of the Claude tool becomes an account state and an identity.
 * Each row of readStatus_data holds raw bytes and both expected results, and the test compares the
 * two separately. Output that is not exactly one JSON object gives the unknown state, while an
 * object that does not clearly say logged in gives signed out.
 */
#include "model/providers/ClaudeCode.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using OptionalText = std::optional<QString>;

class ClaudeCodeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `claude auth status --json` as the tool prints it, and what breaks it.
    void readStatus_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<AgentAccountState>("state");
        QTest::addColumn<OptionalText>("identity");

        // The identity is the e-mail and the organisation id joined by a bar; the text shown for
        // the account is the e-mail alone.
        const QByteArray full = R"({"loggedIn":true,"authMethod":"claude.ai","apiProvider":"firstParty",)"
                                R"("email":"ada@example.com","orgId":"9f3c-org","orgName":"Ada Org",)"
                                R"("subscriptionType":"max"})";
        QTest::newRow("e-mail, organisation and plan")
            << full << AgentAccountState::signedIn("ada@example.com") << OptionalText("ada@example.com|9f3c-org");
        QTest::newRow("followed by a line break") << full + "\n" << AgentAccountState::signedIn("ada@example.com")
                                                  << OptionalText("ada@example.com|9f3c-org");
        // Without an e-mail the plan becomes the shown text, "max" turning into "Claude Max", but
        // it stays out of the identity, which is then just the organisation id.
        QTest::newRow("no e-mail: the plan")
            << QByteArray(R"({"loggedIn":true,"orgId":"9f3c-org","subscriptionType":"max"})")
            << AgentAccountState::signedIn("Claude Max") << OptionalText("9f3c-org");
        // Each word gets a capital first letter and small letters after it, and the double space
        // survives. A plan does not identify an account, so the identity is empty.
        QTest::newRow("plan of several words")
            << QByteArray(R"({"loggedIn":true,"subscriptionType":"tEAM  plan"})")
            << AgentAccountState::signedIn("Claude Team  Plan") << OptionalText();
        QTest::newRow("e-mail alone") << QByteArray(R"({"loggedIn":true,"email":"ada@example.com"})")
                                      << AgentAccountState::signedIn("ada@example.com")
                                      << OptionalText("ada@example.com");
        // Null and a number are not text, so both fields count as absent; the account is still
        // signed in.
        QTest::newRow("nothing known") << QByteArray(R"({"loggedIn":true,"email":null,"orgId":7})")
                                       << AgentAccountState::signedIn() << OptionalText();
        // The e-mail is ignored once loggedIn is false, so no identity is left over from a
        // signed-out account.
        QTest::newRow("logged out") << QByteArray(R"({"loggedIn":false,"email":"ada@example.com"})")
                                    << AgentAccountState::signedOut() << OptionalText();
        // Just the JSON value true counts, not the word in quotes.
        QTest::newRow("loggedIn as text") << QByteArray(R"({"loggedIn":"true","email":"ada@example.com"})")
                                          << AgentAccountState::signedOut() << OptionalText();
        QTest::newRow("no loggedIn") << QByteArray(R"({"email":"ada@example.com"})")
                                     << AgentAccountState::signedOut() << OptionalText();
        QTest::newRow("error text") << QByteArray("error: unknown command 'auth'\n") << AgentAccountState::unknown()
                                    << OptionalText();
        // Ten bytes fewer end the output inside the key subscriptionType. The e-mail is complete
        // by then, yet nothing is taken from broken JSON.
        QTest::newRow("truncated") << full.left(full.size() - 10) << AgentAccountState::unknown() << OptionalText();
        QTest::newRow("nothing (not started, timed out)")
            << QByteArray() << AgentAccountState::unknown() << OptionalText();
        QTest::newRow("not an object") << QByteArray(R"([{"loggedIn":true}])") << AgentAccountState::unknown()
                                       << OptionalText();
        QTest::newRow("two objects") << full + full << AgentAccountState::unknown() << OptionalText();
    }

    void readStatus() {
        QFETCH(QByteArray, output);
        QFETCH(AgentAccountState, state);
        QFETCH(OptionalText, identity);
        const AgentAccountChecked checked = ClaudeCode::readStatus(output);
        QCOMPARE(checked.state, state);
        QCOMPARE(checked.identity, identity);
    }
};

KELTO_TEST(ClaudeCodeTest)
#include "ClaudeCodeTest.moc"
