/*
 * Puts together three sections, for the key combination, the page numbers and the pointer. The
 * switches and the sensitivity are tied to their settings by the binder, which carries values both
 * ways, so the page has no slots and no state of its own for them. The key combination takes a
 * separate path: the recorder reads and sets it through the callbacks in the context. Nothing is
 * refreshed from here after construction.
 */
#include "ui/settings/keyboard/KeyboardSettingsPage.h"

#include "core/Defaults.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/shell/SwipeSensitivity.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/keyboard/HotKeyRecorder.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace kelto {

// The context is stored before the sections are built, because makeHotKeySection() reads it from
// the member.
KeyboardSettingsPage::KeyboardSettingsPage(const KeyboardSettingsContext& context, SettingsBinder& binder,
                                           QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHotKeySection());
    layout->addWidget(makeDigitsSection(binder));
    layout->addWidget(makePointerSection(binder));
    layout->addStretch(1);
}

QWidget* KeyboardSettingsPage::makeHotKeySection() {
    auto* section = new FormSection(L("Tastenkürzel"),
                                    L("So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, "
                                      "Escape tippst oder woanders hinklickst."),
                                    this);
    // The recorder keeps its own copy of the context, but the `grabs` reference in it still points
    // to the same object, so the page and the recorder work on the same key grabs.
    auto* recorder = new HotKeyRecorder(m_context);
    recorder->setObjectName(QStringLiteral("hotKey"));
    section->addRow(new LabelledRow(L("Notch öffnen und schließen"), L("In jeder App, ohne Freigabe."), recorder));
    return section;
}

QWidget* KeyboardSettingsPage::makeDigitsSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("In der geöffneten Notch"), QString(), this);
    // The key's name is asked for once and used in the title and the sub-line, so both call it the
    // same.
    const QString control = KeyNames::modifier(Qt::ControlModifier);
    // The three placeholders are filled in order: the modifier alone, then its combination with 1,
    // then with 9, the two ends of the range.
    auto* digits = new SubLineSwitch(L("%@ zeigt Nummern, %@ … %@ springt zur Seite", control,
                                       KeyNames::combination(Qt::ControlModifier, QStringLiteral("1")),
                                       KeyNames::combination(Qt::ControlModifier, QStringLiteral("9"))),
                                     L("Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu "
                                       "verdrängen. Braucht die Bedienungshilfen.",
                                       control));
    digits->setObjectName(QStringLiteral("digits"));
    // The binder gets the inner check box, since the switch itself is only the row around it.
    binder.bind(digits->box(), NotchSettings::commandDigits);
    section->addRow(digits);
    return section;
}

QWidget* KeyboardSettingsPage::makePointerSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Trackpad und Maus"), QString(), this);
    auto* swipe =
        new SubLineSwitch(L("Seitlich wischen blättert"), L("Zwei Finger nach links oder rechts über der geöffneten Karte."));
    swipe->setObjectName(QStringLiteral("swipe"));
    binder.bind(swipe->box(), NotchSettings::swipe);

    auto* sensitivity = new SegmentedChoice;
    sensitivity->setObjectName(QStringLiteral("sensitivity"));
    // Each segment shows a label and carries the raw value, which is what the binder stores. A new
    // case of SwipeSensitivity appears here by itself, in the order of allCases(), but the
    // explaining text below has to be extended by hand.
    for (const SwipeSensitivity choice : allCases<SwipeSensitivity>())
        sensitivity->addSegment(label(choice), toRaw(choice));
    binder.bind(sensitivity, NotchSettings::swipeSensitivity);
    // A higher sensitivity means a shorter pull: on a card 420 wide, a third, a quarter and a
    // seventh are 140, 105 and 60. The shares are written out in the text and not computed, so
    // they must be changed along with the real thresholds.
    auto* sensitivityRow = new LabelledRow(L("Empfindlichkeit"),
                                           L("Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, "
                                             "Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht "
                                             "immer."),
                                           sensitivity);
    // Greyed while swiping is off; the choice stays.
    binder.follow({&NotchSettings::swipe}, sensitivityRow,
                  [sensitivityRow, swipe] { sensitivityRow->setEnabled(swipe->box()->isChecked()); });

    // Does not follow the swipe switch: scrolling up and down can stay on while swiping sideways
    // is off.
    auto* windowScroll = new SubLineSwitch(L("Hoch und runter wechselt 5 Stunden und Woche"),
                                           L("Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam."));
    windowScroll->setObjectName(QStringLiteral("windowScroll"));
    binder.bind(windowScroll->box(), NotchSettings::windowScroll);
    // The order on the page comes from these calls, not from the order in which the rows were
    // created. The sensitivity belongs directly under the switch that greys it.
    section->addRow(swipe);
    section->addRow(sensitivityRow);
    section->addRow(windowScroll);
    return section;
}

}  // namespace kelto
