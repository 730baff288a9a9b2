/*
 * Lays out three form sections of switches and one slider, and keeps their explanatory lines in
 * step with what the desktop allows. The switches come from makeSwitch, which ties each to a
 * stored setting and, where something must react at once, adds a callback for the user's clicks.
 * For the media keys, mediaKeysChanged records in m_keysBlocked whether starting failed, and
 * showKeysBlocked turns that into text and a warning row. The show methods use member widgets
 * without a null check, so a builder has to create those widgets before it calls or connects such
 * a method.
 */
#include "ui/settings/notch/BehaviourSettings.h"

#include "core/Defaults.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/controls/AudioOutputWatcher.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemEventWatcher.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchGeometry.h"
#include "platform/CursorControl.h"
#include "platform/Haptics.h"
#include "platform/PanelWindowHints.h"
#include "platform/Workspace.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SystemPane.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace kelto {

namespace {

// In seconds. The default of 0.12 s named in the row's text is six of these steps.
constexpr double behaviourDelayStep = 0.02;
constexpr int behaviourDelaySliderWidth = 140;
constexpr int behaviourDelayTextWidth = 44;
// Used both to ask whether the pane exists and to open it, so the button cannot lead to a pane
// other than the one checked.
const QString behaviourAccessibilityPane = QStringLiteral("Privacy_Accessibility");

// A switch that cannot act here is greyed, and its line says why instead.
void behaviourShowAvailability(SubLineSwitch& row, bool available, const QString& subLine, const QString& reason) {
    // Only the row's look changes here, not the setting: a switch greyed for now keeps the user's
    // stored choice for when it can act again.
    row.setEnabled(available);
    // The normal line is passed in on every call, because a row that becomes available again has
    // to lose the reason it showed before.
    row.setSubLine(available ? subLine : reason);
}

}  // namespace

BehaviourSettings::BehaviourSettings(const NotchSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context) {
    // The section builders below read m_context and pass `this` as parent, so they can run only
    // now that the member is initialised.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePointerSection(binder));
    layout->addWidget(makeDisplaysSection(binder));
    layout->addWidget(makePrivacySection(binder));
}

SubLineSwitch* BehaviourSettings::makeSwitch(const char* name, const QString& title, const QString& subLine,
                                             const Setting<bool>& setting, SettingsBinder& binder,
                                             std::function<void(bool on)> changed) {
    auto* row = new SubLineSwitch(title, subLine);
    row->setObjectName(QString::fromLatin1(name));
    // Bound before the callback is connected, because some callbacks ignore the `on` they are
    // given and rely on the stored setting, which must already hold the new value.
    binder.bind(row->box(), setting);
    // The binder stored the value first; the click is the user's own.
    if (changed)
        connect(row->box(), &QCheckBox::clicked, this, std::move(changed));
    return row;
}

QWidget* BehaviourSettings::makePointerSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Zeiger"), QString(), this);
    section->addRow(makeDelayRow(binder));
    section->addRow(makeSwitch("sideEntry", L("Seitlich hineinfahren öffnet sofort"),
                               L("Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht."),
                               NotchSettings::sideEntry, binder));
    // Kept in a member, unlike the other switches of this section, because its availability can
    // change while the page is open.
    m_passThrough = makeSwitch("passThrough", L("Zeiger läuft durch die Notch"), passThroughLine(),
                               NotchSettings::passThrough, binder);
    section->addRow(m_passThrough);
    // Plugging in or removing a display can add or take away the only camera housing, so the row
    // is judged again on each change. The direct call after it sets the first state, as the signal
    // reports only later changes.
    connect(&m_context.displays, &NotchDisplays::changed, this, &BehaviourSettings::showPassThrough);
    showPassThrough();

    const QString hapticsLine =
        L("Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.");
    auto* haptics = makeSwitch("haptics", L("Haptisches Feedback"), hapticsLine, NotchSettings::haptics, binder);
    // Asked once while the page is built; no signal re-checks it, in contrast to the pass-through
    // row above.
    behaviourShowAvailability(*haptics, m_context.haptics.isAvailable(), hapticsLine,
                              L("Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback."));
    section->addRow(haptics);
    return section;
}

