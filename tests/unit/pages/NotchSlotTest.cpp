/*
 * Pins the raw texts of the side-slot kinds and the reading of a comma-separated list of blocked
 * kinds. One test takes every kind through toRaw() and back through fromRaw(); the other gives
 * blockedSlots() one list per row.
 */
#include "model/pages/NotchSlot.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using Slots = std::set<NotchSlot>;
// Lets QTest carry the set as a column type.
Q_DECLARE_METATYPE(Slots)

// The side-slot kinds are stored by their raw text; a text that changes or a
// kind that moves breaks every saved arrangement.
class NotchSlotTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKindRoundTripsThroughItsRawText() {
        const QList<NotchSlot> kinds = allCases<NotchSlot>();
        // The count and the three fixed places reveal a kind that was added, removed or moved.
        QCOMPARE(kinds.size(), 37);
        QCOMPARE(toRaw(kinds.first()), QStringLiteral("none"));
        QCOMPARE(toRaw(kinds.at(6)), QStringLiteral("sessions"));
        QCOMPARE(toRaw(kinds.last()), QStringLiteral("highAlert"));
        QSet<QString> raws;
        for (const NotchSlot kind : kinds) {
            QCOMPARE(fromRaw<NotchSlot>(toRaw(kind)), kind);
            raws.insert(toRaw(kind));
            QVERIFY(!label(kind).isEmpty());
            QVERIFY(!symbol(kind).isEmpty());
        }
        QCOMPARE(raws.size(), kinds.size());
        // Case matters, and a text that belongs to no kind gives nullopt.
        QCOMPARE(fromRaw<NotchSlot>(u"Sessions"), std::nullopt);
        QCOMPARE(fromRaw<NotchSlot>(u"automatic"), std::nullopt);
    }

    void blockedListNamesOnlyExactKinds_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Slots>("blocked");

        QTest::newRow("empty") << "" << Slots{};
        QTest::newRow("one") << "sessions" << Slots{NotchSlot::Sessions};
        QTest::newRow("two") << "timer,highAlert" << Slots{NotchSlot::Timer, NotchSlot::HighAlert};
        QTest::newRow("empty pieces") << ",,spotify," << Slots{NotchSlot::Spotify};
        QTest::newRow("duplicates collapse") << "timer,timer" << Slots{NotchSlot::Timer};
        // Pieces are not trimmed: " sessions" with its blank matches no kind and is skipped like
        // an unknown one.
        QTest::newRow("blank is part of the piece") << "timer, sessions" << Slots{NotchSlot::Timer};
        QTest::newRow("unknown skipped") << "sessions,nonsense,Timer" << Slots{NotchSlot::Sessions};
    }

    void blockedListNamesOnlyExactKinds() {
        QFETCH(QString, stored);
        QFETCH(Slots, blocked);
        QCOMPARE(blockedSlots(stored), blocked);
    }
};

KELTO_TEST(NotchSlotTest)
#include "NotchSlotTest.moc"
