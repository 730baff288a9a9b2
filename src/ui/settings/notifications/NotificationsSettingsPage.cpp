/*
 * Builds a page of three stacked sections and keeps the last two in step with the task tracker and
 * the notification mirror. Stored settings pass through the SettingsBinder, which ties each
 * control to its key. Live state arrives by signals from the two objects in the context and ends
 * in showPermission or showMirror. Both of these read the current state afresh and rewrite their
 * rows whole, so it does not matter which signal called them. They use the row pointers unchecked,
 * so each section makes its widgets before it connects anything.
 */
#include "ui/settings/notifications/NotificationsSettingsPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/TaskSettings.h"
#include "model/alerts/NotificationMirror.h"
#include "model/notchview/BubbleSize.h"
#include "model/tasks/AgentTaskTracker.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusRow.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

// Text and tone travel together, so one branch decides both and the two cannot drift apart on the
// way to StatusRow::setStatus.
struct ShownState {
    QString text;
    StatusLabel::Tone tone;
};

// On this desktop a refusal means that no notification service answered:
// there is nothing the user could allow in a settings application.
ShownState notificationPermissionState(std::optional<bool> allowed) {
    // An empty optional and a stored false are different answers, so emptiness is tested before
    // the value is read. Empty gives "Noch nicht gefragt", true gives "Erlaubt", and false falls
    // through to the last line.
    if (!allowed)
        return {L("Noch nicht gefragt"), StatusLabel::Tone::Off};
    if (*allowed)
        return {L("Erlaubt"), StatusLabel::Tone::Ok};
    return {L("Kein Mitteilungsdienst erreichbar"), StatusLabel::Tone::Attention};
}

// The switch has no default label, so a compiler that checks enum switches can point out a state
// added later without a text here.
ShownState notificationMirrorState(NotificationMirror::State state) {
    switch (state) {
    case NotificationMirror::State::Off: return {L("Aus"), StatusLabel::Tone::Off};
    case NotificationMirror::State::NeedsAccess:
        return {L("Der Sitzungsbus lässt kelto nicht mithören"), StatusLabel::Tone::Attention};
    case NotificationMirror::State::NoNotificationCenter:
        return {L("Kein Sitzungsbus zum Mithören"), StatusLabel::Tone::Attention};
    case NotificationMirror::State::Failed:
        return {L("Mitteilungen lassen sich nicht beobachten"), StatusLabel::Tone::Attention};
    case NotificationMirror::State::Listening: return {L("Hört auf neue Banner"), StatusLabel::Tone::Ok};
    }
    // Reached only by a value outside the cases above; the text is then empty and the tone is the
    // one with value zero.
    return {};
}

}  // namespace

// The context is a struct of references, so copying it copies no tracker or mirror and the
// caller's struct may be a temporary. It is copied before the body runs because the section
// functions read m_context.
NotificationsSettingsPage::NotificationsSettingsPage(const NotificationsSettingsContext& context,
                                                     SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order of these calls is the order of the sections on screen.
    layout->addWidget(makeBubbleSection(binder));
    layout->addWidget(makeTasksSection(binder));
    layout->addWidget(makeMirrorSection(binder));
    // The stretch takes the spare height, which keeps the sections together at the top of a tall
    // window.
    layout->addStretch(1);
}

// Nothing is read back here: a new answer comes through the tracker's notificationsAllowedChanged
// signal, which runs showPermission. Qt also sends a show event when a minimised window is
// restored, so the permission is refreshed then too.
void NotificationsSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_context.tasks.refreshPermission();
}

QWidget* NotificationsSettingsPage::makeBubbleSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Blase"), QString(), this);
    auto* picker = new SegmentedChoice;
    picker->setObjectName(QStringLiteral("bubbleSize"));
    // The segments are added before the picker is bound, so that the stored size has a segment to
    // land on. Each carries the raw value of its size, while the label is just what the user sees.
    for (const BubbleSize size : allCases<BubbleSize>())
        picker->addSegment(label(size), toRaw(size));
    binder.bind(picker, NotchSettings::bubbleSize);
    section->addRow(new LabelledRow(L("Größe"),
                                    L("Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift "
                                      "und Symbol wachsen mit."),
                                    picker));
    return section;
}

// The switch reads a missing value as on, as the task tracker does.
QWidget* NotificationsSettingsPage::makeTasksSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Aufgaben"), QString(), this);
    m_notify = new SubLineSwitch(L("Fertige Aufgaben melden"),
                                 L("Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, "
                                   "jede nur einmal."));
    m_notify->setObjectName(QStringLiteral("notify"));
    binder.bind(m_notify->box(), TaskSettings::notify, true);

    // Made with an empty text and the Off tone; showPermission fills in the real state.
    m_permission = new StatusRow(L("macOS-Mitteilungen"), QString(), StatusLabel::Tone::Off);
    m_permission->setObjectName(QStringLiteral("permission"));
    m_allow = new QPushButton(L("Erlauben …"));
    m_allow->setObjectName(QStringLiteral("allow"));
    m_permission->addControl(m_allow);
    AgentTaskTracker& tracker = m_context.tasks;
    // The click goes straight to the tracker and changes nothing on the page. The button goes away
    // when showPermission next runs and finds an answer.
    connect(m_allow, &QPushButton::clicked, &tracker, &AgentTaskTracker::requestPermission);
    connect(&tracker, &AgentTaskTracker::notificationsAllowedChanged, this, &NotificationsSettingsPage::showPermission);
    section->addRow(m_notify);
    section->addRow(m_permission);
    // The permission row is greyed by the switch as well as filled by the tracker, so a change of
    // this setting must run showPermission too. This comes after m_notify, m_permission and
    // m_allow are set, since showPermission uses all three.
    binder.follow({&TaskSettings::notify}, this, [this] { showPermission(); });
    return section;
}

