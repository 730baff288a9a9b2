/*
 * Builds the page from a placement section, a section for the hover zone and the behaviour
 * settings, and keeps the zone section matched to the chosen place. Plain choices go through the
 * binder straight to stored settings, while the two zone sliders read and write through
 * NotchPlacementSettings. Changes of place, presentation, display or zone come back as signals
 * that all lead to showZone. It redraws the preview, decides whether the sliders apply and picks
 * the footer. It needs the preview, both sliders and the section, so makeZoneSection creates these
 * before it connects anything.
 */
#include "ui/settings/notch/NotchSettingsPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPlacementSettings.h"
#include "platform/DisplayList.h"
#include "ui/settings/Note.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/notch/BehaviourSettings.h"
#include "ui/settings/notch/FractionSlider.h"
#include "ui/settings/notch/TriggerZonePreview.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace kelto {

namespace {

// "Notch" and "Dynamic Island" are names and stay as they are in every
// language; "Automatisch" is a word and is translated.
QString placementPresentationName(NotchPresentation presentation) {
    // Without a default branch, compilers can warn when a new presentation has no name here. The
    // empty string after the switch covers values outside the enum.
    switch (presentation) {
    case NotchPresentation::Automatic: return L("Automatisch");
    case NotchPresentation::Notch: return QStringLiteral("Notch");
    case NotchPresentation::Island: return QStringLiteral("Dynamic Island");
    }
    return {};
}

// A title in the menu that cannot be chosen, heading the places after it.
void placementAddGroupTitle(QComboBox& box, const QString& title) {
    box.addItem(title);
    // A QComboBox uses a QStandardItemModel unless given another model. If the cast fails, the
    // title stays an ordinary entry that can be chosen.
    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    if (QStandardItem* item = model ? model->item(box.count() - 1) : nullptr)
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
}

}  // namespace

// The context is copied but holds references, and the binder is kept by reference for showZone;
// what they refer to must outlive the page.
NotchSettingsPage::NotchSettingsPage(const NotchSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context), m_binder(binder) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePlacementSection(binder));
    layout->addWidget(makeZoneSection(binder));
    layout->addWidget(new BehaviourSettings(context, binder, this));
    layout->addStretch(1);
}

QWidget* NotchSettingsPage::makePlacementSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Platzierung"), QString(), this);
    auto* presentation = new QComboBox;
    presentation->setObjectName(QStringLiteral("presentation"));
    // The visible name may be translated, so the raw enum value travels with each item as its
    // data.
    for (const NotchPresentation choice : allCases<NotchPresentation>())
        presentation->addItem(placementPresentationName(choice), toRaw(choice));
    // Bound after filling, as are the boxes below: the first item added to an empty QComboBox
    // becomes the current one, a change that should not look like the user's choice.
    binder.bind(presentation, NotchSettings::presentation);
    section->addRow(new LabelledRow(L("Darstellung"), QString(), presentation));
    section->addRow(new Note(L("Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic "
                               "Island. Seiten, Ablage und Bedienelemente bleiben dieselben.")));

    auto* place = new QComboBox;
    place->setObjectName(QStringLiteral("placement"));
    // The titles are only marked for translation here and are translated by L() in the loop, one
    // heading before each group of places.
    const std::pair<const char*, QList<NotchPlacement>> groups[] = {
        {QT_TRID_NOOP("Oben"), topPlacements()},
        {QT_TRID_NOOP("Unten"), bottomPlacements()},
        {QT_TRID_NOOP("Seitlich"), sidePlacements()}};
    for (const auto& [title, places] : groups) {
        placementAddGroupTitle(*place, L(title));
        for (const NotchPlacement choice : places)
            place->addItem(label(choice), toRaw(choice));
    }
    binder.bind(place, NotchSettings::placement);
    section->addRow(new LabelledRow(L("Position"),
                                    L("„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine "
                                      "Lasche, die sich zur selben Karte öffnet."),
                                    place));

    // A choice of display only where there is one to make.
    const QList<DisplayScreen> screens = m_context.displayList.screens();
    if (screens.size() >= 2) {
        auto* screen = new QComboBox;
        screen->setObjectName(QStringLiteral("screen"));
        // Stands for the main display with the id 0. It is wrapped as qint64 like the ids below,
        // so all items carry data of one type.
        screen->addItem(L("Hauptbildschirm"), QVariant::fromValue(qint64(0)));
        for (const DisplayScreen& each : screens)
            screen->addItem(each.name, QVariant::fromValue(qint64(notchDisplayId(each.name, each.serialNumber))));
        // The id is made from the display's name and serial number, so the stored choice does not
        // depend on the order in which displays are listed.
        binder.bind(screen, NotchSettings::screenId);
        section->addRow(new LabelledRow(L("Bildschirm"), QString(), screen));
    }
    return section;
}

