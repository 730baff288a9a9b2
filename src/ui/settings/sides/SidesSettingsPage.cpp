/*
 * Edits what the places beside the notch show. m_open, m_leading and m_inner together pick one
 * place, and place() turns them into the key under which its kind and its automatic and large
 * flags are stored. The controls either change one of those three members or write a setting;
 * showPlace then reads the state again and brings the widgets in line. Changes to the stored
 * values come back to showPlace through the binder. All sections must be built before showPlace
 * runs, since it uses widgets that the make methods create.
 */
#include "ui/settings/sides/SidesSettingsPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/SlotSettings.h"
#include "model/pages/SideWidth.h"
#include "model/pages/SlotArrangement.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/sides/BlockedSlots.h"
#include "ui/settings/sides/IconGallery.h"
#include "ui/settings/sides/NotchSidesPreview.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int iconSettingsStateWidth = 240;
constexpr int iconSettingsInnerWidth = 280;

// A title with its controls under it, for rows too wide to stand beside it.
QWidget* iconSettingsStackedRow(const QString& title, QWidget* control) {
    auto* row = new QWidget;
    auto* name = new QLabel(title, row);
    name->setTextFormat(Qt::PlainText);
    // The row becomes the parent of the control and so deletes it along with itself.
    control->setParent(row);
    // The label above is not linked to the control, so the title is also given to it for screen
    // readers.
    control->setAccessibleName(title);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::small);
    layout->addWidget(name);
    layout->addWidget(control);
    return row;
}

// The flag is stored once for each place; the raw name of the place selects which one is read.
bool iconSettingsAutomaticAt(NotchSlotPlace place, const Defaults& defaults) {
    return SlotSettings::automatic.value(defaults, toRaw(place));
}

}  // namespace

SidesSettingsPage::SidesSettingsPage(Defaults& defaults, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_defaults(defaults), m_binder(binder) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeChooserSection());
    layout->addWidget(makePlaceSection());
    layout->addWidget(makeGallerySection());
    layout->addWidget(makeClosedSection(binder));
    layout->addStretch(1);
    // The notch's own editor writes the same keys.
    binder.follow({&SlotSettings::kind, &SlotSettings::automatic, &SlotSettings::large}, this, [this] { showPlace(); });
}

// m_inner counts only while open. With left and inner chosen, closing gives ClosedLeft, and
// opening again returns to OpenLeftInner, because the choice is kept meanwhile.
NotchSlotPlace SidesSettingsPage::place() const {
    if (!m_open)
        return m_leading ? NotchSlotPlace::ClosedLeft : NotchSlotPlace::ClosedRight;
    if (!m_inner)
        return m_leading ? NotchSlotPlace::OpenLeft : NotchSlotPlace::OpenRight;
    return m_leading ? NotchSlotPlace::OpenLeftInner : NotchSlotPlace::OpenRightInner;
}

QWidget* SidesSettingsPage::makeChooserSection() {
    auto* section = new FormSection(QString(), QString(), this);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, Spacing::medium, 0, Spacing::medium);
    layout->setSpacing(Spacing::xxLarge);

    m_state = new SegmentedChoice;
    m_state->setObjectName(QStringLiteral("state"));
    m_state->setAccessibleName(L("Zustand"));
    // The segments carry false and true as their values, which the handler below turns straight
    // into m_open.
    m_state->addSegment(L("Geschlossen"), false);
    m_state->addSegment(L("Geöffnet"), true);
    m_state->setFixedWidth(iconSettingsStateWidth);
    // Switching the state stores nothing, so the binder has no change to report and showPlace must
    // be called here. The same holds for the side and for the inner choice.
    connect(m_state, &SegmentedChoice::chosen, this, [this](const QVariant& open) {
        m_open = open.toBool();
        showPlace();
    });
    m_preview = new NotchSidesPreview;
    // The preview has already moved its own outline; m_leading has to follow, or place() would go
    // on naming the other side.
    connect(m_preview, &NotchSidesPreview::picked, this, [this](bool leading) {
        m_leading = leading;
        showPlace();
    });
    m_innerChoice = new SegmentedChoice;
    m_innerChoice->setObjectName(QStringLiteral("inner"));
    m_innerChoice->setAccessibleName(L("Platz"));
    m_innerChoice->addSegment(L("Außen"), false);
    m_innerChoice->addSegment(L("Innen, neben der Notch"), true);
    m_innerChoice->setFixedWidth(iconSettingsInnerWidth);
    connect(m_innerChoice, &SegmentedChoice::chosen, this, [this](const QVariant& inner) {
        m_inner = inner.toBool();
        showPlace();
    });
    m_hint = new QLabel;
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignHCenter);
    m_hint->setFont(TextRole::caption.font(*m_hint));
    m_hint->setForegroundRole(QPalette::PlaceholderText);

    layout->addWidget(m_state, 0, Qt::AlignHCenter);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addWidget(m_innerChoice, 0, Qt::AlignHCenter);
    layout->addWidget(m_hint);
    section->addRow(column);
    return section;
}

