/*
 * Builds the four sections of the page and ties each control to a stored setting through the
 * binder. A choice travels from the control through the binder into the settings; the callbacks
 * registered with follow then read the stored values back and update what depends on them, namely
 * the tint of the tiles, the tint row and the mascot preview. Those callbacks use member widgets,
 * so each section creates its widgets before it registers its callback.
 */
#include "ui/settings/appearance/AppearanceSettingsPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShellSettings.h"
#include "model/notchview/GlassTint.h"
#include "model/notchview/NotchDesign.h"
#include "model/pages/NotchAppearance.h"
#include "model/shell/MotionPreference.h"
#include "model/shell/RezirBackground.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/settings/Note.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/appearance/DesignTile.h"
#include "ui/settings/appearance/RezirPreview.h"
#include "ui/settings/appearance/TileChoice.h"
#include "ui/settings/appearance/TintSwatch.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int designTileSpacing = Spacing::xxLarge;
constexpr int designRowMargin = Spacing::small;
constexpr int tintSwatchSpacing = Spacing::large;
constexpr int rezirRowSpacing = Spacing::gridUnit;

// There is no default case, so a compiler can warn when a new appearance has no symbol. The return
// after the switch covers a value outside the enumeration and gives an empty name.
QString appearanceSymbol(NotchAppearance appearance) {
    switch (appearance) {
    case NotchAppearance::System: return SymbolName("circle.lefthalf.filled");
    case NotchAppearance::Light: return SymbolName("sun.max.fill");
    case NotchAppearance::Dark: return SymbolName("moon.fill");
    }
    return {};
}

}  // namespace

// The settings reference is set in the initialiser list, before the section builders run, because
// their callbacks read the stored values through it.
AppearanceSettingsPage::AppearanceSettingsPage(Defaults& defaults, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_defaults(defaults) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeDesignSection(binder));
    layout->addWidget(makeRezirSection(binder));
    layout->addWidget(makeCardSection(binder));
    layout->addWidget(makeWindowSection(binder));
    // The stretch takes the spare height, so the sections keep together at the top of a tall
    // window.
    layout->addStretch(1);
}

// The desktop has no glass of its own to lend: every glass design is drawn
// by the program, so there is no system version to speak of.
QWidget* AppearanceSettingsPage::makeDesignSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Geöffnete Notch"),
                                    L("Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht "
                                      "durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in "
                                      "jedem Design schwarz."),
                                    this);
    auto* tiles = new TileChoice;
    tiles->setObjectName(QStringLiteral("designs"));
    auto* tileRow = new QHBoxLayout(tiles);
    tileRow->setContentsMargins(0, designRowMargin, 0, designRowMargin);
    tileRow->setSpacing(designTileSpacing);
    // This stretch and the equal one after the loop share the spare width, which centres the
    // tiles.
    tileRow->addStretch(1);
    // The designs are listed by hand because NotchDesign also has ClearSmoke, which gets no tile.
    // A new design appears on the page only once it is added here, unlike the tints below, which
    // come from allCases.
    for (const NotchDesign design :
         {NotchDesign::Black, NotchDesign::LiquidGlass, NotchDesign::LiquidFade, NotchDesign::Smoke}) {
        auto* tile = new DesignTile(design, tiles);
        tile->setObjectName(toRaw(design));
        // The tile carries the same raw string that the setting stores, so marking a tile comes
        // down to comparing two strings.
        tiles->addTile(tile, toRaw(design));
        tileRow->addWidget(tile, 0, Qt::AlignTop);
        m_tiles.append(tile);
    }
    tileRow->addStretch(1);

    auto* swatches = new TileChoice;
    auto* swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(tintSwatchSpacing);
    for (const GlassTint tint : allCases<GlassTint>()) {
        auto* swatch = new TintSwatch(tint, swatches);
        swatch->setObjectName(toRaw(tint));
        swatches->addTile(swatch, toRaw(tint));
        swatchRow->addWidget(swatch, 0, Qt::AlignVCenter);
        m_swatches.append(swatch);
    }
    m_tintRow = new LabelledRow(L("Glasfarbe"), QString(), swatches);
    m_tintRow->setObjectName(QStringLiteral("tint"));
    section->addRow(tiles);
    section->addRow(m_tintRow);
    // A stored design that is not offered (the clear smoke) marks no tile;
    // an unknown tint reads as none.
    binder.bind<QString>(
        tiles, NotchSettings::design,
        [](const QString& stored) { return QVariant(toRaw(fromRaw<NotchDesign>(stored).value_or(NotchDesign::Black))); },
        [](const QVariant& chosen) { return chosen.toString(); });
    // Passing the stored string through fromRaw and toRaw hands the swatches only strings that
    // belong to a GlassTint, and the loop above made a swatch for each case. The second function
    // needs no check, since a click can only deliver the raw value of a swatch.
    binder.bind<QString>(
        swatches, NotchSettings::glassTint,
        [](const QString& stored) { return QVariant(toRaw(fromRaw<GlassTint>(stored).value_or(GlassTint::None))); },
        [](const QVariant& chosen) { return chosen.toString(); });
    // One callback serves both settings because the tint row depends on both: the design decides
    // whether it is visible, the tint what its second line says.
    binder.follow({&NotchSettings::design, &NotchSettings::glassTint}, this, [this] { showDesign(); });
    return section;
}