QWidget* NotchSettingsPage::makeZoneSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Wo der Zeiger sie öffnet"), QString(), this);
    // Displays and animator are passed as pointers because the preview can also work without them;
    // this page always has both.
    m_preview = new TriggerZonePreview(m_context.defaults, &m_context.displays, &m_context.animator);
    section->addRow(m_preview);
    m_span = new FractionSlider(L("Breite"));
    m_span->setObjectName(QStringLiteral("triggerSpan"));
    m_depth = new FractionSlider(L("Tiefe"));
    m_depth->setObjectName(QStringLiteral("triggerDepth"));
    section->addRow(m_span);
    section->addRow(m_depth);
    m_zoneSection = section;

    // The lambdas below capture the settings object this refers to, not the local name, so they
    // stay valid after the method returns for as long as that object lives.
    NotchPlacementSettings& placement = m_context.placement;
    binder.bind(m_span, {[&placement] { return QVariant(placement.trigger().span); },
                         [&placement](const QVariant& span) { placement.setTriggerSpan(span.toDouble()); }});
    binder.bind(m_depth, {[&placement] { return QVariant(placement.trigger().depth); },
                          [&placement](const QVariant& depth) { placement.setTriggerDepth(depth.toDouble()); }});
    // The list compiles only while all four signals have the same type; a signal with other
    // parameters needs its own connect.
    for (const auto signal : {&NotchPlacementSettings::placementChanged, &NotchPlacementSettings::presentationChanged,
                              &NotchPlacementSettings::screenIdChanged, &NotchPlacementSettings::triggerChanged})
        connect(&placement, signal, this, &NotchSettingsPage::showZone);
    connect(&m_context.displays, &NotchDisplays::changed, this, &NotchSettingsPage::showZone);
    // The side width is no part of the placement object and sends none of the signals above, yet
    // the notch's measurements are taken from the same defaults.
    binder.follow({&NotchSettings::sideWidth}, this, [this] { showZone(); });
    return section;
}

// The sliders only where the zone is the pointer's to size: with a camera
// housing the whole drawn notch opens it.
void NotchSettingsPage::showZone() {
    const NotchPlacementSettings& placement = m_context.placement;
    // Drawn in either case, as the preview shows the whole notch as the zone when the sliders are
    // hidden.
    m_preview->draw(placement.placement(), placement.screenId(), placement.trigger());
    // Measured for the chosen display and place, because one display can have a housing while
    // another has none.
    const NotchMetrics metrics =
        NotchGeometry::metrics(NotchGeometry::screen(m_context.displays.list(), placement.screenId()),
                               placement.placement(), placement.presentation(), m_context.defaults);
    // A null notch means no camera housing at this place, and the zone is then the user's to size.
    const bool sliders = metrics.notch.isNull();
    m_span->setVisible(sliders);
    m_depth->setVisible(sliders);
    // The zone can change without the sliders being touched, so the bound controls are refreshed.
    // Writing a slider through setFraction emits no `moved`, so this cannot set off another change
    // of the zone.
    m_binder.refresh();
    // Uses the same condition as the sliders, so the text does not speak of a depth that cannot be
    // set.
    m_zoneSection->setFooter(
        sliders ? L("Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im "
                    "Vorbeifahren nicht passiert.")
                : L("Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze "
                    "Karte empfindlich, damit sie beim Lesen nicht zuklappt."));
}

}  // namespace kelto