QString BehaviourSettings::passThroughLine() {
    return L("macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt "
             "durchgängig.");
}

// The pointer is carried across a camera housing; without one, or without a
// cursor the program may move, there is nothing to carry it across.
void BehaviourSettings::showPassThrough() {
    const QList<NotchDisplay>& displays = m_context.displays.list();
    // Both conditions must hold. With an empty display list any_of yields false, so the row is
    // greyed then too; with two displays, one housing is enough.
    const bool available = m_context.cursor.isAvailable() &&
                           std::any_of(displays.cbegin(), displays.cend(), NotchGeometry::hasHousing);
    behaviourShowAvailability(*m_passThrough, available, passThroughLine(),
                              L("Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung."));
}

// Puts the slider and its value side by side as the content of one labelled row. The binder moves
// the setting, and showDelay writes the text from the setting rather than from the slider's
// position.
QWidget* BehaviourSettings::makeDelayRow(SettingsBinder& binder) {
    auto* content = new QWidget;
    m_delay = new QSlider(Qt::Horizontal, content);
    m_delay->setObjectName(QStringLiteral("openDelay"));
    m_delay->setMinimumWidth(behaviourDelaySliderWidth);
    m_delayText = new QLabel(content);
    // Digits of equal width, together with the fixed label width below, keep the text and the
    // slider from shifting while the value changes.
    m_delayText->setFont(TextRole::callout.withMonospacedDigits().font(*m_delayText));
    m_delayText->setForegroundRole(QPalette::PlaceholderText);
    m_delayText->setFixedWidth(behaviourDelayTextWidth);
    m_delayText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xLarge);
    layout->addWidget(m_delay);
    layout->addWidget(m_delayText);
    binder.bind(m_delay, NotchSettings::openDelay, behaviourDelayStep);
    auto* row = new LabelledRow(L("Öffnen nach"),
                                L("Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s."),
                                content);
    // The row names the content; the slider is what a screen reader meets.
    m_delay->setAccessibleName(L("Öffnen nach"));
    // Registered after the slider and the label exist, since showDelay writes to both. Following
    // the setting also catches changes that do not come from this slider.
    binder.follow({&NotchSettings::openDelay}, this, [this] { showDelay(); });
    return row;
}

// Two fraction digits in the user's locale: "0,12 s" in German.
void BehaviourSettings::showDelay() {
    // Reads the stored delay, so the text shows what is in effect. A delay of 0.1 is written with
    // both digits, as "0,10" in German.
    const QString delay = Localization::locale().toString(NotchSettings::openDelay.value(m_context.defaults), 'f', 2);
    m_delayText->setText(delay + QStringLiteral(" s"));
    // Spells the unit out for screen readers, where the visible label has only the short "s".
    m_delay->setAccessibleDescription(delay + L(" Sekunden"));
}

