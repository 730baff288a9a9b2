#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"

#include "core/settings/SlotSettings.h"
#include "model/notchview/SectionState.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/timer/FocusTimer.h"
#include "ui/slots/SideBand.h"
#include "ui/slots/SidePlaceView.h"

#include <QTest>

using namespace kelto;

// The places beside the notch in the running notch view.
class SidePlacesViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stored kinds show; a change of setting swaps the reading; a tap
    // beside the open card goes to the page with the widget, and a tap on
    // the closed band does nothing.
    void placesFollowTheirSettingsAndTapsGoToTheWidget() {
        test::NotchWindowsFixture f;
        QVERIFY(f.warmedUp);
        f.services.pages().replace({NotchPage(QStringLiteral("a"), {NotchWidget::Timer}),
                                    NotchPage(QStringLiteral("b"), {NotchWidget::Clipboard})});
        QCoreApplication::processEvents();
        Defaults& defaults = f.services.defaults();
        SlotSettings::kind.set(defaults, QStringLiteral("openRight"), QStringLiteral("clipboard"));
        SlotSettings::kind.set(defaults, QStringLiteral("closedLeft"), QStringLiteral("clock"));
        SideBand& band = f.view().sideBand();
        QCOMPARE(band.place(NotchSlotPlace::ClosedLeft).kind(), std::optional(NotchSlot::Clock));
        QCOMPARE(band.place(NotchSlotPlace::OpenRight).kind(), std::optional(NotchSlot::Clipboard));

        QTest::mouseClick(&band.place(NotchSlotPlace::ClosedLeft), Qt::LeftButton);
        QCOMPARE(f.view().section().current(), QStringLiteral("a"));

        f.panel.setPinned(true, false);
        f.frames(30);
        QCOMPARE(f.view().section().current(), QStringLiteral("a"));
        QTest::mouseClick(&band.place(NotchSlotPlace::OpenRight), Qt::LeftButton);
        QCOMPARE(f.view().section().current(), QStringLiteral("b"));
    }

    // A running timer takes the closed place that fills itself.
    void aRunningTimerTakesTheAutomaticPlace() {
        test::NotchWindowsFixture f;
        QVERIFY(f.warmedUp);
        SlotSettings::automatic.set(f.services.defaults(), QStringLiteral("closedLeft"), true);
        f.services.focusTimer().start(25, FocusTimer::Phase::Focus);
        QCOMPARE(f.view().sideBand().place(NotchSlotPlace::ClosedLeft).kind(), std::optional(NotchSlot::Timer));
        f.services.focusTimer().stop();
        QCOMPARE(f.view().sideBand().place(NotchSlotPlace::ClosedLeft).kind(),
                 std::optional(NotchSlot::PrimaryPercent));
    }
};

KELTO_TEST(SidePlacesViewTest)
#include "SidePlacesViewTest.moc"
