/*
 * Tests how the choice of enabled providers and the primary one is stored, repaired on loading and
 * changed by switching single providers on or off. Tables of raw stored values go through
 * ProviderRoster::load(), and tables of steps go through ProviderRoster::set(). Kinds are written
 * as their raw texts and converted by small helpers, which keeps the rows readable. Which kinds
 * are known depends on the static ProviderRegistry, so init() loads one user-defined provider
 * before each test and cleanup() reloads after the home is gone.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderRoster.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kelto;

namespace {

// These keys repeat the stored names on purpose of comparison: the tests write and read the raw
// values, so a renamed key in the stored form makes them fail.
const QString primaryKey = QStringLiteral("notchPrimaryProvider");
const QString enabledKey = QStringLiteral("notchEnabledProviders");

QStringList raws(const QList<ProviderKind>& kinds) {
    QStringList result;
    for (const ProviderKind& kind : kinds)
        result << kind.rawValue();
    return result;
}

// Converts without checking, so a text such as "gone" becomes a kind that no provider stands
// behind. Tests need this to build rosters with members that are no longer known.
QList<ProviderKind> kinds(const QStringList& raws) {
    QList<ProviderKind> result;
    for (const QString& raw : raws)
        result << ProviderKind(raw);
    return result;
}

// Fills the roster directly, past the repairs done by load() and set(), so repeats or a primary
// that is not enabled are possible as a starting point.
ProviderRoster roster(const QString& primary, const QStringList& enabled) {
    return ProviderRoster{ProviderKind(primary), kinds(enabled)};
}

// One loaded user-defined provider, "mein-agent".
void loadUserDefinedProvider() {
    QDir().mkpath(ProviderRegistry::folder());
    QFile file(ProviderRegistry::folder() + "/mein-agent.json");
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"id": "mein-agent", "name": "Mein Agent"})") < 0)
        qFatal("cannot write the provider document");
    // Closed before the reload, since the content may still sit in the file's buffer and the
    // registry would then read an empty document.
    file.close();
    ProviderRegistry::reload();
}

}  // namespace

class ProviderRosterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    // Its file lies below the home, so it is created after m_home and given up before it.
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->configHome() + "/kelto/defaults.json", test::plainCommandLine);
        // Comes last because it writes into the registry folder of the new home.
        loadUserDefinedProvider();
    }
    void cleanup() {
        m_defaults.reset();
        m_home.reset();
        ProviderRegistry::reload();
    }

    void load_data() {
        // Loading drops unknown kinds, then keeps the stored primary if it is among the enabled
        // ones and otherwise takes the first of them. With nothing left it gives the default
        // roster: claude as primary and an empty list.
        QTest::addColumn<QVariant>("enabled");  // invalid: not stored
        QTest::addColumn<QVariant>("primary");
        QTest::addColumn<QString>("expectedPrimary");
        QTest::addColumn<QStringList>("expectedEnabled");
        const QVariant none;
        QTest::newRow("nothing stored") << none << none << "claude" << QStringList();
        // "gone" is dropped from the list, which leaves codex; the stored primary is unknown too,
        // so the first remaining kind takes its place.
        QTest::newRow("unknown dropped, unknown primary")
            << QVariant(QStringList{"codex", "gone"}) << QVariant("gone") << "codex" << QStringList{"codex"};
        QTest::newRow("stored order kept") << QVariant(QStringList{"grok", "codex"}) << QVariant("codex") << "codex"
                                           << QStringList{"grok", "codex"};
        // The stored primary codex does not survive an empty list; the whole default applies.
        QTest::newRow("empty list") << QVariant(QStringList()) << QVariant("codex") << "claude" << QStringList();
        // One element of another type makes the entire list unusable, unlike an unknown text,
        // which is dropped by itself. So codex is lost here and the default applies.
        QTest::newRow("a number among texts") << QVariant(QVariantList{"codex", qint64(3)}) << QVariant("codex")
                                              << "claude" << QStringList();
        QTest::newRow("not a list") << QVariant("codex") << QVariant("codex") << "claude" << QStringList();
        // Raw texts are matched exactly: "Claude" with a capital is as unknown as "gone".
        QTest::newRow("only unknown") << QVariant(QStringList{"gone", "Claude"}) << QVariant("gone") << "claude"
                                      << QStringList();
        QTest::newRow("repeats kept") << QVariant(QStringList{"codex", "codex"}) << none << "codex"
                                      << QStringList{"codex", "codex"};
        // claude is a known kind, but that is not enough: the primary must also be enabled, so
        // grok takes over.
        QTest::newRow("primary not enabled") << QVariant(QStringList{"grok"}) << QVariant("claude") << "grok"
                                             << QStringList{"grok"};
        QTest::newRow("primary not text") << QVariant(QStringList{"grok", "codex"}) << QVariant(QVariantList{"codex"})
                                          << "grok" << QStringList{"grok", "codex"};
        QTest::newRow("user-defined") << QVariant(QStringList{"mein-agent", "claude"}) << QVariant("mein-agent")
                                      << "mein-agent" << QStringList{"mein-agent", "claude"};
    }
    void load() {
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, primary);
        QFETCH(QString, expectedPrimary);
        QFETCH(QStringList, expectedEnabled);
        // Written through RawDefaults so that values which save() would not produce, such as a
        // number in the list, can be stored.
        RawDefaults(*m_defaults).set(enabledKey, enabled);
        RawDefaults(*m_defaults).set(primaryKey, primary);
        const ProviderRoster loaded = ProviderRoster::load(*m_defaults);
        QCOMPARE(loaded.primary.rawValue(), expectedPrimary);
        QCOMPARE(raws(loaded.enabled), expectedEnabled);
    }

    void aProviderWhoseDocumentIsGoneIsDroppedOnLoad() {
        // Saved while the provider is still known. After its document is removed and the registry
        // reloaded, the stored list shrinks to claude, and the primary moves there.
        roster("mein-agent", {"claude", "mein-agent"}).save(*m_defaults);
        QVERIFY(QFile::remove(ProviderRegistry::folder() + "/mein-agent.json"));
        ProviderRegistry::reload();
        QCOMPARE(ProviderRoster::load(*m_defaults), roster("claude", {"claude"}));
    }

    // Each step is "+kind" (enable) or "-kind" (disable), applied in order.
    void set_data() {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expectedPrimary");
        QTest::addColumn<QStringList>("expectedEnabled");
        QTest::newRow("first enabled becomes primary") << "claude" << QStringList() << QStringList{"+grok"} << "grok"
                                                       << QStringList{"grok"};
        // Enabling rebuilds the list in the order of all kinds, so claude moves ahead of grok
        // although it was added later. The primary stays grok, as it was enabled already.
        QTest::newRow("second keeps primary, order of all kinds")
            << "claude" << QStringList() << QStringList{"+grok", "+claude"} << "grok" << QStringList{"claude", "grok"};
        QTest::newRow("already enabled changes nothing")
            << "grok" << QStringList{"codex", "grok"} << QStringList{"+codex"} << "grok"
            << QStringList{"codex", "grok"};
        QTest::newRow("repeats disappear on the next enable")
            << "codex" << QStringList{"codex", "codex"} << QStringList{"+claude"} << "codex"
            << QStringList{"claude", "codex"};
        QTest::newRow("stored order is rebuilt") << "codex" << QStringList{"grok", "codex"} << QStringList{"+claude"}
                                                 << "codex" << QStringList{"claude", "codex", "grok"};
        // The kind just enabled becomes primary, not the first in the list: the result is grok
        // although codex stands before it. load() decides differently and would take the first.
        QTest::newRow("primary not enabled is replaced")
            << "claude" << QStringList{"codex"} << QStringList{"+grok"} << "grok" << QStringList{"codex", "grok"};
        // mein-agent stays primary because it was enabled first, while the built-in codex is
        // placed before it in the list.
        QTest::newRow("user-defined after the built-ins")
            << "claude" << QStringList() << QStringList{"+mein-agent", "+codex"} << "mein-agent"
            << QStringList{"codex", "mein-agent"};
        QTest::newRow("members no longer known are dropped")
            << "codex" << QStringList{"codex", "gone"} << QStringList{"+grok"} << "codex"
            << QStringList{"codex", "grok"};
        // The primary leaves the list, so the first kind that remains follows it.
        QTest::newRow("disabling the primary") << "claude" << QStringList{"claude", "codex"} << QStringList{"-claude"}
                                               << "codex" << QStringList{"codex"};
        // The first step makes codex primary. The second empties the list and leaves no kind to
        // follow, so codex remains primary without being enabled.
        QTest::newRow("disabling the last keeps it primary")
            << "claude" << QStringList{"claude", "codex"} << QStringList{"-claude", "-codex"} << "codex"
            << QStringList();
        // Both entries of codex go in one step, so no second disabling is needed.
        QTest::newRow("disabling removes every repeat")
            << "grok" << QStringList{"codex", "grok", "codex"} << QStringList{"-codex"} << "grok"
            << QStringList{"grok"};
        QTest::newRow("disabling one not enabled") << "codex" << QStringList{"codex"} << QStringList{"-grok"}
                                                   << "codex" << QStringList{"codex"};
    }
    void set() {
        QFETCH(QString, primary);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, steps);
        QFETCH(QString, expectedPrimary);
        QFETCH(QStringList, expectedEnabled);
        ProviderRoster changed = roster(primary, enabled);
        for (const QString& step : steps)
            changed.set(ProviderKind(step.mid(1)), step.startsWith(u'+'));
        QCOMPARE(changed.primary.rawValue(), expectedPrimary);
        QCOMPARE(raws(changed.enabled), expectedEnabled);
    }

    void savedRosterLoadsAgain() {
        const ProviderRoster saved = roster("grok", {"claude", "grok", "mein-agent"});
        saved.save(*m_defaults);
        // Reads the raw values between saving and loading, so a fault that save() and load() share
        // cannot cancel itself out.
        QCOMPARE(RawDefaults(*m_defaults).value(primaryKey), QVariant("grok"));
        QCOMPARE(RawDefaults(*m_defaults).stringArray(enabledKey),
                 std::optional<QStringList>({"claude", "grok", "mein-agent"}));
        QCOMPARE(ProviderRoster::load(*m_defaults), saved);
    }

    void emptiedRosterLoadsAsTheDefault() {
        ProviderRoster emptied = roster("claude", {"claude", "codex"});
        emptied.set(ProviderKind::claude(), false);
        emptied.set(ProviderKind::codex(), false);
        emptied.save(*m_defaults);
        // The last disabled kind is stored as primary, but loading an empty list ignores it, so
        // the roster comes back as the default and not with codex.
        QCOMPARE(RawDefaults(*m_defaults).value(primaryKey), QVariant("codex"));
        QCOMPARE(ProviderRoster::load(*m_defaults), ProviderRoster::defaultRoster());
    }

    void secondaryLeavesOutThePrimary() {
        QCOMPARE(raws(roster("codex", {"claude", "codex", "grok"}).secondary()), QStringList({"claude", "grok"}));
        // With a primary that is not enabled there is nothing to leave out, and the list comes
        // back whole and in order.
        QCOMPARE(raws(roster("codex", {"claude", "grok"}).secondary()), QStringList({"claude", "grok"}));
    }
};

KELTO_TEST(ProviderRosterTest)
#include "ProviderRosterTest.moc"
