/*
 * Checks how the map from agent to account fingerprint reacts to one account check. A row sets the
 * old entry, calls update() with an identity and a signed-in flag, and compares both the change it
 * reports and the entry it leaves behind. The two can differ: an entry may be written although no
 * change is reported.
 */
#include "model/providers/AccountScope.h"
#include "model/providers/AccountScopeBindings.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;
using Bindings = AccountScope::Bindings;
using Change = Bindings::Change;

using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(Change)

namespace {
const QString abc = QStringLiteral("ba7816bf");                 // "abc"
// Computed rather than written out, so the rows test the switch and not the hash. The dereference
// relies on an identity that is not blank having a fingerprint.
const QString other = *AccountScope::fingerprint(QStringLiteral("other@example.com"));
}  // namespace

class AccountScopeBindingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void update_data() {
        QTest::addColumn<OptionalText>("old");
        QTest::addColumn<OptionalText>("identity");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<Change>("change");
        QTest::addColumn<OptionalText>("entry");

        // Case and the trailing blank are dropped before hashing, so "ABC " binds to the
        // fingerprint of "abc".
        QTest::newRow("first account") << OptionalText() << OptionalText("ABC ") << true << Change::adopted(abc)
                                       << OptionalText(abc);
        // The entry becomes "unknown", yet the change is none, as there is no account whose data
        // could be adopted.
        QTest::newRow("first sign-in without identity")
            << OptionalText() << OptionalText() << true << Change::none() << OptionalText("unknown");
        // Going from "unknown" to a real account counts as adopting the first account, not as a
        // switch.
        QTest::newRow("unknown, then identified")
            << OptionalText("unknown") << OptionalText("abc") << true << Change::adopted(abc) << OptionalText(abc);
        QTest::newRow("unknown again") << OptionalText("unknown") << OptionalText(" ") << true << Change::none()
                                       << OptionalText("unknown");
        QTest::newRow("same account") << OptionalText(abc) << OptionalText("abc") << true << Change::none()
                                      << OptionalText(abc);
        QTest::newRow("another account") << OptionalText(abc) << OptionalText("other@example.com") << true
                                         << Change::switched(abc, other) << OptionalText(other);
        // The other direction is a switch: the data of the known account must not pass to an
        // unidentified one.
        QTest::newRow("account no longer identified")
            << OptionalText(abc) << OptionalText() << true << Change::switched(abc, "unknown")
            << OptionalText("unknown");
        // While signed out the identity is ignored, even one that belongs to another account.
        QTest::newRow("signed out keeps the binding")
            << OptionalText(abc) << OptionalText("other@example.com") << false << Change::none() << OptionalText(abc);
        QTest::newRow("signed out, never bound")
            << OptionalText() << OptionalText("abc") << false << Change::none() << OptionalText();
    }

    void update() {
        QFETCH(OptionalText, old);
        QFETCH(OptionalText, identity);
        QFETCH(bool, signedIn);
        QFETCH(Change, change);
        QFETCH(OptionalText, entry);

        Bindings bindings;
        // An entry of another agent stands by to show that update() touches only the agent it is
        // given.
        bindings.fingerprints.insert("codex", "0a1b2c3d");
        if (old)
            bindings.fingerprints.insert("claude", *old);
        QVERIFY(bindings.update("claude", identity, signedIn) == change);
        // A missing entry has to compare as no value, which value() alone could not tell from an
        // empty text.
        QCOMPARE(bindings.fingerprints.contains("claude") ? OptionalText(bindings.fingerprints.value("claude"))
                                                          : OptionalText(),
                 entry);
        QCOMPARE(bindings.fingerprints.value("codex"), QString("0a1b2c3d"));
    }
};

KELTO_TEST(AccountScopeBindingsTest)
#include "AccountScopeBindingsTest.moc"
