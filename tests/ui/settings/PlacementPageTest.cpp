#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/controls/LevelBackend.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPlacementSettings.h"
#include "model/shell/Prefs.h"
#include "platform/PlatformServices.h"
#include "platform/fake/FakeDisplayList.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeMediaKeys.h"
#include "platform/fake/FakePanelWindowHints.h"
#include "support/AlertFixture.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/notch/FractionSlider.h"
#include "ui/settings/notch/NotchSettingsPage.h"
#include "ui/settings/notch/TriggerZonePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {
// Levels that never answer: the page only starts and stops the display.
class NoLevels final : public LevelBackend {
public:
    void readSound(Sound) override {}
    void writeSound(float, bool, Done) override {}
    void readBrightness(Level) override {}
    void writeBrightness(float, Done) override {}
};
}  // namespace

namespace {

// A laptop panel with a 192 × 38 pt camera housing.
NotchDisplay housingDisplay() {
    NotchDisplay display;
    display.frame = QRectF(0, 0, 1512, 982);
    display.visibleFrame = QRectF(0, 0, 1512, 945);
    display.safeAreaTopInset = 38;
    display.auxiliaryTopLeftArea = QRectF(0, 944, 660, 38);
    display.auxiliaryTopRightArea = QRectF(852, 944, 660, 38);
    display.id = 22;
    return display;
}

// A monitor without one.
NotchDisplay plainDisplay() {
    NotchDisplay display;
    display.frame = QRectF(0, 0, 1920, 1080);
    display.visibleFrame = QRectF(0, 0, 1920, 1050);
    display.id = 23;
    return display;
}

DisplayScreen screenNamed(const QString& name) { return {name, QString(), QRect(0, 0, 1920, 1080), {}}; }

}  // namespace

