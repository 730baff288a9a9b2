/*
 * Tests the system controls widget over a SystemControls store whose audio, brightness and
 * switches are fakes. ControlsRig fills the fakes first; widget() then builds and shows the view,
 * which starts the store, and answers waiting reads so that the view has values to draw. A test
 * that needs another starting state changes a fake between the rig's constructor and widget().
 * Clicks and drags go in through the view, and results are read from the store, the fakes or the
 * view itself. The parent is declared after the rig in each test, so the view is destroyed before
 * the store it uses.
 */
#include "core/Localization.h"
#include "model/devtools/WidgetSheetReport.h"
#include "model/pages/WidgetFrame.h"
#include "model/controls/SystemControls.h"
#include "platform/fake/FakeAudioOutputs.h"
#include "platform/fake/FakeDisplayBrightness.h"
#include "platform/fake/FakeSystemSwitches.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/controls/ControlsWidget.h"
#include "ui/widgets/controls/LevelPlate.h"
#include "ui/widgets/controls/LevelSlider.h"
#include "ui/widgets/controls/RoundSwitch.h"

#include <QMessageBox>
#include <QTest>

#include <memory>

using namespace kelto;

// Makes the type usable as a data column in switchStates_data; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(kelto::SwitchesReading)

namespace {

// The store over fake services, read once, and the widget's animator.
struct ControlsRig {
    test::ManualMotion motion;
    FakeAudioOutputs audio;
    FakeDisplayBrightness brightness;
    FakeSystemSwitches switches;
    // Declared after the three fakes because it is built from them, and members are initialised in
    // the order of their declaration.
    SystemControls controls{audio, brightness, switches};

    // Volume starts at 0.5 and brightness at 0.25, both known; the switches are whatever the test
    // passes in.
    explicit ControlsRig(const SwitchesReading& reading = {}) {
        audio.setOutput(AudioOutput{.id = "speakers", .name = QStringLiteral("Desk Speakers"), .symbol = {}});
        audio.setLevel(AudioLevel{.volume = 0.5, .muted = false, .device = "speakers"});
        brightness.setReading(BrightnessReading{.display = "panel", .builtIn = true, .level = 0.25f});
        switches.setReading(reading);
    }

    // Returns null when the content is of another type, so callers check the result before they
    // use it.
    ControlsWidget* widget(WidgetSize size, QWidget& parent) {
        const WidgetContexts contexts{.controls = ControlsContext{controls, motion.animator}};
        auto* view = qobject_cast<ControlsWidget*>(WidgetContent::make(NotchWidget::Controls, size, contexts, &parent));
        if (!view)
            return nullptr;
        view->resize(size == WidgetSize::WideLarge ? 560 : 300, 150);
        parent.show();
        // Shown on an active page, the widget starts the store.
        audio.answerReads();
        this->switches.answerReads();
        return view;
    }
};

// Turns a level into a point on the track, taken as inset by 8 at both ends: on a slider 216 wide,
// 0.6 gives 8 + 200 * 0.6 = 128.
QPoint sliderPoint(const LevelSlider& slider, qreal level) {
    return QPoint(int(8 + (slider.width() - 16) * level), slider.height() / 2);
}

}  // namespace