QWidget* BehaviourSettings::makeDisplaysSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Anzeigen in der Notch"),
                                    L("Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten "
                                      "die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt."),
                                    this);
    // Created with an empty line, because the right text depends on who holds the keys;
    // showKeysBlocked fills it in at the end of this method.
    m_mediaKeys = makeSwitch("mediaKeyHUD", L("Lautstärke und Helligkeit in der Notch"), QString(),
                             NotchSettings::mediaKeyHUD, binder, [this](bool on) { mediaKeysChanged(on); });
    section->addRow(m_mediaKeys);

    // Where the desktop has a pane to grant the access in, a button opens it.
    QWidget* grant = nullptr;
    if (SystemPane::exists(behaviourAccessibilityPane)) {
        auto* open = new QPushButton(L("Bedienungshilfen öffnen …"));
        // The capture binds to the Workspace object itself and not to this widget's member, so the
        // workspace has to live as long as the button can be clicked.
        connect(open, &QPushButton::clicked, this,
                [&workspace = m_context.workspace] { SystemPane::open(workspace, behaviourAccessibilityPane); });
        grant = open;
    }
    auto* status = new StatusLabel(L("Nicht verfügbar"), StatusLabel::Tone::Attention);
    m_blockedRow = new QWidget;
    auto* blockedLayout = new QHBoxLayout(m_blockedRow);
    blockedLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the status text all spare width and so pushes the button, if there is one,
    // to the far end.
    blockedLayout->addWidget(status, 1);
    if (grant)
        blockedLayout->addWidget(grant);
    m_blockedRow->setObjectName(QStringLiteral("keysBlocked"));
    section->addRow(m_blockedRow);
    // Another program can take or release keys while the page is open. This refreshes the wording
    // only: m_keysBlocked changes solely in mediaKeysChanged, so the warning row stays as the last
    // click left it.
    connect(&m_context.mediaKeys, &MediaKeyHUD::holdsChanged, this, [this] { showKeysBlocked(); });

    section->addRow(makeSwitch("audioOutputHUD", L("Neue Ton-Ausgabe zeigen"),
                               L("AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät."),
                               NotchSettings::audioOutputHUD, binder, [this](bool on) {
                                   // Runs on a click and not when the stored value is loaded, so
                                   // showing the page neither starts nor stops the watcher.
                                   if (on)
                                       m_context.audioOutputs.start();
                                   else
                                       m_context.audioOutputs.stop();
                               }));
    // The watcher reads both switches, so either re-applies both.
    const auto applyEvents = [this](bool) { m_context.systemEvents.apply(); };
    section->addRow(makeSwitch("livePower", L("Netzteil-Verbindung zeigen"), QString(), NotchSettings::livePower,
                               binder, applyEvents));
    section->addRow(makeSwitch("liveCapsLock", L("Feststelltasten-Wechsel zeigen"), QString(),
                               NotchSettings::liveCapsLock, binder, applyEvents));
    // Has to come after both m_mediaKeys and m_blockedRow are set, as it writes to each. It also
    // hides the warning row at first, m_keysBlocked still being false.
    showKeysBlocked();
    return section;
}

// A failed start leaves the switch and the stored value on; the next launch
// starts the display again from it.
void BehaviourSettings::mediaKeysChanged(bool on) {
    // start() reports success, so its result is negated: false from start() means blocked.
    if (on)
        m_keysBlocked = !m_context.mediaKeys.start();
    else
        m_context.mediaKeys.stop();
    // Switching off ends the blocked state as well; otherwise the warning would stay beside a
    // switch that is off.
    if (!on)
        m_keysBlocked = false;
    showKeysBlocked();
}

void BehaviourSettings::showKeysBlocked() {
    // Why the display cannot take the keys: another program holds them, or
    // the session lets no program take keys at all (no X11).
    const bool heldElsewhere = m_context.mediaKeys.anyHeldElsewhere();
    // The line for the normal case; the conditions below replace it when some or all keys are out
    // of reach.
    QString line = L("Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ "
                     "feiner).",
                     KeyNames::held(Qt::AltModifier | Qt::ShiftModifier));
    // The order matters, since both flags can be true together. Blocked and held elsewhere names
    // the other program, blocked alone names the session, and held elsewhere alone means the
    // display runs but lacks some keys.
    if (m_keysBlocked && heldElsewhere)
        line = L("Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.");
    else if (m_keysBlocked)
        line = L("Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.");
    else if (heldElsewhere)
        line = L("Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.");
    m_mediaKeys->setSubLine(line);
    // Tied to the failed start alone: if only some keys are held elsewhere, the line says so and
    // the warning row stays hidden.
    m_blockedRow->setVisible(m_keysBlocked);
}

QWidget* BehaviourSettings::makePrivacySection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Privatsphäre"), QString(), this);
    const QString line = L("Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.");
    // The callback drops its argument because applyHiddenFromCapture works from the stored
    // setting. The context's default for that function does nothing, so the call is valid even
    // where none was supplied.
    auto* hide = makeSwitch("hideFromCapture", L("In Bildschirmfreigaben verbergen"), line,
                            NotchSettings::hideFromCapture, binder,
                            [this](bool) { m_context.applyHiddenFromCapture(); });
    // Passes the same line the switch was created with, so an available row reads as before and
    // only an unavailable one changes.
    behaviourShowAvailability(*hide, m_context.windowHints.canHideFromCapture(), line,
                              L("Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und "
                                "Aufnahmen heraushalten."));
    section->addRow(hide);
    return section;
}

}  // namespace kelto