// Greyed, not hidden, while finished tasks are not announced.
void NotificationsSettingsPage::showPermission() {
    const std::optional<bool> allowed = m_context.tasks.notificationsAllowed();
    const ShownState status = notificationPermissionState(allowed);
    m_permission->setStatus(status.text, status.tone);
    // This tests whether there is an answer, not what it is. The button is hidden after a refusal
    // as well as after a consent, because asking again would not bring up a notification service.
    m_allow->setVisible(!allowed);
    // Read from the check box and not from the settings, so the fallback given to the binder for a
    // missing value holds here too. Qt disables child widgets along with their parent, so the row
    // need not be taken apart.
    m_permission->setEnabled(m_notify->box()->isChecked());
}

QWidget* NotificationsSettingsPage::makeMirrorSection(SettingsBinder& binder) {
    auto* section = new FormSection(
        L("Andere Apps"),
        L("kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. "
          "Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste "
          "lebt nur im Arbeitsspeicher."),
        this);
    m_mirrorOn = new SubLineSwitch(L("Mitteilungen anderer Apps zeigen"),
                                   L("Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der "
                                     "Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das "
                                     "Stapel-Symbol zeigt die letzten."));
    m_mirrorOn->setObjectName(QStringLiteral("mirror"));
    binder.bind(m_mirrorOn->box(), NotchSettings::mirrorNotifications);
    // Like the permission row, this one starts empty and gets its text and tone from showMirror.
    m_mirrorStatus = new StatusRow(L("Status"), QString(), StatusLabel::Tone::Off);
    m_mirrorStatus->setObjectName(QStringLiteral("mirrorStatus"));
    m_hidePreview = new SubLineSwitch(L("Vorschautext verbergen"),
                                      L("Dann zeigt kelto nur, von welcher App eine Mitteilung kam."));
    m_hidePreview->setObjectName(QStringLiteral("hidePreview"));
    binder.bind(m_hidePreview->box(), NotchSettings::mirrorHidePreview);
    m_clearSeen = new QPushButton(L("Löschen"));
    m_clearSeen->setObjectName(QStringLiteral("clearSeen"));
    m_seen = new LabelledRow(L("Gesehen"), QString(), m_clearSeen);
    m_seen->setObjectName(QStringLiteral("seen"));
    section->addRow(m_mirrorOn);
    section->addRow(m_mirrorStatus);
    section->addRow(m_hidePreview);
    section->addRow(m_seen);

    // The lambdas below capture this reference by reference, which binds them to the mirror itself
    // and not to the local name, so they stay valid after this function returns. The mirror must
    // therefore live as long as the connections.
    NotificationMirror& mirror = m_context.mirror;
    // Only a change by the user starts or stops the mirror; opening the
    // page leaves it as it runs.
    connect(m_mirrorOn->box(), &QCheckBox::clicked, this, [&mirror] { mirror.apply(); });
    // Clearing hands the mirror an empty list and leaves the page alone; the count and the button
    // follow when itemsChanged runs showMirror.
    connect(m_clearSeen, &QPushButton::clicked, &mirror, [&mirror] { mirror.setItems({}); });
    connect(&mirror, &NotificationMirror::stateChanged, this, &NotificationsSettingsPage::showMirror);
    connect(&mirror, &NotificationMirror::itemsChanged, this, &NotificationsSettingsPage::showMirror);
    // Needed beside the two signals because the visibility of the rows depends on the setting,
    // which is not part of the mirror's state.
    binder.follow({&NotchSettings::mirrorNotifications}, this, [this] { showMirror(); });
    return section;
}

// The three rows under the switch are hidden while it is off, unlike the permission row, which is
// greyed. Their contents are written even while hidden, so they are up to date when they appear.
void NotificationsSettingsPage::showMirror() {
    const bool on = m_mirrorOn->box()->isChecked();
    m_mirrorStatus->setVisible(on);
    m_hidePreview->setVisible(on);
    m_seen->setVisible(on);
    const NotificationMirror& mirror = m_context.mirror;
    const ShownState status = notificationMirrorState(mirror.state());
    m_mirrorStatus->setStatus(status.text, status.tone);
    const qsizetype seen = mirror.items().size();
    // The cast matches the %lld in the text, since the width of qsizetype depends on the platform.
    // Three items give "3 in dieser Sitzung"; none gives "Keine" and a disabled button.
    m_seen->setSubLine(seen > 0 ? L("%lld in dieser Sitzung", qint64(seen)) : L("Keine"));
    m_clearSeen->setEnabled(seen > 0);
}

}  // namespace kelto