QWidget* SidesSettingsPage::makePlaceSection() {
    m_placeSection = new FormSection(QString(), QString(), this);
    m_automatic = new SubLineSwitch(L("Automatisch"), L("Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. "
                                                       "Läuft nichts, steht hier das Symbol unten."));
    m_automatic->setObjectName(QStringLiteral("automatic"));
    // Handed over as a function, not as a fixed name, because the edited place changes while the
    // page is open. It is evaluated anew from the three members on each call.
    const auto edited = [this] { return toRaw(place()); };
    m_binder.bind(m_automatic->box(), SlotSettings::automatic, edited);
    auto* blocked = new BlockedSlots;
    // Bound without a place, unlike the switches around it: one list of barred kinds serves all
    // places.
    m_binder.bind(blocked, SlotSettings::blocked);
    m_blockedRow = iconSettingsStackedRow(L("Nie automatisch zeigen"), blocked);
    m_blockedRow->setObjectName(QStringLiteral("blocked"));
    // The sub-line stays empty here, since its text depends on the inner place; showPlace fills it
    // in.
    m_large = new SubLineSwitch(L("Groß — die ganze Seite"), QString());
    m_large->setObjectName(QStringLiteral("large"));
    m_binder.bind(m_large->box(), SlotSettings::large, edited);
    m_placeSection->addRow(m_automatic);
    m_placeSection->addRow(m_blockedRow);
    m_placeSection->addRow(m_large);
    return m_placeSection;
}

QWidget* SidesSettingsPage::makeGallerySection() {
    auto* section = new FormSection(L("Symbol"), QString(), this);
    m_gallery = new IconGallery;
    // The gallery is not bound to the stored kind. It displays what SlotArrangement::content
    // returns for the place, and a click writes through setKind.
    connect(m_gallery, &IconGallery::chosen, this, &SidesSettingsPage::setKind);
    section->addRow(m_gallery);
    return section;
}

QWidget* SidesSettingsPage::makeClosedSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Form der geschlossenen Notch"), QString(), this);
    auto* width = new SegmentedChoice;
    width->setObjectName(QStringLiteral("sideWidth"));
    // Each segment carries the raw name of its width as the value, beside the translated label.
    for (const SideWidth choice : allCases<SideWidth>())
        width->addSegment(label(choice), toRaw(choice));
    binder.bind(width, NotchSettings::sideWidth);
    section->addRow(iconSettingsStackedRow(L("Breite der Seiten"), width));
    auto* activity = new SubLineSwitch(L("Datei-Ablegen und Chat-Antworten rechts zeigen"),
                                       L("Für einen Moment, dann kommt wieder das gewählte Symbol."));
    activity->setObjectName(QStringLiteral("activity"));
    binder.bind(activity->box(), NotchSettings::activityOverride);
    section->addRow(activity);
    // Kept so that showPlace can hide the whole section while the open state is being edited.
    m_closedSection = section;
    return section;
}

// Everything below the state switch follows the place being edited and
// what is stored for it.
void SidesSettingsPage::showPlace() {
    const NotchSlotPlace edited = place();
    // These are the outer places even when an inner one is being edited: the preview has one
    // button for each side and no room for the inner pair.
    const NotchSlotPlace left = m_open ? NotchSlotPlace::OpenLeft : NotchSlotPlace::ClosedLeft;
    const NotchSlotPlace right = m_open ? NotchSlotPlace::OpenRight : NotchSlotPlace::ClosedRight;
    m_state->setValue(m_open);
    m_preview->draw(SlotArrangement::content(left, m_defaults), SlotArrangement::content(right, m_defaults),
                    iconSettingsAutomaticAt(left, m_defaults), iconSettingsAutomaticAt(right, m_defaults), m_open);
    // Sets the outline from the page's own member, so the preview and place() agree on the side.
    m_preview->setLeading(m_leading);
    // Only the open state has inner places, so the choice disappears while closed but keeps its
    // value.
    m_innerChoice->setVisible(m_open);
    m_innerChoice->setValue(m_inner);
    m_hint->setText(m_open ? L("Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, "
                               "dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.")
                           : L("Eine Seite anklicken, um sie einzustellen."));

    // The header names the place in words: right, open and inner give "Rechte Seite, geöffnet,
    // innen".
    const QString side = m_leading ? L("Linke") : L("Rechte");
    const QString state = !m_open ? L("geschlossen") : (m_inner ? L("geöffnet, innen") : L("geöffnet"));
    m_placeSection->setHeader(L("%1$@ Seite, %2$@", side, state));
    // The automatic and large switches now belong to another key if the place has changed, so the
    // bound controls are loaded again.
    m_binder.refresh();
    // Read from the stored flag, not from the checkbox. The barred kinds matter only to a place
    // that fills itself, so their row is hidden otherwise.
    const bool automatic = iconSettingsAutomaticAt(edited, m_defaults);
    m_blockedRow->setVisible(automatic);

    // Large is offered only for an outer place of the open state, as it takes up the whole side.
    const bool outerOpen = m_open && !m_inner;
    m_large->setVisible(outerOpen);
    if (outerOpen) {
        const NotchSlotPlace inner = m_leading ? NotchSlotPlace::OpenLeftInner : NotchSlotPlace::OpenRightInner;
        // The inner place on the same side must be empty. If OpenLeftInner holds a kind, the
        // switch for OpenLeft is disabled and its sub-line tells how to make room; the stored flag
        // is not changed here.
        const bool room = SlotArrangement::content(inner, m_defaults) == NotchSlot::None;
        m_large->setEnabled(room);
        m_large->setSubLine(room ? L("Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.")
                                 : L("Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz."));
    }
    // setSelection does not emit chosen, so showing the current kind does not lead back into
    // setKind and write it again.
    m_gallery->setSelection(SlotArrangement::content(edited, m_defaults));
    m_closedSection->setVisible(!m_open);
}

// Only the kind changes: the automatic and large flags stay as they are.
void SidesSettingsPage::setKind(NotchSlot kind) { SlotSettings::kind.set(m_defaults, toRaw(place()), toRaw(kind)); }

}  // namespace kelto
