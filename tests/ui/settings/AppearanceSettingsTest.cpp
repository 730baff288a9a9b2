/*
 * Checks the appearance page in both directions: a design and tint stored before the page is built
 * must show as marked, and clicks on the page must reach the stored settings. Tiles and swatches
 * are found by object name, which is the same string as the stored value, so a short list of names
 * describes the whole marking. The last test needs no page and compares size hints of single
 * widgets.
 */
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/appearance/AppearanceSettingsPage.h"
#include "ui/settings/appearance/DesignTile.h"
#include "ui/settings/appearance/TintSwatch.h"

#include <QComboBox>
#include <QTest>

#include <memory>

using namespace kelto;

// The appearance page: the design tiles and tint swatches follow what is
// stored, whatever stored it.
class AppearanceSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

    // Tile names come before swatch names, and the expected lists must keep that order. A stored
    // design without a tile adds nothing, which leaves the tint's name alone.
    static QStringList selected(const AppearanceSettingsPage& page) {
        QStringList names;
        for (const DesignTile* tile : page.designTiles())
            if (tile->isSelected())
                names << tile->objectName();
        for (const TintSwatch* swatch : page.tintSwatches())
            if (swatch->isSelected())
                names << swatch->objectName();
        return names;
    }

private Q_SLOTS:
    // Qt Test runs this before every data row as well, so each row starts with a new fixture.
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    // The page and binder are locals of the test and are gone by now, so nothing still refers to
    // the fixture's defaults when it is destroyed.
    void cleanup() { m_fixture.reset(); }

    void theStoredDesignAndTintAreMarked_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<bool>("tintRow");
        // Empty strings here mean that nothing is written, so this row checks the fallbacks, black
        // and none.
        QTest::newRow("nothing stored") << QString() << QString() << QStringList{"black", "none"} << false;
        QTest::newRow("glass, violet") << "liquidGlass" << "violet" << QStringList{"liquidGlass", "violet"} << true;
        // The tint row is hidden for black, but the swatch inside it stays marked.
        QTest::newRow("black keeps the tint") << "black" << "green" << QStringList{"black", "green"} << false;
        QTest::newRow("clear smoke is no tile") << "clearGlass" << "blue" << QStringList{"blue"} << true;
        QTest::newRow("unknown tint reads as none") << "glass" << "teal" << QStringList{"glass", "none"} << true;
    }

    void theStoredDesignAndTintAreMarked() {
        QFETCH(QString, design);
        QFETCH(QString, tint);
        QFETCH(QStringList, marked);
        QFETCH(bool, tintRow);
        // Stored while the program runs, after its start-up migrations.
        Defaults& defaults = m_fixture->defaults();
        // Skipping the write leaves the setting unset, which is a different case from storing an
        // empty string.
        if (!design.isEmpty())
            NotchSettings::design.set(defaults, design);
        if (!tint.isEmpty())
            NotchSettings::glassTint.set(defaults, tint);
        // Declared before the page, the binder is destroyed after it, so the page's reference
        // stays valid.
        SettingsBinder binder(defaults);
        AppearanceSettingsPage page(defaults, binder);
        // A child counts as visible only once its window is shown; without this the tint row would
        // read as hidden in every case.
        page.show();
        QCOMPARE(selected(page), marked);
        QCOMPARE(page.findChild<QWidget*>(QStringLiteral("tint"))->isVisible(), tintRow);
    }

    // Choosing a glass design shows the tint row at once; a tint re-tints
    // every tile; black hides the row again and keeps the tint.
    void choosingFollowsAtOnce() {
        Defaults& defaults = m_fixture->defaults();
        SettingsBinder binder(defaults);
        AppearanceSettingsPage page(m_fixture->defaults(), binder);
        page.show();
        page.findChild<DesignTile*>(QStringLiteral("liquidFade"))->click();
        QCOMPARE(NotchSettings::design.value(defaults), QStringLiteral("liquidFade"));
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("tint"))->isVisible());
        page.findChild<TintSwatch*>(QStringLiteral("orange"))->click();
        // The black tile is in this loop too, so it must carry the new tint like the glass ones.
        for (const DesignTile* tile : page.designTiles())
            QCOMPARE(tile->tint(), GlassTint::Orange);
        page.findChild<DesignTile*>(QStringLiteral("black"))->click();
        QVERIFY(!page.findChild<QWidget*>(QStringLiteral("tint"))->isVisible());
        QCOMPARE(NotchSettings::glassTint.value(defaults), QStringLiteral("orange"));
        QCOMPARE(selected(page), (QStringList{"black", "orange"}));
    }

    // Marking a tile or swatch moves nothing.
    void markingKeepsTheSize() {
        DesignTile tile(NotchDesign::Smoke);
        TintSwatch swatch(GlassTint::Blue);
        // Both hints are taken while unmarked, as the baseline; a hint that grew with the mark
        // would let a layout shift the neighbours.
        const QSize tileSize = tile.sizeHint();
        const QSize swatchSize = swatch.sizeHint();
        tile.setSelected(true);
        swatch.setSelected(true);
        QCOMPARE(tile.sizeHint(), tileSize);
        QCOMPARE(swatch.sizeHint(), swatchSize);
    }
};

KELTO_TEST(AppearanceSettingsTest)
#include "AppearanceSettingsTest.moc"
