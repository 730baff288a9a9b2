/*
 * Tests the value text of an agent whose limit is used up: a countdown while its page is active, a
 * plain word elsewhere. Each test gives the value a status, with reset times counted from a
 * ManualClock, switches the page on or off where needed, and reads the text, tooltip or ticking
 * state back.
 */
#include "core/Clock.h"
#include "ui/usage/AgentAllowanceValue.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// Without a reset time the window is still blocked and full, which is the case
// unknownReleaseExplainsItself needs.
ProviderStatus exhaustedUntil(const std::optional<QDateTime>& resets) {
    ProviderStatus status;
    status.blocked = true;
    status.windows = {UsageWindow{"300", "5 h", 1.0, "voll", resets, true}};
    return status;
}

}  // namespace

class AgentAllowanceValueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<int>("resetsIn");  // seconds; -1000: no window at all; 0 = reset now
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("ticking");
        QTest::newRow("available") << -1000 << true << "42 %" << false << false;
        // 3725 s are 1 h (3600), 2 min (120) and 5 s.
        QTest::newRow("countdown on the shown page") << 3725 << true << "1:02:05" << true << true;
        QTest::newRow("full on another page") << 3725 << false << "voll" << false << false;
        QTest::newRow("refreshing") << 0 << true << "↻" << false << true;
    }

    void texts() {
        QFETCH(int, resetsIn);
        QFETCH(bool, active);
        ManualClock clock;
        AgentAllowanceValue value(clock);
        value.setNormal(QStringLiteral("42 %"));
        value.setActive(active);
        // -1000 gives a status with no window, so the normal text shows; 0 puts the reset at the
        // clock's present time, which counts as reached.
        value.setStatus(resetsIn == -1000 ? ProviderStatus() : exhaustedUntil(clock.now().addSecs(resetsIn)));
        QTEST(value.text(), "text");
        QTEST(!value.toolTip().isEmpty(), "help");
        QTEST(value.isTicking(), "ticking");
        if (resetsIn == 0)
            QCOMPARE(value.accessibleName(), QStringLiteral("Freigabezeit erreicht · Nutzungsdaten werden aktualisiert"));
    }

    void unknownReleaseExplainsItself() {
        ManualClock clock;
        AgentAllowanceValue value(clock);
        value.setActive(true);
        value.setStatus(exhaustedUntil(std::nullopt));
        QCOMPARE(value.text(), QStringLiteral("voll"));
        QCOMPARE(value.toolTip(), QStringLiteral("Limit erreicht · keine Freigabezeit gemeldet"));
    }

    void theCountdownStartsWhenThePageIsShown() {
        ManualClock clock;
        AgentAllowanceValue value(clock);
        value.setStatus(exhaustedUntil(clock.now().addSecs(3600)));
        QCOMPARE(value.text(), QStringLiteral("voll"));
        value.setActive(true);
        QCOMPARE(value.text(), QStringLiteral("1:00:00"));
        // The clock moves only when told, but the new text also needs the value to refresh itself,
        // so the next check waits for up to 2 s.
        clock.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(value.text(), QStringLiteral("0:59:59"), 2000);  // the view counts by itself
        value.setActive(false);
        QCOMPARE(value.text(), QStringLiteral("voll"));
        QVERIFY(!value.isTicking());
    }
};

KELTO_TEST(AgentAllowanceValueTest)
#include "AgentAllowanceValueTest.moc"
