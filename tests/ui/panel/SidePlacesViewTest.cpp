#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"

#include "core/settings/ProviderSettings.h"
#include "core/settings/SlotSettings.h"
#include "model/chat/NotchModel.h"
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
    // the closed band does nothing, though that widget is on another page.
    void placesFollowTheirSettingsAndTapsGoToTheWidget() {
        test::NotchWindowsFixture f;
        QVERIFY(f.warmedUp);
        f.services.pages().replace({NotchPage(QStringLiteral("a"), {NotchWidget::Timer}),
                                    NotchPage(QStringLiteral("b"), {NotchWidget::Clipboard})});
        QCoreApplication::processEvents();
        Defaults& defaults = f.services.defaults();
        SlotSettings::kind.set(defaults, QStringLiteral("openRight"), QStringLiteral("clipboard"));
        SlotSettings::kind.set(defaults, QStringLiteral("closedLeft"), QStringLiteral("clock"));
        SlotSettings::kind.set(defaults, QStringLiteral("closedRight"), QStringLiteral("clipboard"));
        SideBand& band = f.view().sideBand();
        QCOMPARE(band.place(NotchSlotPlace::ClosedLeft).kind(), std::optional(NotchSlot::Clock));
        QCOMPARE(band.place(NotchSlotPlace::ClosedRight).kind(), std::optional(NotchSlot::Clipboard));
        QCOMPARE(band.place(NotchSlotPlace::OpenRight).kind(), std::optional(NotchSlot::Clipboard));

        QTest::mouseClick(&band.place(NotchSlotPlace::ClosedRight), Qt::LeftButton);
        QCOMPARE(f.view().section().current(), QStringLiteral("a"));

        f.panel.setPinned(true, false);
        f.frames(30);
        QCOMPARE(f.view().section().current(), QStringLiteral("a"));
        QTest::mouseClick(&band.place(NotchSlotPlace::OpenRight), Qt::LeftButton);
        QCOMPARE(f.view().section().current(), QStringLiteral("b"));
    }

    // The usage read while the start's warm-up hides the closed row is drawn
    // at its measure once the row shows: the place measures its reading
    // when it is shown, not only when the reading asks while visible.
    void usageReadDuringTheWarmUpShowsOnTheClosedBand() {
        test::ServicesFixture fixture;
        ProviderSettings::enabled.set(fixture.defaults(), {QStringLiteral("codex")});
        ProviderSettings::primary.set(fixture.defaults(), QStringLiteral("codex"));
        AppServices& services = fixture.services();
        AppWindows windows(services);
        std::function<void(const QList<ProviderStatus>&)> deliver;
        services.providerBoard().setUsageRound(
            [&deliver](qint64, std::function<void(const QList<ProviderStatus>&)> done) { deliver = std::move(done); });
        NotchPanelController& panel = services.notchPanel();
        services.startSequence().start();
        QTRY_VERIFY(deliver);
        QVERIFY(panel.hover().warmingUp());
        ProviderStatus codex;
        codex.id = QStringLiteral("codex");
        codex.label = QStringLiteral("Codex");
        codex.headline = QStringLiteral("34 %");
        codex.fraction = 0.34;
        deliver({codex});
        QTRY_VERIFY(!services.notchModel().providers().isEmpty());
        QVERIFY(panel.hover().warmingUp());

        QTRY_VERIFY_WITH_TIMEOUT(!panel.hover().warmingUp(), 10000);
        SidePlaceView& place = dynamic_cast<NotchPanelWindow&>(*panel.panel())
                                   .notchView()
                                   .sideBand()
                                   .place(NotchSlotPlace::ClosedLeft);
        QCOMPARE(place.kind(), std::optional(NotchSlot::PrimaryPercent));
        QTRY_VERIFY(place.isVisible());
        const QSize ideal = place.content()->sizeHint();
        QVERIFY(!ideal.isEmpty());
        QTRY_COMPARE(place.content()->size(), ideal.boundedTo(place.size()));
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
