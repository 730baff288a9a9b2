/*
 * Pins down how Prefs registers defaults, resets settings and migrates the copied images setting.
 * The tables of expected defaults, resettable keys and surviving keys are written out by hand, so
 * a change in Prefs has to be repeated here to pass. Each test opens its own Defaults store in a
 * temporary home and looks at it through RawDefaults, where value includes registered defaults and
 * storedValue shows only what was written. The page restoration handed to a reset runs later from
 * the event loop, so those tests have to turn the loop themselves.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/shell/Prefs.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/TypedText.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using namespace kelto;
using kelto::test::typed;

namespace {


// Building the path from the home alone lets two stores opened one after the other in the same
// TestHome share a file, which the relaunch test depends on.
QString settingsPath(const test::TestHome& home) {
    return home.configHome() + "/kelto/defaults.json";
}

// Every registered default, typed as the readers expect it.
const QList<std::pair<QString, QString>> expectedDefaults = {
    {"keltoShowStatusItem", "bool:true"},
    {"notchShowGear", "bool:true"},
    {"notchShadow", "bool:true"},
    {"notchActivityOverride", "bool:true"},
    {"notchSideWidth", "string:normal"},
    {"notchSideEntry", "bool:true"},
    {"notchPassThrough", "bool:true"},
    {"notchMediaKeyHUD", "bool:false"},
    {"notchAudioOutputHUD", "bool:true"},
    {"notchLive.power", "bool:true"},
    {"notchLive.capsLock", "bool:true"},
    {"tormelRezirBackground", "string:white"},
    {"notchMotion", "string:system"},
    {"notchOpenDelay", "double:0.12"},
    {"notchHaptics", "bool:true"},
    {"notchHideFromCapture", "bool:false"},
    {"notchStartSection", "string:automatic"},
    {"notchShelfFirst", "bool:false"},
    {"notchSwipe", "bool:true"},
    {"notchSwipeSensitivity", "string:medium"},
    {"notchCommandDigits", "bool:true"},
    {"notchWindowScroll", "bool:true"},
    {"notchAgentWindow", "string:urgent"},
    {"notchOpenInterval", "double:45"},
    {"notchRestingInterval", "double:300"},
    {"notchShelfCapacity", "int:10"},
    {"notchShelfCopiedImages", "bool:false"},
    {"notchClipboardLimit", "int:60"},
    {"notchClipboardRetentionDays", "int:0"},
    {"notchClipboardCardSize", "string:normal"},
    {"notchDesign", "string:black"},
    {"notchGlassTint", "string:none"},
    {"notchSlotAuto.closedLeft", "bool:true"},
    {"notchSlotAuto.openLeft", "bool:true"},
    {"notchSlotAuto.openRight", "bool:true"},
    {"notchChatRememberOpen", "bool:false"},
};

// Resettable keys without a registered default, such as notchHotKey, give "absent", the same text
// the rows use for a missing value. notchShelfCapacity gives "int:10".
QString expectedDefault(const QString& key) {
    for (const auto& [registered, value] : expectedDefaults)
        if (registered == key)
            return value;
    return QStringLiteral("absent");
}

// What a reset removes, in its order.
const QStringList expectedResettable = {
    "keltoShowStatusItem", "notchShowGear", "notchShadow", "notchActivityOverride", "notchSideWidth",
    "notchSideEntry", "notchPassThrough", "notchMediaKeyHUD", "notchAudioOutputHUD", "notchMotion",
    "notchOpenDelay", "notchHaptics", "notchHideFromCapture", "notchStartSection", "notchLastSection",
    "notchShelfFirst", "notchSwipe", "notchSwipeSensitivity", "notchCommandDigits", "notchWindowScroll",
    "notchAgentWindow", "notchOpenInterval", "notchRestingInterval", "notchShelfCapacity",
    "notchShelfCopiedImages", "notchClipboardLimit", "notchClipboardRetentionDays", "notchClipboardExcludedApps",
    "notchClipboardCardSize", "notchShelfTileSize", "notchMirrorNotifications", "notchMirrorHidePreview",
    "notchBubbleSize", "notchHotKey", "notchAppearance", "notchDesign", "notchGlassTint", "notchPresentation",
    "notchPlacement", "notchScreenID", "notchTriggerSpan", "notchTriggerDepth", "notchLive.power",
    "notchLive.capsLock", "tormelRezirBackground",
    "notchSlot.closedLeft", "notchSlot.closedRight", "notchSlot.openLeft", "notchSlot.openRight",
    "notchSlot.openLeftInner", "notchSlot.openRightInner",
    "notchSlotAuto.closedLeft", "notchSlotAuto.closedRight", "notchSlotAuto.openLeft", "notchSlotAuto.openRight",
    "notchSlotAuto.openLeftInner", "notchSlotAuto.openRightInner",
    "notchSlotLarge.openLeft", "notchSlotLarge.openRight",
};

// Keys a reset must leave alone.
const QStringList survivors = {
    "notchPages", "notchCopiedImagesOffShelf", "keltoLaunchedBefore", "keltoOnboardingStarted",
    "keltoOnboardingDone", "AppleLanguages", "claudeTokenBudget", "settingsLastPage", "notchChatProvider",
};

// This text matches no registered default, so a value that outlived a reset can't be mistaken for
// a default showing through.
const QString marker = QStringLiteral("stored by the user");

}  // namespace

class PrefsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void registersEachDefault_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        for (const auto& [key, value] : expectedDefaults)
            QTest::newRow(qPrintable(key)) << key << value;
        // Read with their readers' own fallbacks.
        for (const char* key : {"notchSlotAuto.closedRight", "notchSlotAuto.openLeftInner",
                                "notchSlotAuto.openRightInner", "notchLastSection", "notchHotKey", "notchPlacement",
                                "notchSlot.closedLeft", "notchPages", "notchCopiedImagesOffShelf"})
            QTest::newRow(key) << QString(key) << "absent";
    }
    // Reads each key in a store where nothing has been written, so whatever value appears can only
    // come from registration.
    void registersEachDefault() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        Prefs::registerDefaults(defaults);
        // The type is compared along with the value: notchOpenInterval must be "double:45", and an
        // integer 45 would fail.
        QCOMPARE(typed(RawDefaults(defaults).value(key)), expected);
        // Registering must not write. A stored default would look like a user's choice and would
        // stay behind if the default changed later.
        QVERIFY(!RawDefaults(defaults).storedValue(key).isValid());
    }

    // Complements the row by row test, which can't notice a registered key that is missing from
    // the table.
    void registersNoOtherKey() {
        QStringList registered = Prefs::registeredDefaults().keys();
        QStringList expected;
        for (const auto& [key, value] : expectedDefaults)
            expected.append(key);
        // Both lists are sorted because only the set of keys matters here, not the order of
        // registration.
        registered.sort();
        expected.sort();
        QCOMPARE(registered, expected);
    }

    void resetRemovesOnlyResettableKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("resettable");
        for (const QString& key : expectedResettable)
            QTest::newRow(qPrintable(key)) << key << true;
        for (const QString& key : survivors)
            QTest::newRow(qPrintable(key)) << key << false;
    }
    // Stores the marker under one key, resets, and then expects it either gone or untouched,
    // depending on which list the key came from.
    void resetRemovesOnlyResettableKeys() {
        QFETCH(QString, key);
        QFETCH(bool, resettable);
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        Prefs::registerDefaults(defaults);
        RawDefaults(defaults).set(key, marker);
        Prefs::reset(defaults, {});
        if (resettable) {
            QVERIFY(!RawDefaults(defaults).storedValue(key).isValid());
            // With the stored value gone, the registered default must show again: notchMotion
            // reads "string:system", while notchPlacement, which has none, reads "absent".
            QCOMPARE(typed(RawDefaults(defaults).value(key)), expectedDefault(key));
        } else {
            QCOMPARE(RawDefaults(defaults).storedValue(key), QVariant(marker));
        }
    }

    // Views bound to a key hear of each removal, in the list's order, and of
    // nothing else.
    void resetAnnouncesEachRemovalInOrder() {
        // The survivors are stored too, so removing one by mistake would add an announcement and
        // break the comparison.
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        for (const QString& key : expectedResettable + survivors)
            RawDefaults(defaults).set(key, marker);
        // The spy is created only after the markers are written, otherwise those writes would be
        // recorded as changes as well.
        QSignalSpy changes(&defaults, &Defaults::changed);
        Prefs::reset(defaults, {});
        QStringList announced;
        for (const QList<QVariant>& change : changes)
            announced.append(change.at(0).toString());
        // Comparing whole lists catches a missing, repeated or misplaced announcement. Reordering
        // the keys in Prefs therefore means reordering expectedResettable.
        QCOMPARE(announced, expectedResettable);
    }

    // The restoration callback must run exactly once, after reset has returned and with the
    // settings already cleared.
    void pagesAreRestoredAfterResetReturns() {
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        RawDefaults(defaults).set("notchOpenDelay", 0.5);
        int restorations = 0;
        bool delayWasReset = false;
        Prefs::reset(defaults, [&] {
            ++restorations;
            // Sampled inside the callback, because checking after the wait wouldn't show whether
            // the removal came before the restoration.
            delayWasReset = !RawDefaults(defaults).storedValue("notchOpenDelay").isValid();
        });
        // Still zero here, since the event loop hasn't run yet. A direct call from within reset
        // would already have counted one.
        QCOMPARE(restorations, 0);
        QTRY_COMPARE(restorations, 1);
        QVERIFY(delayWasReset);
        test::runQueuedCalls();  // a second restoration queued with the first would run now
        QCOMPARE(restorations, 1);
    }

    // A restoration that is still queued must not run once its store is destroyed, as the callback
    // may refer to that store.
    void pageRestorationIsDroppedWithTheStore() {
        test::TestHome home;
        auto defaults = std::make_unique<Defaults>(settingsPath(home), test::plainCommandLine);
        int restorations = 0;
        Prefs::reset(*defaults, [&] { ++restorations; });
        // Destroys the store between queuing and delivery. The order is essential: running the
        // queue first would deliver the restoration normally.
        defaults.reset();
        test::runQueuedCalls();  // the restoration was queued; it would run now
        QCOMPARE(restorations, 0);
    }

    // An invalid QVariant in a row stands for a setting that isn't there. The stored choice is
    // dropped unless the migrated flag reads as true.
    void migrationMovesCopiedImagesOffTheShelf_data() {
        QTest::addColumn<QVariant>("copiedImages");
        QTest::addColumn<QVariant>("migrated");
        QTest::addColumn<QString>("copiedImagesAfter");  // stored value
        QTest::newRow("on, not migrated") << QVariant(true) << QVariant() << "absent";
        QTest::newRow("off, not migrated") << QVariant(false) << QVariant() << "absent";
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "absent";
        // A flag stored as false counts as not migrated, so its mere presence isn't enough to keep
        // the choice.
        QTest::newRow("flag stored false") << QVariant(true) << QVariant(false) << "absent";
        QTest::newRow("already migrated") << QVariant(true) << QVariant(true) << "bool:true";
        // The flag is read as a boolean, so the text YES counts as true and the stored choice
        // stays.
        QTest::newRow("migrated, as text") << QVariant(true) << QVariant("YES") << "bool:true";
    }
    void migrationMovesCopiedImagesOffTheShelf() {
        QFETCH(QVariant, copiedImages);
        QFETCH(QVariant, migrated);
        QFETCH(QString, copiedImagesAfter);
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        Prefs::registerDefaults(defaults);
        RawDefaults(defaults).set("notchShelfCopiedImages", copiedImages);
        RawDefaults(defaults).set("notchCopiedImagesOffShelf", migrated);
        Prefs::migrateCopiedImagesOffShelf(defaults);
        // Checks the stored value rather than the effective one, because the registered default of
        // false would hide whether the key was really removed.
        QCOMPARE(typed(RawDefaults(defaults).storedValue("notchShelfCopiedImages")), copiedImagesAfter);
        // Holds for every row, even when there was nothing to remove. Without the flag, a later
        // launch would discard a choice made in the meantime.
        QVERIFY(RawDefaults(defaults).boolean("notchCopiedImagesOffShelf"));
    }

    // A choice made after the migration survives later launches, also after
    // a reset of all settings.
    void migrationRunsOncePerUser() {
        // The home outlives both stores, so the second one opens the file the first one left.
        test::TestHome home;
        {
            Defaults defaults(settingsPath(home), test::plainCommandLine);
            RawDefaults(defaults).set("notchShelfCopiedImages", true);
            Prefs::migrateCopiedImagesOffShelf(defaults);
            QVERIFY(!RawDefaults(defaults).storedValue("notchShelfCopiedImages").isValid());
            // The reset has to spare notchCopiedImagesOffShelf. If it removed the flag, the
            // migration after the relaunch would delete the new choice.
            Prefs::reset(defaults, {});
            // The flag has to reach the file before this store goes away, since the relaunched
            // store knows only what was saved.
            QVERIFY(defaults.flush());
        }
        Defaults relaunched(settingsPath(home), test::plainCommandLine);
        Prefs::registerDefaults(relaunched);
        // The user turns the setting on again after the migration, and the second call must leave
        // it alone.
        RawDefaults(relaunched).set("notchShelfCopiedImages", true);
        Prefs::migrateCopiedImagesOffShelf(relaunched);
        QCOMPARE(typed(RawDefaults(relaunched).storedValue("notchShelfCopiedImages")), "bool:true");
    }
};

KELTO_TEST(PrefsTest)
#include "PrefsTest.moc"
