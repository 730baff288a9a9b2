/*
 * Exercises the functions that read, swap, remove, snapshot and restore what the side places of
 * the notch hold. Each place has two settings, a kind text under "notchSlot." and a flag under
 * "notchSlotAuto.", and each test seeds them raw, calls SlotArrangement once or more, then reads
 * them raw again. The checks lean on the difference between storedValue, which is invalid for a
 * key that was not written, and boolean, which also answers from a registered default. The store
 * is rebuilt before each test, so nothing written by one test reaches the next.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/SlotArrangement.h"
#include "model/shell/Prefs.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {
using Place = NotchSlotPlace;
// The place's raw name completes the key, so OpenLeft is stored under "notchSlot.openLeft".
QString kindKey(Place place) { return QStringLiteral("notchSlot.") + toRaw(place); }
QString autoKey(Place place) { return QStringLiteral("notchSlotAuto.") + toRaw(place); }
}  // namespace

// The side places' settings rewritten as units, over the registered
// defaults the program starts with.
class SlotArrangementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Declared after the home, so it is also destroyed before the home whose file path it was
    // given.
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        Prefs::registerDefaults(*m_defaults);
    }

    void cleanup() {
        // The store goes first, while the directory of its file still exists.
        m_defaults.reset();
        m_home.reset();
    }

    void contentFallsBackToTheDefaultKind() {
        QCOMPARE(SlotArrangement::content(Place::OpenRight, *m_defaults), NotchSlot::Battery);
        QCOMPARE(SlotArrangement::content(Place::ClosedRight, *m_defaults), NotchSlot::AgentBars);
        QCOMPARE(SlotArrangement::content(Place::OpenLeftInner, *m_defaults), NotchSlot::None);
        // A text that names no kind must read like an unset key, here as the place's default.
        RawDefaults(*m_defaults).set(kindKey(Place::ClosedLeft), QStringLiteral("nonsense"));
        QCOMPARE(SlotArrangement::content(Place::ClosedLeft, *m_defaults), NotchSlot::PrimaryPercent);
    }

    // Defaults are handed over explicitly; a place swapped with itself
    // writes nothing.
    void swapExchangesKindsAndFlags() {
        // Gives the two places different flags, false and the registered true; with equal flags an
        // exchange could not be seen.
        RawDefaults(*m_defaults).set(autoKey(Place::OpenRight), false);
        SlotArrangement::swap(Place::OpenLeft, Place::OpenRight, *m_defaults);
        // Neither kind was stored before the swap, so both defaults, clock and battery, have to be
        // written out under the other place's key.
        QCOMPARE(RawDefaults(*m_defaults).storedValue(kindKey(Place::OpenLeft)), QVariant(QStringLiteral("battery")));
        QCOMPARE(RawDefaults(*m_defaults).storedValue(kindKey(Place::OpenRight)), QVariant(QStringLiteral("clock")));
        QCOMPARE(RawDefaults(*m_defaults).boolean(autoKey(Place::OpenLeft)), false);
        QCOMPARE(RawDefaults(*m_defaults).boolean(autoKey(Place::OpenRight)), true);
        SlotArrangement::swap(Place::ClosedLeft, Place::ClosedLeft, *m_defaults);
        QVERIFY(!RawDefaults(*m_defaults).storedValue(kindKey(Place::ClosedLeft)).isValid());
    }

    void removeClearsOrMovesTheInnerPlaceOut_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("kindAfter");
        QTest::addColumn<QString>("innerAfter");
        QTest::newRow("outer with inner weather") << Place::OpenLeft << "weather" << "weather" << "none";
        // An empty inner text means the key is not written, and an empty innerAfter means it is
        // still unset, since an invalid QVariant turns into an empty string.
        QTest::newRow("outer with empty inner") << Place::OpenLeft << "" << "none" << "";
        QTest::newRow("closed place") << Place::ClosedLeft << "" << "none" << "";
    }
    void removeClearsOrMovesTheInnerPlaceOut() {
        QFETCH(Place, place);
        QFETCH(QString, inner);
        if (!inner.isEmpty())
            RawDefaults(*m_defaults).set(kindKey(Place::OpenLeftInner), inner);
        SlotArrangement::remove(place, *m_defaults);
        QTEST(RawDefaults(*m_defaults).storedValue(kindKey(place)).toString(), "kindAfter");
        // Removal must leave the flag false in each row, even where the inner kind has moved out.
        QCOMPARE(RawDefaults(*m_defaults).boolean(autoKey(place)), false);
        QTEST(RawDefaults(*m_defaults).storedValue(kindKey(Place::OpenLeftInner)).toString(), "innerAfter");
    }

    // Putting back writes only what changed and removes what was not there;
    // a registered flag comes back as a stored value.
    void restorePutsTheOpenPlacesBack() {
        RawDefaults(*m_defaults).set(kindKey(Place::OpenLeft), QStringLiteral("date"));
        const SlotArrangement::Snapshot kept = SlotArrangement::snapshot(*m_defaults);
        // Writes kinds and flags of both places, two of which had no stored kind or flag to return
        // to.
        SlotArrangement::swap(Place::OpenLeft, Place::OpenRightInner, *m_defaults);
        SlotArrangement::restore(kept, *m_defaults);
        QCOMPARE(RawDefaults(*m_defaults).storedValue(kindKey(Place::OpenLeft)), QVariant(QStringLiteral("date")));
        QVERIFY(!RawDefaults(*m_defaults).storedValue(kindKey(Place::OpenRightInner)).isValid());
        QVERIFY(!RawDefaults(*m_defaults).storedValue(autoKey(Place::OpenRightInner)).isValid());
        QCOMPARE(RawDefaults(*m_defaults).storedValue(autoKey(Place::OpenLeft)), QVariant(true));
        // OpenRight took no part in the swap, so restoring must not store its flag.
        QVERIFY(!RawDefaults(*m_defaults).storedValue(autoKey(Place::OpenRight)).isValid());
    }
};

KELTO_TEST(SlotArrangementTest)
#include "SlotArrangementTest.moc"
