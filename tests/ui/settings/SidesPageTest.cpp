#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/SlotSettings.h"
#include "model/notchview/SidePlaces.h"
#include "model/shell/Prefs.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/sides/BlockedSlots.h"
#include "ui/settings/sides/GalleryTile.h"
#include "ui/settings/sides/IconGallery.h"
#include "ui/settings/sides/NotchSidesPreview.h"
#include "ui/settings/sides/SidePlaceButton.h"
#include "ui/settings/sides/SidesSettingsPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

// The page on the places beside the notch: which place it edits, what it
// stores for it, and what the notch then reads.
class SidesPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<SettingsBinder> m_binder;

    std::unique_ptr<SidesSettingsPage> makePage() {
        auto page = std::make_unique<SidesSettingsPage>(*m_defaults, *m_binder);
        page->show();
        return page;
    }

    static QString placeHeader(const SidesSettingsPage& page) {
        for (const FormSection* section : page.findChildren<FormSection*>()) {
            if (section->header().contains(QStringLiteral(" Seite, ")))
                return section->header();
        }
        return {};
    }

    static void choose(const SidesSettingsPage& page, const char* name, bool value) {
        page.findChild<SegmentedChoice*>(QString::fromLatin1(name))->segment(value)->click();
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        Prefs::registerDefaults(*m_defaults);
        m_binder = std::make_unique<SettingsBinder>(*m_defaults);
    }

    void cleanup() {
        m_binder.reset();
        m_defaults.reset();
        m_home.reset();
    }

    // Every kind once, in four groups of 8, 8, 8 and 13, one of them chosen.
    void galleryShowsEveryKindOnce() {
        IconGallery gallery;
        gallery.setSelection(NotchSlot::Weather);
        QCOMPARE(gallery.tiles().size(), 37);
        QList<int> perGroup(4, 0);
        int chosen = 0;
        for (const GalleryTile* tile : gallery.tiles()) {
            ++perGroup[int(group(tile->slot()))];
            chosen += tile->isChecked() ? 1 : 0;
        }
        QCOMPARE(perGroup, (QList<int>{8, 8, 8, 13}));
        QCOMPARE(chosen, 1);
        QCOMPARE(gallery.tiles().first()->slot(), NotchSlot::None);
    }

    // The stored list keeps the barrable kinds in their fixed order and
    // drops every other name at the first toggle.
    void blockingKeepsTheFixedOrder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<NotchSlot>>("clicks");
        QTest::addColumn<QString>("result");
        QTest::newRow("two, stored in fixed order")
            << QString() << QList<NotchSlot>{NotchSlot::Spotify, NotchSlot::Timer} << "timer,spotify";
        QTest::newRow("both let again") << QString()
                                        << QList<NotchSlot>{NotchSlot::Spotify, NotchSlot::Timer, NotchSlot::Spotify,
                                                            NotchSlot::Timer}
                                        << "";
        QTest::newRow("foreign names dropped")
            << "clock,spotify,nonsense" << QList<NotchSlot>{NotchSlot::Timer} << "timer,spotify";
    }
    void blockingKeepsTheFixedOrder() {
        QFETCH(QString, stored);
        QFETCH(QList<NotchSlot>, clicks);
        QFETCH(QString, result);
        SlotSettings::blocked.set(*m_defaults, stored);
        SettingsBinder binder(*m_defaults);
        BlockedSlots row;
        binder.bind(&row, SlotSettings::blocked);
        for (const NotchSlot slot : clicks)
            row.button(slot)->click();
        QCOMPARE(SlotSettings::blocked.value(*m_defaults), result);
    }

    // A fresh page edits the closed left side; the switches and the header
    // follow the side and state chosen, and nothing is stored by looking.
    void pageEditsThePlaceChosen() {
        const auto page = makePage();
        auto* automatic = page->findChild<SubLineSwitch*>(QStringLiteral("automatic"));
        QWidget* blocked = page->findChild<QWidget*>(QStringLiteral("blocked"));
        auto* large = page->findChild<SubLineSwitch*>(QStringLiteral("large"));
        auto* preview = page->findChild<NotchSidesPreview*>();
        QCOMPARE(placeHeader(*page), QStringLiteral("Linke Seite, geschlossen"));
        QVERIFY(automatic->box()->isChecked());
        QVERIFY(blocked->isVisible());
        QVERIFY(!large->isVisible());
        QCOMPARE(preview->side(true)->slot(), NotchSlot::PrimaryPercent);
        QVERIFY(preview->side(true)->isAutomatic());
        QVERIFY(preview->side(true)->isEdited());

        preview->side(false)->click();
        QCOMPARE(page->place(), NotchSlotPlace::ClosedRight);
        QVERIFY(!automatic->box()->isChecked());
        QVERIFY(!blocked->isVisible());

        preview->side(true)->click();
        choose(*page, "state", true);
        choose(*page, "inner", true);
        QCOMPARE(page->place(), NotchSlotPlace::OpenLeftInner);
        QCOMPARE(placeHeader(*page), QStringLiteral("Linke Seite, geöffnet, innen"));
        QVERIFY(!large->isVisible());
        QCOMPARE(preview->side(true)->slot(), NotchSlot::Clock);
        QCOMPARE(preview->side(false)->slot(), NotchSlot::Battery);
        QVERIFY(!SlotSettings::kind.contains(*m_defaults, QStringLiteral("openLeftInner")));
    }

    // A tile stores its kind for the edited place at once, which the notch
    // reads; the flags of the place stay. An inner kind leaves no room for
    // the large form.
    void galleryStoresTheKindTheNotchShows() {
        const auto page = makePage();
        choose(*page, "state", true);
        choose(*page, "inner", true);
        page->findChild<GalleryTile*>(QStringLiteral("weather"))->click();
        const SidePlaces::Settings read = SidePlaces::Settings::read(*m_defaults);
        QCOMPARE(read.kinds.value(NotchSlotPlace::OpenLeftInner), NotchSlot::Weather);
        QCOMPARE(read.automatic.value(NotchSlotPlace::OpenLeftInner), false);

        choose(*page, "inner", false);
        auto* large = page->findChild<SubLineSwitch*>(QStringLiteral("large"));
        QVERIFY(large->isVisible());
        QVERIFY(!large->isEnabled());
        QVERIFY(large->subLine().startsWith(QStringLiteral("Geht nur mit einer Komplikation")));
    }

    // The closed notch's own section: the width of its sides is stored and
    // the section goes while the open card is edited.
    void sideWidthIsStored() {
        const auto page = makePage();
        auto* width = page->findChild<SegmentedChoice*>(QStringLiteral("sideWidth"));
        QCOMPARE(width->value().toString(), QStringLiteral("normal"));
        width->segment(QStringLiteral("wide"))->click();
        QCOMPARE(NotchSettings::sideWidth.value(*m_defaults), QStringLiteral("wide"));
        choose(*page, "state", true);
        QVERIFY(!width->isVisible());
    }
};

KELTO_TEST(SidesPageTest)
#include "SidesPageTest.moc"
