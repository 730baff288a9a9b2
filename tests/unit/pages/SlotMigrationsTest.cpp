/*
 * Checks the conversions that bring old stored notch settings into their present form, and two
 * readers of such settings. A test writes the old text raw, runs the migration and compares the
 * raw store afterwards, so it sees what was written as well as what was left alone. No defaults
 * are registered here, which means that a valid stored value can only come from the test or from
 * the migration. The design test also reads the result through currentNotchDesign, and the
 * appearance test has a reader but no migration.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/notchview/NotchDesign.h"
#include "model/pages/NotchAppearance.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/OpenComplicationLayout.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {
using Stored = QMap<QString, QString>;  // place name -> stored "notchSlot." text
}

// The launch migrations of retired settings.
class SlotMigrationsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        // A new store for each data row: a flag left by an earlier row would break the checks for
        // absent flags.
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
    }

    void cleanup() {
        m_defaults.reset();
        m_home.reset();
    }

    void automaticPlacesGetARealKind_data() {
        QTest::addColumn<Stored>("before");
        QTest::addColumn<Stored>("after");
        // The list is exact: a place missing from it must end up without a stored flag.
        QTest::addColumn<QStringList>("flagged");  // places whose automatic flag is set

        // With both sides automatic the pair must not show one kind twice, so the left place gets
        // primaryPercent and the right one agentBars.
        QTest::newRow("both closed automatic")
            << Stored{{"closedLeft", "automatic"}, {"closedRight", "automatic"}}
            << Stored{{"closedLeft", "primaryPercent"}, {"closedRight", "agentBars"}}
            << QStringList{"closedLeft", "closedRight"};
        // The automatic left place avoids the kind its mirror shows. With agentBars on the right
        // it becomes primaryPercent; with clock or nothing there, as in the next two rows, it
        // becomes agentBars.
        QTest::newRow("mirror shows agentBars")
            << Stored{{"openLeft", "automatic"}, {"openRight", "agentBars"}}
            << Stored{{"openLeft", "primaryPercent"}, {"openRight", "agentBars"}} << QStringList{"openLeft"};
        QTest::newRow("mirror shows clock")
            << Stored{{"openLeft", "automatic"}, {"openRight", "clock"}}
            << Stored{{"openLeft", "agentBars"}, {"openRight", "clock"}} << QStringList{"openLeft"};
        QTest::newRow("mirror absent") << Stored{{"openLeft", "automatic"}} << Stored{{"openLeft", "agentBars"}}
                                       << QStringList{"openLeft"};
        QTest::newRow("right automatic, left primaryPercent")
            << Stored{{"closedLeft", "primaryPercent"}, {"closedRight", "automatic"}}
            << Stored{{"closedLeft", "primaryPercent"}, {"closedRight", "agentBars"}} << QStringList{"closedRight"};
        // An inner place keeps even the text "automatic" and gets no flag.
        QTest::newRow("inner places untouched") << Stored{{"openLeftInner", "automatic"}}
                                                << Stored{{"openLeftInner", "automatic"}} << QStringList{};
        QTest::newRow("real kinds untouched") << Stored{{"closedLeft", "clock"}} << Stored{{"closedLeft", "clock"}}
                                              << QStringList{};
    }

    void automaticPlacesGetARealKind() {
        QFETCH(Stored, before);
        QFETCH(Stored, after);
        QFETCH(QStringList, flagged);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            RawDefaults(*m_defaults).set("notchSlot." + it.key(), it.value());
        migrateAutomaticSlotPlaces(*m_defaults);
        migrateAutomaticSlotPlaces(*m_defaults);  // a second run finds nothing to do
        // Walks over all places, not just those in the row, so a stray write elsewhere fails too.
        // For a place the row does not mention, after.value gives an empty string, which equals
        // the text of an unset key.
        for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
            const QString name = toRaw(place);
            QCOMPARE(RawDefaults(*m_defaults).storedValue("notchSlot." + name).toString(), after.value(name));
            // Tests that the flag exists, not which value it holds.
            QCOMPARE(RawDefaults(*m_defaults).storedValue("notchSlotAuto." + name).isValid(), flagged.contains(name));
        }
    }

    void retiredOpenLayoutBecomesALargeSlot_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("large");
        QTest::newRow("oneLarge") << "oneLarge" << true;
        QTest::newRow("other value") << "twoSmall" << false;
    }

    void retiredOpenLayoutBecomesALargeSlot() {
        QFETCH(QString, stored);
        QFETCH(bool, large);
        RawDefaults(*m_defaults).set("notchOpenComplicationLayout", stored);
        OpenComplicationLayout::migrate(*m_defaults);
        // The retired key has to disappear in both rows, including the one whose value sets
        // nothing new.
        QVERIFY(!RawDefaults(*m_defaults).contains("notchOpenComplicationLayout"));
        // Only "oneLarge" leaves a large flag for openLeft; for another value the key must stay
        // absent, not be stored as false.
        QCOMPARE(RawDefaults(*m_defaults).storedValue("notchSlotLarge.openLeft").isValid(), large);
    }

    void clearGlassBecomesGlass_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::addColumn<NotchDesign>("design");
        // The stored text and the design it reads as are separate results: "clearGlass" is
        // rewritten to "glass", and "glass" reads as Smoke.
        QTest::newRow("clearGlass") << "clearGlass" << "glass" << NotchDesign::Smoke;
        QTest::newRow("liquidFade stays") << "liquidFade" << "liquidFade" << NotchDesign::LiquidFade;
        // The migration keeps a text it does not know; the fallback to Black happens on reading
        // and is not written back.
        QTest::newRow("unknown stays, reads black") << "neon" << "neon" << NotchDesign::Black;
    }

    void clearGlassBecomesGlass() {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QFETCH(NotchDesign, design);
        RawDefaults(*m_defaults).set("notchDesign", stored);
        migrateNotchDesign(*m_defaults);
        QCOMPARE(RawDefaults(*m_defaults).storedValue("notchDesign").toString(), after);
        QCOMPARE(currentNotchDesign(*m_defaults), design);
    }

    void appearanceFallsBackToSystem_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<NotchAppearance>("appearance");
        QTest::newRow("absent") << "" << NotchAppearance::System;
        QTest::newRow("dark") << "dark" << NotchAppearance::Dark;
        QTest::newRow("light") << "light" << NotchAppearance::Light;
        // Raw names match by exact case, so "Dark" counts as unknown and gives System.
        QTest::newRow("capitalised") << "Dark" << NotchAppearance::System;
    }

    void appearanceFallsBackToSystem() {
        QFETCH(QString, stored);
        QFETCH(NotchAppearance, appearance);
        // An empty column stands for an absent key, so nothing may be written in that row.
        if (!stored.isEmpty())
            RawDefaults(*m_defaults).set("notchAppearance", stored);
        QCOMPARE(currentNotchAppearance(*m_defaults), appearance);
    }
};

KELTO_TEST(SlotMigrationsTest)
#include "SlotMigrationsTest.moc"
