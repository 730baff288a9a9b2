/*
 * Drives LinuxDesktopContrast against a mocked portal and checks three things: which stored number
 * counts as increased contrast, that announced changes reach the signal, and when the service
 * calls itself available. Every test gets its own bus and mock from init(). The tests start the
 * mock, and store a value where one is wanted, before they build the service, so that its first
 * read finds an answer. What the service did is then seen from two sides: its own state and
 * signals, and the mock's log of reads.
 */
#include "platform/linux/LinuxDesktopContrast.h"
#include "support/MockSettingsPortal.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {
const QString appearance = "org.freedesktop.appearance";
const QString contrast = "contrast";
}  // namespace

// The desktop's contrast setting read through a mocked settings portal on a
// private session bus.
class LinuxDesktopContrastTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<test::MockSettingsPortal> m_portal;

    std::unique_ptr<LinuxDesktopContrast> makeContrast() {
        return std::make_unique<LinuxDesktopContrast>(m_bus->connection(), 2000);
    }

private Q_SLOTS:
    // A failed check here makes Qt Test leave out the test function, so the tests can take a
    // running bus for granted.
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        m_portal = std::make_unique<test::MockSettingsPortal>(*m_bus);
    }

    // The mock was built on the bus and so goes first. The service under test is a local of the
    // test function and is already gone by now.
    void cleanup() {
        m_portal.reset();
        m_bus.reset();
    }

    void portalValueAndChange_data() {
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<uint>("first");
        QTest::addColumn<bool>("increased");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("higher contrast") << QStringList{"ReadOne", "Read"} << 1u << true
                                         << QStringList{"ReadOne " + appearance + " " + contrast};
        QTest::newRow("no preference") << QStringList{"ReadOne"} << 0u << false
                                       << QStringList{"ReadOne " + appearance + " " + contrast};
        // ReadOne is unknown there, and dbusmock logs no unknown call.
        QTest::newRow("a portal with Read only") << QStringList{"Read"} << 1u << true
                                                 << QStringList{"Read " + appearance + " " + contrast};
        // 7 is still an answer, so the service becomes available, but it does not count as
        // increased contrast. The row then announces 1 and goes back to 7, which has to read as
        // off again.
        QTest::newRow("a value the portal does not define") << QStringList{"ReadOne"} << 7u << false
                                                            << QStringList{"ReadOne " + appearance + " " + contrast};
    }
    void portalValueAndChange() {
        QFETCH(QStringList, methods);
        QFETCH(uint, first);
        QFETCH(bool, increased);
        QVERIFY(m_portal->start(methods));
        QVERIFY(m_portal->store(appearance, contrast, QVariant(first)));

        const auto desktop = makeContrast();
        QTRY_VERIFY(desktop->isAvailable());
        QCOMPARE(desktop->increasedContrast(), increased);
        QTEST(m_portal->reads(), "reads");

        QSignalSpy changes(desktop.get(), &DesktopContrast::increasedContrastChanged);
        // The opposite of the starting state, so that the announcement must flip it: after 1 comes
        // 0, after 0 or 7 comes 1.
        const uint then = increased ? 0u : 1u;
        QVERIFY(m_portal->announce(appearance, contrast, QVariant(then)));
        QTRY_COMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), !increased);
        // Other settings and values of another type change nothing; a change
        // announced after them arrives after them.
        QVERIFY(m_portal->announce(appearance, "color-scheme", QVariant(1u)));
        QVERIFY(m_portal->announce(appearance, contrast, QVariant("high")));
        QVERIFY(m_portal->announce(appearance, contrast, QVariant(first)));
        QTRY_COMPARE(changes.size(), 2);
        QCOMPARE(desktop->increasedContrast(), increased);
    }

    // A portal that does not know the key leaves the service unavailable
    // until it announces a value.
    void unavailableUntilThePortalKnowsTheKey() {
        QVERIFY(m_portal->start({"ReadOne"}));
        const auto desktop = makeContrast();
        QSignalSpy availability(desktop.get(), &DesktopContrast::availabilityChanged);
        // Waits until the mock has logged the request; before that the service would be
        // unavailable merely because it had not asked yet.
        QTRY_COMPARE(m_portal->reads().size(), 1);
        QVERIFY(!desktop->isAvailable());
        QVERIFY(m_portal->announce(appearance, contrast, QVariant(1u)));
        QTRY_VERIFY(desktop->isAvailable());
        QVERIFY(desktop->increasedContrast());
        QCOMPARE(availability.size(), 1);
    }
};

KELTO_TEST(LinuxDesktopContrastTest)
#include "LinuxDesktopContrastTest.moc"