// The controls widget over the system controls store: its switches at each
// size, the texts they read, and what a drag hands to the store.
class ControlsWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchesOnlyAtTheWidestSize_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<bool>("focusKnown");
        QTest::addColumn<int>("switches");
        QTest::newRow("large") << WidgetSize::Large << true << 0;
        QTest::newRow("large medium") << WidgetSize::LargeMedium << true << 0;
        QTest::newRow("wide large") << WidgetSize::WideLarge << true << 4;
        // Without a do-not-disturb reading that switch is left out rather than greyed, so three
        // remain.
        QTest::newRow("wide large, no do-not-disturb") << WidgetSize::WideLarge << false << 3;
    }
    void switchesOnlyAtTheWidestSize() {
        QFETCH(WidgetSize, size);
        QFETCH(bool, focusKnown);
        QFETCH(int, switches);
        SwitchesReading reading{.wifi = true, .bluetooth = true, .dark = false};
        if (focusKnown)
            reading.doNotDisturb = DoNotDisturb{.active = true, .name = std::nullopt};
        ControlsRig rig(reading);
        QWidget parent;
        ControlsWidget* view = rig.widget(size, parent);
        QVERIFY(view);
        QVERIFY(rig.controls.isRunning());
        QCOMPARE(view->switches().size(), switches);
        QCOMPARE(view->volumePlate().detail(), QStringLiteral("Desk Speakers"));
        // It asks for no more room than the page gives it at this size.
        QVERIFY(WidgetSheetReport::fits(view->sizeHint(), WidgetFrame::size(NotchWidget::Controls, size)));
    }

    // Detail, clickability and opacity of the Wi-Fi and do-not-disturb
    // switches by state.
    void switchStates_data() {
        QTest::addColumn<SwitchesReading>("reading");
        QTest::addColumn<QString>("wifi");
        QTest::addColumn<bool>("wifiEnabled");
        QTest::addColumn<qreal>("wifiOpacity");
        QTest::addColumn<QString>("focus");
        // Each row carries a DoNotDisturb, even an inactive one, which keeps the switch count at 4
        // and the fixed indexes valid. wifi is left unset here, so it reads as unavailable, not as
        // off.
        QTest::newRow("unknown") << SwitchesReading{.doNotDisturb = DoNotDisturb{}} << L("Nicht verfügbar") << false
                                 << 0.35 << L("Aus");
        // An active mode without a name reads as An; with a name, as in the next row, the name
        // itself is shown.
        QTest::newRow("off") << SwitchesReading{.wifi = false,
                                                .doNotDisturb = DoNotDisturb{.active = true, .name = std::nullopt}}
                             << L("Aus") << true << 1.0 << L("An");
        QTest::newRow("joined") << SwitchesReading{.wifi = true,
                                                   .wifiName = QStringLiteral("Home"),
                                                   .doNotDisturb = DoNotDisturb{.active = true, .name = QStringLiteral("Work")}}
                                << "Home" << true << 1.0 << "Work";
        // Wi-Fi that is on without a known network name falls back to Ein.
        QTest::newRow("on, nameless") << SwitchesReading{.wifi = true, .doNotDisturb = DoNotDisturb{}} << L("Ein")
                                      << true << 1.0 << L("Aus");
    }
    void switchStates() {
        QFETCH(SwitchesReading, reading);
        QFETCH(QString, wifi);
        QFETCH(bool, wifiEnabled);
        QFETCH(qreal, wifiOpacity);
        QFETCH(QString, focus);
        ControlsRig rig(reading);
        QWidget parent;
        ControlsWidget* view = rig.widget(WidgetSize::WideLarge, parent);
        QVERIFY(view);
        const QList<RoundSwitch*> switches = view->switches();
        QCOMPARE(switches.size(), 4);
        QCOMPARE(switches[0]->state().detail, wifi);
        QCOMPARE(switches[0]->isEnabled(), wifiEnabled);
        QCOMPARE(switches[0]->drawnOpacity(), wifiOpacity);
        // Do-not-disturb is shown only, at full strength.
        QCOMPARE(switches[3]->state().detail, focus);
        QVERIFY(!switches[3]->isEnabled());
        QCOMPARE(switches[3]->drawnOpacity(), 1.0);
        // wifi has no value in that case, so the dereference at the end must not be reached.
        if (!wifiEnabled)
            return;
        QTest::mouseClick(switches[0], Qt::LeftButton, {}, switches[0]->labelFrame().center().toPoint());
        QCOMPARE(rig.controls.reading().wifi, !*reading.wifi);
    }

    // The dark switch shows the desktop's appearance and switches it where
    // the desktop lets it; elsewhere it reads as unavailable and takes no
    // click.
    void darkSwitch_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("settable");
        QTest::addColumn<QString>("detail");
        QTest::newRow("dark") << true << true << L("Ein");
        QTest::newRow("light") << false << true << L("Aus");
        QTest::newRow("dark, no writer") << true << false << L("Nicht verfügbar");
        QTest::newRow("light, no writer") << false << false << L("Nicht verfügbar");
    }
    void darkSwitch() {
        QFETCH(bool, dark);
        QFETCH(bool, settable);
        QFETCH(QString, detail);
        ControlsRig rig(SwitchesReading{.dark = dark, .darkSettable = settable});
        QWidget parent;
        ControlsWidget* view = rig.widget(WidgetSize::WideLarge, parent);
        QVERIFY(view);
        RoundSwitch* darkSwitch = view->switches().at(2);
        QCOMPARE(darkSwitch->state().detail, detail);
        QCOMPARE(darkSwitch->isEnabled(), settable);
        // Sent in both cases: a disabled switch must take the click without causing a write.
        QTest::mouseClick(darkSwitch, Qt::LeftButton, {}, darkSwitch->labelFrame().center().toPoint());
        // The write is still waiting here while the store already shows the new appearance.
        // Without a writer there is no write and the reading stays as it was.
        QCOMPARE(rig.switches.waitingWrites(), settable ? 1 : 0);
        QCOMPARE(rig.controls.reading().dark, settable ? !dark : dark);
    }

    // A drag writes every value and shows the level only on release; a new
    // reading does not move the knob while it is held.
    void dragCommitsOnceOnRelease() {
        ControlsRig rig;
        QWidget parent;
        ControlsWidget* view = rig.widget(WidgetSize::Large, parent);
        QVERIFY(view);
        LevelSlider& slider = view->volumePlate().slider();
        QVERIFY(slider.isEnabled());
        QTest::mousePress(&slider, Qt::LeftButton, {}, sliderPoint(slider, 0.2));
        QTest::mouseMove(&slider, sliderPoint(slider, 0.6));
        // During the drag the store keeps the starting volume, though the audio fake has already
        // been written to.
        QCOMPARE(rig.controls.reading().volume, 0.5f);
        QVERIFY(rig.audio.writesMade() >= 1);
        // A change from outside to 0.9 is reported and read while the knob is held; the slider
        // must stay at 0.6.
        rig.audio.setLevel(AudioLevel{.volume = 0.9, .muted = false, .device = "speakers"});
        rig.audio.reportChange();
        rig.audio.answerReads();
        QVERIFY(qAbs(slider.shownValue() - 0.6f) < 0.02f);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, sliderPoint(slider, 0.6));
        // On release the store takes the dragged level, not the 0.9 read in the meantime. The
        // tolerance leaves room for whole-pixel mouse positions.
        QVERIFY(qAbs(*rig.controls.reading().volume - 0.6f) < 0.02f);
        QVERIFY(!slider.isTracking());
    }

    // Muted, the volume shows 0 with the crossed-out speaker and stays
    // usable even without a known level; its speaker unmutes.
    void mutedShowsZeroAndTheSpeakerUnmutes() {
        ControlsRig rig;
        // Replaces the rig's level before widget() has it read.
        rig.audio.setLevel(AudioLevel{.volume = 0.5, .muted = true, .device = "speakers"});
        QWidget parent;
        ControlsWidget* view = rig.widget(WidgetSize::Large, parent);
        QVERIFY(view);
        LevelPlate& volume = view->volumePlate();
        QCOMPARE(volume.lowSymbol(), QStringLiteral("speaker.slash.fill"));
        // The 0 is only what is shown: the level of 0.5 is kept and comes back once the speaker is
        // clicked.
        QCOMPARE(volume.slider().shownValue(), 0.0f);
        QVERIFY(volume.slider().isEnabled());
        QTest::mouseClick(volume.lowButton(), Qt::LeftButton, {}, volume.lowButton()->rect().center());
        QCOMPARE(rig.controls.reading().muted, false);
        QCOMPARE(volume.lowSymbol(), QStringLiteral("speaker.fill"));
        QCOMPARE(volume.slider().shownValue(), 0.5f);
    }

    void unknownBrightnessIsDisabled() {
        ControlsRig rig;
        // An empty reading, unlike a level of 0, means that the brightness is unknown.
        rig.brightness.setReading(std::nullopt);
        QWidget parent;
        ControlsWidget* view = rig.widget(WidgetSize::Large, parent);
        QVERIFY(view);
        LevelSlider& slider = view->brightnessPlate().slider();
        QVERIFY(!slider.isEnabled());
        QCOMPARE(view->brightnessPlate().rowOpacity(), 0.35);
        // The click lands on the track at 0.7; no waiting write afterwards shows that the disabled
        // slider sent nothing.
        QTest::mouseClick(&slider, Qt::LeftButton, {}, sliderPoint(slider, 0.7));
        QCOMPARE(rig.brightness.waitingWrites(), 0);
    }

    void soundSettingsThatDoNotOpenSaySo() {
        ControlsRig rig;
        // Makes the fake refuse to open the settings; it still counts the attempt, so
        // settingsOpened() is 1 below.
        rig.audio.setSoundSettingsOpen(false);
        QWidget parent;
        ControlsWidget* view = rig.widget(WidgetSize::Large, parent);
        QVERIFY(view);
        QTest::mouseClick(&view->outputButton(), Qt::LeftButton, {},
                          view->outputButton().labelFrame().center().toPoint());
        QCOMPARE(rig.audio.settingsOpened(), 1);
        // Checked first, since the next line reads the alert's text through this pointer.
        QVERIFY(view->failureAlert());
        QCOMPARE(view->failureAlert()->text(), L("Toneinstellungen konnten nicht geöffnet werden"));
    }
};

KELTO_TEST(ControlsWidgetTest)

#include "ControlsWidgetTest.moc"
