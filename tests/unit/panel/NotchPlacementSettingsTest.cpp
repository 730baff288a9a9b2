/*
 * Checks how the notch placement settings travel between the defaults store and
 * NotchPlacementSettings. Each test starts with a new TestHome and a Defaults file inside it, with
 * the registered defaults in place. Stored values are planted through RawDefaults and read back
 * through the typed getters, then the other way round. Reading does the tidying: out-of-range
 * fractions are clamped and unusable values fall back, while the setters store what they are
 * given.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/panel/NotchPlacementSettings.h"
#include "model/shell/Prefs.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

class NotchPlacementSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        Prefs::registerDefaults(*m_defaults);
    }

    // Reverse of init(): the Defaults object works on a file inside the home, so it goes before
    // the home does.
    void cleanup() {
        m_defaults.reset();
        m_home.reset();
    }

    void readFromTheStore_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<NotchPlacement>("placement");
        QTest::addColumn<std::optional<quint32>>("screen");
        QTest::addColumn<NotchTrigger>("trigger");

        QTest::newRow("nothing stored") << QVariantMap{} << NotchPlacement::Center << std::optional<quint32>()
                                        << NotchTrigger{1.0, 1.0};
        QTest::newRow("stored values")
            << QVariantMap{{"notchPlacement", "bottomLeft"}, {"notchScreenID", 42}, {"notchTriggerSpan", 0.5},
                           {"notchTriggerDepth", 0.75}}
            << NotchPlacement::BottomLeft << std::optional<quint32>(42) << NotchTrigger{0.5, 0.75};
        // Both ends of the range: a span of 0.1 is raised to 0.3 and a depth of 1.7 is lowered to
        // 1.0.
        QTest::newRow("fractions clamped") << QVariantMap{{"notchTriggerSpan", 0.1}, {"notchTriggerDepth", 1.7}}
                                           << NotchPlacement::Center << std::optional<quint32>()
                                           << NotchTrigger{0.3, 1.0};
        // A screen id of 0 reads as no screen, and a span stored as the text "0.5" is not
        // converted to a number, so the span stays at 1.0.
        QTest::newRow("unusable values")
            << QVariantMap{{"notchPlacement", "Center"}, {"notchScreenID", 0}, {"notchTriggerSpan", "0.5"}}
            << NotchPlacement::Center << std::optional<quint32>() << NotchTrigger{1.0, 1.0};
        // 2^33 is 8589934592, above the largest quint32 (4294967295), so it reads as no screen.
        QTest::newRow("id beyond 32 bits") << QVariantMap{{"notchScreenID", qint64(1) << 33}}
                                           << NotchPlacement::Center << std::optional<quint32>()
                                           << NotchTrigger{1.0, 1.0};
    }

    void readFromTheStore() {
        QFETCH(QVariantMap, stored);
        QFETCH(NotchPlacement, placement);
        QFETCH(std::optional<quint32>, screen);
        QFETCH(NotchTrigger, trigger);
        // Written under the raw keys and before the settings object exists, so a row can hold
        // types and ranges that the setters would not accept.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            RawDefaults(*m_defaults).set(it.key(), it.value());
        const NotchPlacementSettings settings(*m_defaults);
        QCOMPARE(settings.placement(), placement);
        QCOMPARE(settings.screenId(), screen);
        QCOMPARE(settings.trigger(), trigger);
    }

    void writtenBackAsSet() {
        NotchPlacementSettings settings(*m_defaults);
        settings.setPlacement(NotchPlacement::SideRight);
        settings.setPresentation(NotchPresentation::Island);
        // No screen is stored as 0, the same value that the reader turns back into an empty id.
        settings.setScreenId(std::nullopt);
        settings.setTriggerSpan(0.1);
        QCOMPARE(RawDefaults(*m_defaults).string("notchPlacement"), std::optional<QString>("sideRight"));
        QCOMPARE(RawDefaults(*m_defaults).string("notchPresentation"), std::optional<QString>("island"));
        QCOMPARE(RawDefaults(*m_defaults).storedValue("notchScreenID"), QVariant(qint64(0)));
        QCOMPARE(RawDefaults(*m_defaults).storedValue("notchTriggerSpan"), QVariant(0.1));  // kept unclamped
        // The store holds 0.1, so the lower limit of 0.3 is applied when the trigger is read.
        QCOMPARE(settings.trigger().span, 0.3);
    }
};

KELTO_TEST(NotchPlacementSettingsTest)
#include "NotchPlacementSettingsTest.moc"
