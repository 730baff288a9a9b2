/*
 * Checks how typed settings read, write and watch a Defaults store, and that an old settings file
 * still reads the same. Each test gets a new store in a new home from init(). Most tests use two
 * ways into the same store: the typed keys, and RawDefaults, which can put in values of a form the
 * typed side would not write. Two tests need KELTO_SOURCE_DIR in the environment to find the old
 * file, and let a store open only a copy of it.
 */
#include "core/Defaults.h"
#include "core/Json.h"
#include "core/settings/Setting.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/ClipboardSettings.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/SettingsTable.h"
#include "core/settings/ShelfSettings.h"
#include "core/settings/ShellSettings.h"
#include "core/settings/SlotSettings.h"
#include "core/settings/TaskSettings.h"
#include "core/settings/TimerSettings.h"
#include "model/panel/NotchPlacementSettings.h"
#include "model/providers/AccountScope.h"
#include "model/shell/Prefs.h"
#include "platform/HotKeyCombo.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kelto;

namespace {


// These four exist only for this test and are marked Registered::No. Their defaults come from the
// declarations, as the first checks show by reading them before anything is registered.
constexpr Setting<bool> unregisteredOn{"testOn", true, OnReset::Keep, Registered::No};
constexpr Setting<qint64> bounded{"testBounded", 5, OnReset::Keep, Registered::No, SettingRange{1, 10}};
constexpr Setting<double> fraction{"testFraction", 0.5, OnReset::Keep, Registered::No, SettingRange{0, 1}};
constexpr Setting<QString> word{"testWord", "plain", OnReset::Keep, Registered::No};

// Reads a coded setting from one store and writes it to another; false when
// the first holds no readable value.
using TypedCopy = std::function<bool(const Defaults& from, Defaults& to)>;

template <class T>
TypedCopy typedCopy(const CodedSetting<T>& setting) {
    // Hides T behind one function type, so that settings of different value types fit into one
    // data column. The lambda keeps a reference, so the setting must outlive it. If nothing
    // readable is found, the target store is left as it was.
    return [&setting](const Defaults& from, Defaults& to) {
        const std::optional<T> value = setting.value(from);
        if (value)
            setting.set(to, *value);
        return value.has_value();
    };
}

// A file that cannot be opened or parsed gives an empty map and no error. Callers must check that
// the key is there, since two missing members would compare as equal.
QVariantMap fileMembers(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Json::parseTyped(file.readAll()).value_or(QVariant()).toMap();
}

// Begins with a slash because it is appended to KELTO_SOURCE_DIR as it stands.
const QString oldFile = QStringLiteral("/tests/fixtures/defaults-0.1.json");

}  // namespace

Q_DECLARE_METATYPE(TypedCopy)

class SettingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    // QTest calls this before each test function and each data row, so a value set in one is not
    // seen by the next.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path(QStringLiteral("defaults.json")), test::plainCommandLine);
    }

    void cleanup() {
        // The store goes first, while the folder that holds its file still exists.
        m_defaults.reset();
        m_home.reset();
    }

    // Unset keys read their default; stored values keep the store's own
    // conversions and are held to the key's range.
    void typedReadersFollowTheStore() {
        Defaults& d = *m_defaults;
        QCOMPARE(unregisteredOn.value(d), true);
        QCOMPARE(bounded.value(d), 5);
        QCOMPARE(fraction.value(d), 0.5);
        QCOMPARE(word.value(d), QStringLiteral("plain"));
        // found tells an unset key from one that holds its default: value gives "plain" here,
        // found gives nothing.
        QCOMPARE(word.found(d), std::nullopt);

        // QVariant's own conversion would make this text true, as it does with any text but an
        // empty one, 0 and false. The checks therefore pin down the store's own reading of NO and
        // YES.
        RawDefaults(d).set(unregisteredOn.name(), QStringLiteral("NO"));
        QCOMPARE(unregisteredOn.value(d), false);
        RawDefaults(d).set(unregisteredOn.name(), QStringLiteral("YES"));
        QCOMPARE(unregisteredOn.value(d), true);
        // Outside the range of 1 to 10 the nearest end is read: 400 gives 10, and the text -3 is
        // first turned into a number and then gives 1.
        RawDefaults(d).set(bounded.name(), 400);
        QCOMPARE(bounded.value(d), 10);
        RawDefaults(d).set(bounded.name(), QStringLiteral("-3"));
        QCOMPARE(bounded.value(d), 1);
        RawDefaults(d).set(fraction.name(), 2.5);
        QCOMPARE(fraction.value(d), 1.0);
        RawDefaults(d).set(word.name(), 7);
        QCOMPARE(word.value(d), QStringLiteral("7"));

        // A registered key reads what the registration gives, not a copy of it.
        Prefs::registerDefaults(d);
        QCOMPARE(NotchSettings::openDelay.value(d), 0.12);
        // Registering the same key again replaces 0.12 by 0.4, and the typed key follows at once.
        RawDefaults(d).registerDefaults({{NotchSettings::openDelay.name(), 0.4}});
        QCOMPARE(NotchSettings::openDelay.value(d), 0.4);
        NotchSettings::openDelay.set(d, 0.2);
        QCOMPARE(RawDefaults(d).storedValue(QStringLiteral("notchOpenDelay")), QVariant(0.2));
        // Removing takes away only the stored 0.2. isStored is then false, while isSet stays true
        // because a registered default remains.
        NotchSettings::openDelay.remove(d);
        QVERIFY(!NotchSettings::openDelay.isStored(d));
        QVERIFY(NotchSettings::openDelay.isSet(d));
    }

    void watchersHearTheirOwnKeysOnly() {
        Defaults& d = *m_defaults;
        QObject receiver;
        int haptics = 0;
        int group = 0;
        QStringList members;
        NotchSettings::haptics.watch(d, &receiver, [&] { ++haptics; });
        // One callback for several keys, called for a change of either of them.
        watchSettings(d, &receiver, {&NotchSettings::swipe, &NotchSettings::windowScroll}, [&] { ++group; });
        // A watcher of a family is told which member changed, not the full name of the key.
        SlotSettings::automatic.watch(d, &receiver, [&](const QString& member) { members << member; });

        NotchSettings::haptics.set(d, false);
        NotchSettings::shadow.set(d, false);
        NotchSettings::windowScroll.set(d, false);
        // Nothing was stored for this key in this test, yet its removal counts as a change: the
        // group reaches 2 with windowScroll set and swipe removed.
        NotchSettings::swipe.remove(d);
        SlotSettings::automatic.set(d, QStringLiteral("openRight"), true);
        // The same member in another family, so the watcher of `automatic` must not hear it and
        // `members` keeps one entry.
        SlotSettings::kind.set(d, QStringLiteral("openRight"), QStringLiteral("clock"));
        QCOMPARE(haptics, 1);
        QCOMPARE(group, 2);
        QCOMPARE(members, QStringList{QStringLiteral("openRight")});
    }

    // A key's own signal reaches only its receivers, once per change, and
    // lets go of a receiver that is gone.
    void aKeySignalReachesItsReceiversOnly() {
        Defaults& d = *m_defaults;
        int heard = 0;
        auto gone = std::make_unique<QObject>();
        QObject kept;
        // Adds 100 where the other receiver adds 1, so a call for the destroyed receiver could not
        // hide in the sum.
        NotchSettings::haptics.watch(d, gone.get(), [&] { heard += 100; });
        NotchSettings::haptics.watch(d, &kept, [&] { ++heard; });
        gone.reset();
        NotchSettings::shadow.set(d, false);
        NotchSettings::haptics.set(d, false);
        // A removal is a change too: one set and one remove make the 2 expected below.
        NotchSettings::haptics.remove(d);
        QCOMPARE(heard, 2);
    }

    void structuredValuesKeepTheirStoredForm_data() {
        // The key finds the member in the plain files and the copy carries it through the codec,
        // so both columns of a row must belong to the same setting.
        QTest::addColumn<QString>("key");
        QTest::addColumn<TypedCopy>("copy");
        QTest::newRow("hot key as JSON data") << NotchSettings::hotKey.name() << typedCopy(NotchSettings::hotKey);
        QTest::newRow("list of texts") << ShellSettings::languages.name() << typedCopy(ShellSettings::languages);
        QTest::newRow("dictionary") << ProviderSettings::accountFingerprints.name()
                                    << typedCopy(ProviderSettings::accountFingerprints);
        QTest::newRow("dictionary of sessions") << TaskSettings::scopes.name() << typedCopy(TaskSettings::scopes);
        QTest::newRow("a bool as stored") << TaskSettings::notify.name() << typedCopy(TaskSettings::notify);
        QTest::newRow("a number as stored") << ShellSettings::lastUpdateCheck.name()
                                            << typedCopy(ShellSettings::lastUpdateCheck);
    }

    // A value read through its codec from a file of the first release and
    // written again gives the same member of the file.
    void structuredValuesKeepTheirStoredForm() {
        QFETCH(QString, key);
        QFETCH(TypedCopy, copy);
        const QString fixture = qEnvironmentVariable("KELTO_SOURCE_DIR") + oldFile;
        // Taken from the file itself and not through a store, so that the last check compares one
        // file's member with the other's.
        const QVariantMap old = fileMembers(fixture);
        QVERIFY2(old.contains(key), qPrintable(key));
        QFile source(fixture);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The store is opened on a copy, so nothing it might write can reach the file in the
        // source tree.
        m_home->writeFile(QStringLiteral("old/defaults.json"), source.readAll());
        const Defaults from(m_home->path(QStringLiteral("old/defaults.json")), test::plainCommandLine);

        QVERIFY(copy(from, *m_defaults));
        // The comparison reads the file and not the store, so the value has to be written out
        // first.
        QVERIFY(m_defaults->flush());
        QCOMPARE(fileMembers(m_defaults->filePath()).value(key), old.value(key));
    }

    // A stored value of another form reads as none, whatever it holds.
    void aValueOfAnotherFormReadsAsNone() {
        Defaults& d = *m_defaults;
        RawDefaults(d).set(NotchSettings::hotKey.name(), QByteArray("{\"keyCode\": -1}"));
        // One element that is not a text makes the whole list read as none; "en" is not kept by
        // itself.
        RawDefaults(d).set(ShellSettings::languages.name(), QVariantList{QStringLiteral("en"), 3});
        RawDefaults(d).set(ProviderSettings::accountFingerprints.name(), QStringLiteral("claude"));
        // Coded keys are stricter than plain ones. A plain switch reads the text NO as false and a
        // plain number reads the text -3, but here neither the text NO nor the digits given as
        // text below are converted.
        RawDefaults(d).set(TaskSettings::notify.name(), QStringLiteral("NO"));
        RawDefaults(d).set(ShellSettings::lastUpdateCheck.name(), QStringLiteral("787000000"));
        QCOMPARE(NotchSettings::hotKey.value(d), std::nullopt);
        QCOMPARE(ShellSettings::languages.value(d), std::nullopt);
        QCOMPARE(ProviderSettings::accountFingerprints.value(d), std::nullopt);
        QCOMPARE(TaskSettings::notify.value(d), std::nullopt);
        QCOMPARE(ShellSettings::lastUpdateCheck.value(d), std::nullopt);
    }

    // A family's members read typed: a conversation only as the data it is
    // kept as, though a value of another form can still be kept aside as it
    // stands; switches and texts keep the store's lenient reading.
    void familiesReadTheirMembersTyped() {
        Defaults& d = *m_defaults;
        const QString claude = QStringLiteral("claude");
        const QString codex = QStringLiteral("codex");
        ChatSettings::lines.set(d, claude, QByteArray("[]"));
        QCOMPARE(ChatSettings::lines.value(d, claude), std::optional<QByteArray>("[]"));
        // The same two characters as above, now as text and not as bytes. value accepts only the
        // bytes, while form gives back what is stored, whatever its type.
        RawDefaults(d).set(ChatSettings::lines.key(codex), QStringLiteral("[]"));
        QCOMPARE(ChatSettings::lines.value(d, codex), std::nullopt);
        QCOMPARE(ChatSettings::lines.form(d, codex), QVariant(QStringLiteral("[]")));

        const QString openLeft = QStringLiteral("openLeft");
        // An unset member reads as false here, whereas an unset `kind` below reads as none.
        QVERIFY(!SlotSettings::large.value(d, openLeft));
        RawDefaults(d).set(SlotSettings::large.key(openLeft), QStringLiteral("YES"));
        QVERIFY(SlotSettings::large.value(d, openLeft));
        QCOMPARE(SlotSettings::kind.value(d, openLeft), std::nullopt);
        SlotSettings::kind.set(d, openLeft, QStringLiteral("clock"));
        QCOMPARE(SlotSettings::kind.value(d, openLeft), std::optional<QString>("clock"));
    }

    // Every key is declared once: no two entries of the table, nor a family
    // member, share a name.
    void theTableNamesEveryKeyOnce() {
        // Plain keys and family members go into the same set, so a member whose full name equals a
        // plain key is caught as well.
        QSet<QString> names;
        for (const SettingKey* key : SettingsTable::keys()) {
            QVERIFY2(!names.contains(key->name()), qPrintable(key->name()));
            names.insert(key->name());
        }
        for (const SettingFamilyKey* family : SettingsTable::families()) {
            for (const char* member : family->members()) {
                // Compares full names, since families may share member names: openLeft is used
                // with more than one slot family.
                const QString key = family->key(QString::fromLatin1(member));
                QVERIFY2(!names.contains(key), qPrintable(key));
                names.insert(key);
            }
        }
    }

    // A settings file of the first release reads unchanged through the
    // typed keys and their readers.
    void aFileWrittenBeforeTypedSettingsStillReads() {
        const QString path = m_home->path(QStringLiteral("old/defaults.json"));
        const QString fixture =
            qEnvironmentVariable("KELTO_SOURCE_DIR") + oldFile;
        QFile source(fixture);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(fixture));
        // Written before the store is made, so the store finds the file from the start.
        m_home->writeFile(QStringLiteral("old/defaults.json"), source.readAll());

        Defaults d(path, test::plainCommandLine);
        Prefs::registerDefaults(d);
        QCOMPARE(ShellSettings::languages.value(d), QStringList({QStringLiteral("de"), QStringLiteral("en")}));
        QCOMPARE(ShellSettings::launchedBefore.value(d), true);
        QCOMPARE(ShellSettings::onboardingDone.value(d), true);
        QCOMPARE(ShellSettings::onboardingStarted.value(d), false);
        // The half would be lost if the number were read as a whole one.
        QCOMPARE(ShellSettings::lastUpdateCheck.value(d), 787000000.5);
        QCOMPARE(ShellSettings::lastSettingsPage.value(d), QStringLiteral("notch"));
        QCOMPARE(ShellSettings::showStatusItem.value(d), true);
        QCOMPARE(NotchSettings::haptics.value(d), false);
        // Prefs registers 0.12 for this key, so 0.3 can only come from the file: a stored value
        // goes before a registered one.
        QCOMPARE(NotchSettings::openDelay.value(d), 0.3);
        QCOMPARE(NotchSettings::openInterval.value(d), 120.5);
        QCOMPARE(NotchSettings::restingInterval.value(d), 300.0);
        QCOMPARE(NotchSettings::design.value(d), QStringLiteral("smoke"));
        QCOMPARE(HotKeyCombo::load(d), std::optional<HotKeyCombo>(HotKeyCombo{40, 0x100000, QStringLiteral("K")}));
        // Larger than 2147483647, the highest signed 32-bit number, so this id would not survive
        // being read as an int.
        QCOMPARE(NotchPlacementSettings(d).screenId(), std::optional<quint32>(3735928559u));
        QCOMPARE(SlotSettings::kind.value(d, QStringLiteral("closedLeft")), QStringLiteral("clock"));
        QCOMPARE(SlotSettings::automatic.value(d, QStringLiteral("closedLeft")), false);
        QCOMPARE(SlotSettings::automatic.value(d, QStringLiteral("openLeft")), true);
        QCOMPARE(ShelfSettings::capacity.value(d), 20);
        QCOMPARE(ShelfSettings::paths.value(d), QStringList{QStringLiteral("/home/user/Bilder/a.png")});
        QCOMPARE(ClipboardSettings::limit.value(d), 25);
        QCOMPARE(ClipboardSettings::excludedApps.value(d), QStringList{QStringLiteral("org.keepassxc.KeePassXC")});
        QCOMPARE(TimerSettings::length.value(d), 1500.0);
        QCOMPARE(TimerSettings::phase.value(d), QStringLiteral("rest"));
        // The order is part of the value: codex stands before claude and must stay there.
        QCOMPARE(ProviderSettings::enabled.value(d), QStringList({QStringLiteral("codex"), QStringLiteral("claude")}));
        QCOMPARE(AccountScope::stored(QStringLiteral("claude"), d), QStringLiteral("1a2b3c4d"));
        // The member name joins the provider and the scope read in the check above, claude and
        // 1a2b3c4d, with a dot between them.
        QCOMPARE(RawDefaults(d).string(ChatSettings::lines.key(QStringLiteral("claude.1a2b3c4d"))),
                 QStringLiteral("[]"));
        QCOMPARE(TaskSettings::notify.value(d), false);
        QCOMPARE(TaskSettings::scopesSeen.value(d), QStringList{QStringLiteral("claude:s1")});
        QCOMPARE(TaskSettings::scopes.value(d)->value(QStringLiteral("claude:s1")),
                 QVariant(QStringLiteral("1a2b3c4d")));
    }
};

KELTO_TEST(SettingTest)
#include "SettingTest.moc"