// The tiles show the glass in the chosen tint; the tint only where there
// is glass.
void AppearanceSettingsPage::showDesign() {
    // Both values come from the settings and not from the tiles, so the result is the same whether
    // the change began with a click here or elsewhere.
    const NotchDesign design = currentNotchDesign(m_defaults);
    const GlassTint tint = currentGlassTint(m_defaults);
    // The tint goes to the black tile too, which ignores it when painting. as_const keeps the loop
    // from detaching the list.
    for (DesignTile* tile : std::as_const(m_tiles))
        tile->setTint(tint);
    m_tintRow->setSubLine(label(tint));
    // The row's text is set even while it is hidden, so it is right when it reappears. A stored
    // ClearSmoke marks no tile but still shows this row, as only Black hides it.
    m_tintRow->setVisible(design != NotchDesign::Black);
}

QWidget* AppearanceSettingsPage::makeRezirSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Rezir"), QString(), this);
    m_rezir = new RezirPreview;
    auto* background = new QComboBox;
    background->setObjectName(QStringLiteral("rezirBackground"));
    // The raw value is kept as item data beside the translated label, so an entry can be
    // identified whatever the language.
    for (const RezirBackground choice : allCases<RezirBackground>())
        background->addItem(label(choice), toRaw(choice));
    binder.bind(background, ShellSettings::rezirBackground);
    auto* picker = new LabelledRow(L("Hintergrundfarbe"), QString(), background);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rezirRowSpacing);
    // The preview has a fixed size and no stretch; the picker beside it takes the rest of the
    // width.
    layout->addWidget(m_rezir, 0, Qt::AlignVCenter);
    layout->addWidget(picker, 1, Qt::AlignVCenter);
    section->addRow(row);
    section->addRow(new Note(L("Der Hintergrund gilt für diese Rezir-Vorschau.")));
    // A stored string that names no background falls back to White, which is also what a new
    // preview starts with.
    binder.follow({&ShellSettings::rezirBackground}, m_rezir, [this, &defaults = m_defaults] {
        m_rezir->setBackground(fromRaw<RezirBackground>(ShellSettings::rezirBackground.value(defaults))
                                   .value_or(RezirBackground::White));
    });
    return section;
}

QWidget* AppearanceSettingsPage::makeCardSection(SettingsBinder& binder) {
    auto* section = new FormSection(
        L("Karte"), L("„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern."), this);
    auto* shadow =
        new SubLineSwitch(L("Schatten unter der Karte"), L("Hebt die geöffnete Karte vom Fenster dahinter ab."));
    shadow->setObjectName(QStringLiteral("shadow"));
    // The setting is bound to the check box inside the row, not to the row that carries the texts.
    binder.bind(shadow->box(), NotchSettings::shadow);
    auto* motion = new QComboBox;
    motion->setObjectName(QStringLiteral("motion"));
    for (const MotionPreference choice : allCases<MotionPreference>())
        motion->addItem(label(choice), toRaw(choice));
    binder.bind(motion, NotchSettings::motion);
    section->addRow(shadow);
    section->addRow(new LabelledRow(L("Animationen"),
                                    L("„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen."), motion));
    return section;
}

// The stored look is applied by the program as soon as it changes, so the
// window darkens or lightens at once; opening the page applies nothing.
QWidget* AppearanceSettingsPage::makeWindowSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Erscheinungsbild der Einstellungen"),
                                    L("„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops."), this);
    auto* look = new QComboBox;
    look->setObjectName(QStringLiteral("appearance"));
    // The symbols are rendered to images while the page is built, so their colour, height and
    // pixel ratio are those the page has at that moment. The button text colour matches them to
    // the label beside them.
    const QColor ink = palette().color(QPalette::ButtonText);
    for (const NotchAppearance choice : allCases<NotchAppearance>()) {
        const QImage symbol = SymbolFont::image(appearanceSymbol(choice), fontMetrics().height(), ink,
                                                devicePixelRatioF());
        look->addItem(QIcon(QPixmap::fromImage(symbol)), label(choice), toRaw(choice));
    }
    binder.bind(look, NotchSettings::appearance);
    section->addRow(
        new LabelledRow(L("Dieses Fenster"), L("Die Notch zeichnet ihren Inhalt immer hell auf dunkel."), look));
    return section;
}

}  // namespace kelto
