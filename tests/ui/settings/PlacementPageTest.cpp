#include "core/Defaults.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPlacementSettings.h"
#include "platform/fake/FakeDisplayList.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeMediaKeys.h"
#include "platform/fake/FakePanelWindowHints.h"
#include "support/ManualMotion.h"
#include "support/NotchSettingsFixture.h"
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

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

    std::unique_ptr<test::NotchSettingsFixture> m_notch;
    std::unique_ptr<SettingsBinder> m_binder;

    std::unique_ptr<NotchSettingsPage> makePage() {
        auto page = std::make_unique<NotchSettingsPage>(m_notch->context(), *m_binder);
        page->show();
        return page;
    }

private Q_SLOTS:
    void init() {
        m_notch = std::make_unique<test::NotchSettingsFixture>();
        m_notch->displays.setFixed({housingDisplay()}, QRectF(0, 0, 1512, 982));
        m_binder = std::make_unique<SettingsBinder>(m_notch->defaults);
    }

    void cleanup() {
        m_language.remove();
        m_binder.reset();
        m_notch.reset();
    }

    // Choosing a place or a presentation on the page moves the placement
    // the panel follows.
    void choicesMoveTheNotch() {
        const auto page = makePage();
        QSignalSpy moved(m_notch->placement.get(), &NotchPlacementSettings::placementChanged);
        QComboBox* place = page->findChild<QComboBox*>(QStringLiteral("placement"));
        const int bottomLeft = place->findData(QStringLiteral("bottomLeft"));
        place->setCurrentIndex(bottomLeft);
        Q_EMIT place->activated(bottomLeft);
        QCOMPARE(m_notch->placement->placement(), NotchPlacement::BottomLeft);
        QCOMPARE(moved.count(), 1);

        QComboBox* presentation = page->findChild<QComboBox*>(QStringLiteral("presentation"));
        QCOMPARE(presentation->currentText(), QStringLiteral("Automatisch"));
        Q_EMIT presentation->activated(2);
        QCOMPARE(m_notch->placement->presentation(), NotchPresentation::Island);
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
        QCOMPARE(m_language.install({language}), language);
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
        m_notch->desktop.haptics().setAvailable(able);
        m_notch->desktop.panelWindowHints().setCanHideFromCapture(able);
        if (!able)
            m_notch->displays.setFixed({plainDisplay()}, QRectF(0, 0, 1920, 1080));
        const auto page = makePage();
        for (const char* name : {"haptics", "passThrough", "hideFromCapture"}) {
            const auto* row = page->findChild<SubLineSwitch*>(QString::fromLatin1(name));
            QVERIFY2(row, name);
            QVERIFY2(row->isEnabled() == able, name);
            QVERIFY2(row->subLine().startsWith(QStringLiteral("Nicht verfügbar")) != able, name);
        }
        m_notch->displays.setFixed({plainDisplay(), housingDisplay()}, QRectF(0, 0, 1920, 1080));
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
        NotchSettings::presentation.set(m_notch->defaults, presentation);
        NotchSettings::placement.set(m_notch->defaults, placement);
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
        NotchSettings::presentation.set(m_notch->defaults, QStringLiteral("island"));
        const auto page = makePage();
        auto* span = page->findChild<FractionSlider*>(QStringLiteral("triggerSpan"));
        QCOMPARE(span->percentText(), QStringLiteral("100 %"));
        QSignalSpy zone(m_notch->placement.get(), &NotchPlacementSettings::triggerChanged);
        span->slider()->setValue(span->slider()->minimum());
        QCOMPARE(span->percentText(), QStringLiteral("30 %"));
        QCOMPARE(NotchSettings::triggerSpan.value(m_notch->defaults).value_or(-1), 0.3);
        span->slider()->setValue(span->slider()->minimum() + 100);
        QCOMPARE(zone.count(), 2);
        QCOMPARE(m_notch->placement->trigger().span, span->fraction());
    }

    // A new zone eases out from where the old one stands; the settled
    // zone is known at once, and the notch is not part of the motion.
    void theZoneEasesToItsNewPlace() {
        NotchSettings::presentation.set(m_notch->defaults, QStringLiteral("island"));
        test::ManualMotion motion;
        TriggerZonePreview preview(m_notch->defaults, &m_notch->displays, &motion.animator);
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
        m_notch->desktop.displayList().setScreens({screenNamed("eDP-1"), screenNamed("HDMI-1")});
        const auto page = makePage();
        QComboBox* screen = page->findChild<QComboBox*>(QStringLiteral("screen"));
        QVERIFY(screen);
        QCOMPARE(screen->count(), 3);
        QCOMPARE(screen->itemText(0), QStringLiteral("Hauptbildschirm"));
        QCOMPARE(screen->itemText(2), QStringLiteral("HDMI-1"));
        QCOMPARE(screen->currentIndex(), 0);
        Q_EMIT screen->activated(2);
        QVERIFY(m_notch->placement->screenId() == notchDisplayId(QStringLiteral("HDMI-1"), QString()));
    }

    // The delay moves in steps of 0.02 and reads with two fraction digits.
    void delaySliderSteps() {
        const auto page = makePage();
        auto* delay = page->findChild<QSlider*>(QStringLiteral("openDelay"));
        QCOMPARE(delay->maximum(), 25);
        QCOMPARE(delay->value(), 6);
        delay->setValue(0);
        QCOMPARE(NotchSettings::openDelay.value(m_notch->defaults), 0.0);
        delay->setValue(7);
        QCOMPARE(NotchSettings::openDelay.value(m_notch->defaults), 0.14);
    }

    // Switching the level display on while another program holds its keys
    // says so; off again takes that back. The stored value stays on.
    void mediaKeysThatCannotStartSayWhy() {
        m_notch->keys.setHeldElsewhere({MediaKey::VolumeUp, MediaKey::VolumeDown, MediaKey::Mute,
                                        MediaKey::BrightnessUp, MediaKey::BrightnessDown});
        const auto page = makePage();
        auto* mediaKeys = page->findChild<SubLineSwitch*>(QStringLiteral("mediaKeyHUD"));
        QWidget* blocked = page->findChild<QWidget*>(QStringLiteral("keysBlocked"));
        const QString usual = mediaKeys->subLine();
        QVERIFY(!blocked->isVisible());
        mediaKeys->box()->click();
        QVERIFY(NotchSettings::mediaKeyHUD.value(m_notch->defaults));
        QVERIFY(blocked->isVisible());
        QVERIFY(mediaKeys->subLine().contains(QStringLiteral("anderes Programm")));
        mediaKeys->box()->click();
        QVERIFY(!blocked->isVisible());
        QCOMPARE(mediaKeys->subLine(), usual);
    }
};

KELTO_TEST(PlacementPageTest)
#include "PlacementPageTest.moc"
