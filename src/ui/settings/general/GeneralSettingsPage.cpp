/*
 * Builds the general page from four sections: starting at login, the ways into the settings,
 * updates and quitting. The login switch mirrors the state of an autostart entry, which is read
 * again on each show and after each attempt to change it. The two switches for the ways in are
 * stored settings, and a follower on both locks whichever is the last one on.
 */
#include "ui/settings/general/GeneralSettingsPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShellSettings.h"
#include "platform/LoginItem.h"
#include "ui/settings/Note.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/general/UpdateSettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

// The binder is kept as a member besides being passed on, because showLoginState() refreshes it
// long after construction.
GeneralSettingsPage::GeneralSettingsPage(const GeneralSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context), m_binder(binder) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeLoginSection());
    layout->addWidget(makeWaysSection(binder));
    layout->addWidget(makeUpdatesSection(binder));
    layout->addWidget(makeQuitSection());
    layout->addStretch(1);
}

// The autostart entry can change outside the program while the page is hidden, so its state is
// read again every time the page appears. This also clears a failure message from an earlier
// attempt.
void GeneralSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showLoginState();
}

QWidget* GeneralSettingsPage::makeLoginSection() {
    auto* section = new FormSection(QString(), QString(), this);
    m_login = new SubLineSwitch(L("Beim Anmelden starten"),
                                L("kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App."));
    m_login->setObjectName(QStringLiteral("launchAtLogin"));
    m_loginFailure = new StatusLabel(QString(), StatusLabel::Tone::Attention);
    m_loginFailure->setObjectName(QStringLiteral("loginFailure"));
    section->addRow(m_login);
    section->addRow(m_loginFailure);
    m_loginFailure->hide();
    // The binding comes before the showLoginState() call below, whose refresh is what brings the
    // entry's state into the check box.
    m_binder.bind(m_login->box(), {[this] { return QVariant(m_context.loginItem.isEnabled()); },
                                   [this](const QVariant& on) { setLaunchesAtLogin(on.toBool()); }});
    showLoginState();
    return section;
}

// Tries the change, then shows the result. The order matters: showLoginState() hides the failure
// label, so the message has to be set and shown after it. If switching on fails and the entry is
// still absent, the refresh returns the switch to off and the first message appears.
void GeneralSettingsPage::setLaunchesAtLogin(bool enabled) {
    const bool done = m_context.loginItem.setEnabled(enabled);
    showLoginState();
    if (done)
        return;
    m_loginFailure->setStatus(enabled ? L("Der Autostart-Eintrag konnte nicht angelegt werden.")
                                      : L("Der Autostart-Eintrag konnte nicht entfernt werden."),
                              StatusLabel::Tone::Attention);
    m_loginFailure->show();
}

// The switch shows what the autostart entry says, not what was asked of it.
void GeneralSettingsPage::showLoginState() {
    // Disables the whole row, not just the check box, so the explanatory line greys along with the
    // title.
    m_login->setEnabled(m_context.loginItem.isAvailable());
    m_binder.refresh();
    m_loginFailure->hide();
}

QWidget* GeneralSettingsPage::makeWaysSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Weg zu den Einstellungen"),
                                    L("Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, "
                                      "Spotlight) bringt dieses Fenster ebenfalls."),
                                    this);
    m_statusItem = new SubLineSwitch(L("Symbol in der Menüleiste"), L("Ein Klick darauf öffnet die Einstellungen."));
    m_statusItem->setObjectName(QStringLiteral("statusItem"));
    m_gear = new SubLineSwitch(L("Zahnrad in der geöffneten Notch"), L("Ganz rechts in der Leiste unter der Karte."));
    m_gear->setObjectName(QStringLiteral("gear"));
    binder.bind(m_statusItem->box(), ShellSettings::showStatusItem);
    binder.bind(m_gear->box(), NotchSettings::showGear);
    section->addRow(m_statusItem);
    section->addRow(m_gear);
    // Without a place for the status item the gear may be the last way
    // in; the page says what is left when it is off too.
    if (!m_context.statusItemHost()) {
        auto* noHost = new Note(L("Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das "
                                  "Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster."));
        noHost->setObjectName(QStringLiteral("noStatusItemHost"));
        section->addRow(noHost);
    }
    // One follower watches both settings because the lock on each switch depends on the value of
    // the other.
    binder.follow({&ShellSettings::showStatusItem, &NotchSettings::showGear}, this, [this] { keepOneWayOn(); });
    return section;
}

// A way that is on while the other is off cannot be switched off; with both
// off (stored so elsewhere) either can be switched on.
void GeneralSettingsPage::keepOneWayOn() {
    const bool statusItem = ShellSettings::showStatusItem.value(m_context.defaults);
    const bool gear = NotchSettings::showGear.value(m_context.defaults);
    m_statusItem->setEnabled(!(statusItem && !gear));
    m_gear->setEnabled(!(gear && !statusItem));
}

QWidget* GeneralSettingsPage::makeUpdatesSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Updates"), QString(), this);
    section->addRow(new UpdateSettings(m_context.updater, binder));
    return section;
}

QWidget* GeneralSettingsPage::makeQuitSection() {
    auto* section = new FormSection(QString(), QString(), this);
    auto* quit = new QPushButton(L("Beenden"));
    quit->setObjectName(QStringLiteral("quit"));
    // The callback is looked up at the click. Its default in the context does nothing, so the
    // button has an effect only where the owner supplied one.
    connect(quit, &QPushButton::clicked, this, [this] { m_context.quit(); });
    section->addRow(new LabelledRow(L("kelto beenden"), L("Die Notch verschwindet, bis kelto wieder startet."), quit));
    return section;
}

}  // namespace kelto