// The page on where the notch sits: its choices move the placement the
// panel follows, and the drawing and sliders of the hover zone match the
// display and place.
class PlacementPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<FakeDisplayList> m_screens;
    std::unique_ptr<NotchDisplays> m_displays;
    std::unique_ptr<NotchPlacementSettings> m_placement;
    std::unique_ptr<PlatformServices> m_platform;
    std::unique_ptr<test::AlertFixture> m_alerts;
    std::unique_ptr<FakeMediaKeys> m_keys;
    std::unique_ptr<NoLevels> m_levels;
    std::unique_ptr<MediaKeyHUD> m_mediaKeys;
    std::unique_ptr<SettingsBinder> m_binder;

    std::unique_ptr<NotchSettingsPage> makePage() {
        SettingsServices services{.defaults = m_defaults.get(),
                                  .platform = m_platform.get(),
                                  .placement = m_placement.get(),
                                  .displays = m_displays.get(),
                                  .mediaKeys = m_mediaKeys.get()};
        auto page = std::make_unique<NotchSettingsPage>(services, *m_binder);
        page->show();
        return page;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        Prefs::registerDefaults(*m_defaults);
        m_screens = std::make_unique<FakeDisplayList>();
        m_displays = std::make_unique<NotchDisplays>(*m_screens);
        m_displays->setFixed({housingDisplay()}, QRectF(0, 0, 1512, 982));
        m_placement = std::make_unique<NotchPlacementSettings>(*m_defaults);
        m_platform = std::make_unique<PlatformServices>();
        m_alerts = std::make_unique<test::AlertFixture>();
        m_keys = std::make_unique<FakeMediaKeys>();
        m_levels = std::make_unique<NoLevels>();
        m_mediaKeys = std::make_unique<MediaKeyHUD>(*m_keys, *m_levels, m_alerts->alerts);
        m_binder = std::make_unique<SettingsBinder>(*m_defaults);
    }

    void cleanup() {
        Localization::install({}, QStringLiteral("/nonexistent/kelto_"));
        m_binder.reset();
        m_mediaKeys.reset();
        m_levels.reset();
        m_keys.reset();
        m_alerts.reset();
        m_platform.reset();
        m_placement.reset();
        m_displays.reset();
        m_screens.reset();
        m_defaults.reset();
        m_home.reset();
    }

    // Choosing a place or a presentation on the page moves the placement
    // the panel follows.
    void choicesMoveTheNotch() {
        const auto page = makePage();
        QSignalSpy moved(m_placement.get(), &NotchPlacementSettings::placementChanged);
        QComboBox* place = page->findChild<QComboBox*>(QStringLiteral("placement"));
        const int bottomLeft = place->findData(QStringLiteral("bottomLeft"));
        place->setCurrentIndex(bottomLeft);
        Q_EMIT place->activated(bottomLeft);
        QCOMPARE(m_placement->placement(), NotchPlacement::BottomLeft);
        QCOMPARE(moved.count(), 1);

        QComboBox* presentation = page->findChild<QComboBox*>(QStringLiteral("presentation"));
        QCOMPARE(presentation->currentText(), QStringLiteral("Automatisch"));
        Q_EMIT presentation->activated(2);
        QCOMPARE(m_placement->presentation(), NotchPresentation::Island);
    }

    // "Notch" and "Dynamic Island" are names; "Automatisch" is a word and
    // reads in the interface language.
    void presentationsReadInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("English") << "en" << QStringList{"Automatic", "Notch", "Dynamic Island"};
        QTest::newRow("Japanese") << "ja" << QStringList{"自動", "Notch", "Dynamic Island"};
    }
    void presentationsReadInTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, choices);
        QCOMPARE(Localization::install({language}), language);
        const auto page = makePage();
        const QComboBox* presentation = page->findChild<QComboBox*>(QStringLiteral("presentation"));
        QStringList shown;
        for (int index = 0; index < presentation->count(); ++index)
            shown << presentation->itemText(index);
        QCOMPARE(shown, choices);
    }

    // A switch this desktop cannot act on is greyed and says why in its
    // line; the pointer is led past a camera housing only where a display
    // has one, and the switch follows the displays.
    void switchesThatCannotActSaySo_data() {
        QTest::addColumn<bool>("able");
        QTest::newRow("able") << true;
        QTest::newRow("not able") << false;
    }
    void switchesThatCannotActSaySo() {
        QFETCH(bool, able);
        auto haptics = std::make_unique<FakeHaptics>();
        haptics->setAvailable(able);
        m_platform->haptics = std::move(haptics);
        auto window = std::make_unique<FakePanelWindowHints>();
        window->setCanHideFromCapture(able);
        m_platform->panelWindowHints = std::move(window);
        if (!able)
            m_displays->setFixed({plainDisplay()}, QRectF(0, 0, 1920, 1080));
        const auto page = makePage();
        for (const char* name : {"haptics", "passThrough", "hideFromCapture"}) {
            const auto* row = page->findChild<SubLineSwitch*>(QString::fromLatin1(name));
            QVERIFY2(row, name);
            QVERIFY2(row->isEnabled() == able, name);
            QVERIFY2(row->subLine().startsWith(QStringLiteral("Nicht verfügbar")) != able, name);
        }
        m_displays->setFixed({plainDisplay(), housingDisplay()}, QRectF(0, 0, 1920, 1080));
        QVERIFY(page->findChild<SubLineSwitch*>(QStringLiteral("passThrough"))->isEnabled());
    }

    // With the camera housing in use the whole drawn notch opens it and no
    // sliders are shown; anywhere else the two sliders size the zone.
    void slidersOnlyWithoutHousing_data() {
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<bool>("sliders");
        QTest::newRow("housing") << "automatic" << "center" << false;
        QTest::newRow("island") << "island" << "center" << true;
        QTest::newRow("another place") << "automatic" << "right" << true;
    }
    void slidersOnlyWithoutHousing() {
        QFETCH(QString, presentation);
        QFETCH(QString, placement);
        QFETCH(bool, sliders);
        NotchSettings::presentation.set(*m_defaults, presentation);
        NotchSettings::placement.set(*m_defaults, placement);
        const auto page = makePage();
        QCOMPARE(page->findChild<FractionSlider*>(QStringLiteral("triggerSpan"))->isVisible(), sliders);
        QCOMPARE(page->findChild<FractionSlider*>(QStringLiteral("triggerDepth"))->isVisible(), sliders);
        TriggerZonePreview* preview = page->findChild<TriggerZonePreview*>();
        bool footerSaysDepth = false;
        for (const FormSection* section : page->findChildren<FormSection*>())
            footerSaysDepth |= section->footer().startsWith(QStringLiteral("Die Tiefe zählt"));
        QCOMPARE(footerSaysDepth, sliders);
        if (!sliders) {
            const QSizeF resting = preview->restingSize();
            QCOMPARE(preview->drawnZone().size(), resting * preview->scale());
            QVERIFY(preview->caption().startsWith(QStringLiteral("%1 × %2 von %1 × %2")
                                                      .arg(qRound(resting.width()))
                                                      .arg(qRound(resting.height()))));
        }
    }

    // Every step of a slider stores the fraction and moves the zone, within
    // 30 to 100 per cent.
    void sliderStoresEachStep() {
        NotchSettings::presentation.set(*m_defaults, QStringLiteral("island"));
        const auto page = makePage();
        auto* span = page->findChild<FractionSlider*>(QStringLiteral("triggerSpan"));
        QCOMPARE(span->percentText(), QStringLiteral("100 %"));
        QSignalSpy zone(m_placement.get(), &NotchPlacementSettings::triggerChanged);
        span->slider()->setValue(span->slider()->minimum());
        QCOMPARE(span->percentText(), QStringLiteral("30 %"));
        QCOMPARE(NotchSettings::triggerSpan.value(*m_defaults).value_or(-1), 0.3);
        span->slider()->setValue(span->slider()->minimum() + 100);
        QCOMPARE(zone.count(), 2);
        QCOMPARE(m_placement->trigger().span, span->fraction());
    }

    // A new zone eases out from where the old one stands; the settled
    // zone is known at once, and the notch is not part of the motion.
    void theZoneEasesToItsNewPlace() {
        NotchSettings::presentation.set(*m_defaults, QStringLiteral("island"));
        test::ManualMotion motion;
        TriggerZonePreview preview(*m_defaults, m_displays.get(), &motion.animator);
        preview.show();
        preview.draw(NotchPlacement::Right, std::nullopt, NotchTrigger{1.0, 1.0});
        const QRectF wide = preview.drawnZone();
        QCOMPARE(preview.shownZone(), wide);
        preview.draw(NotchPlacement::Right, std::nullopt, NotchTrigger{0.5, 1.0});
        const QRectF narrow = preview.drawnZone();
        QCOMPARE(narrow.width(), wide.width() / 2);
        QCOMPARE(preview.shownZone(), wide);
        motion.clock.advance(0.06);
        QVERIFY(preview.shownZone().width() < wide.width());
        QVERIFY(preview.shownZone().width() > narrow.width());
        motion.clock.advance(0.1);
        QCOMPARE(preview.shownZone(), narrow);
        QVERIFY(!motion.animator.isAnimating());
    }

    // A choice of display only with two or more, the main one first.
    void displayPickerWithTwoDisplays() {
        QVERIFY(!makePage()->findChild<QComboBox*>(QStringLiteral("screen")));
        auto screens = std::make_unique<FakeDisplayList>();
        screens->setScreens({screenNamed("eDP-1"), screenNamed("HDMI-1")});
        m_platform->displayList = std::move(screens);
        const auto page = makePage();
        QComboBox* screen = page->findChild<QComboBox*>(QStringLiteral("screen"));
        QVERIFY(screen);
        QCOMPARE(screen->count(), 3);
        QCOMPARE(screen->itemText(0), QStringLiteral("Hauptbildschirm"));
        QCOMPARE(screen->itemText(2), QStringLiteral("HDMI-1"));
        QCOMPARE(screen->currentIndex(), 0);
        Q_EMIT screen->activated(2);
        QVERIFY(m_placement->screenId() == notchDisplayId(QStringLiteral("HDMI-1"), QString()));
    }

    // The delay moves in steps of 0.02 and reads with two fraction digits.
    void delaySliderSteps() {
        const auto page = makePage();
        auto* delay = page->findChild<QSlider*>(QStringLiteral("openDelay"));
        QCOMPARE(delay->maximum(), 25);
        QCOMPARE(delay->value(), 6);
        delay->setValue(0);
        QCOMPARE(NotchSettings::openDelay.value(*m_defaults), 0.0);
        delay->setValue(7);
        QCOMPARE(NotchSettings::openDelay.value(*m_defaults), 0.14);
    }

    // Switching the level display on while another program holds its keys
    // says so; off again takes that back. The stored value stays on.
    void mediaKeysThatCannotStartSayWhy() {
        m_keys->setHeldElsewhere({MediaKey::VolumeUp, MediaKey::VolumeDown, MediaKey::Mute, MediaKey::BrightnessUp,
                                  MediaKey::BrightnessDown});
        const auto page = makePage();
        auto* mediaKeys = page->findChild<SubLineSwitch*>(QStringLiteral("mediaKeyHUD"));
        QWidget* blocked = page->findChild<QWidget*>(QStringLiteral("keysBlocked"));
        const QString usual = mediaKeys->subLine();
        QVERIFY(!blocked->isVisible());
        mediaKeys->box()->click();
        QVERIFY(NotchSettings::mediaKeyHUD.value(*m_defaults));
        QVERIFY(blocked->isVisible());
        QVERIFY(mediaKeys->subLine().contains(QStringLiteral("anderes Programm")));
        mediaKeys->box()->click();
        QVERIFY(!blocked->isVisible());
        QCOMPARE(mediaKeys->subLine(), usual);
    }
};

KELTO_TEST(PlacementPageTest)
#include "PlacementPageTest.moc"
