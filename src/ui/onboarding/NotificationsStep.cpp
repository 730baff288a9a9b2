/*
 * Shows the task-notification switch beside the state of the desktop's permission, each following
 * its own source. The switch reads the notify setting, watches it and writes it back when toggled;
 * the permission comes from the task tracker, which signals its changes. Both the watch and that
 * signal end in showPermission(), because the request button depends on the switch as well as on
 * the permission.
 */
#include "ui/onboarding/NotificationsStep.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/TaskSettings.h"
#include "model/tasks/AgentTaskTracker.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/OnboardingServices.h"
#include "ui/settings/StatusLabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

NotificationsStep::NotificationsStep(const OnboardingContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xxLarge);
    layout->addWidget(OnboardingText::secondary(
        L("Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das "
          "melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch."),
        TextRole::body, this));

    m_notify = new QCheckBox(L("Fertige Aufgaben melden"), this);
    m_notify->setObjectName(QStringLiteral("notifyTasks"));
    layout->addWidget(m_notify);
    m_allow = new QPushButton(L("Mitteilungen erlauben …"), this);
    m_allow->setObjectName(QStringLiteral("allowNotifications"));
    m_status = new StatusLabel(QString(), StatusLabel::Tone::Working, this);
    auto* row = new QHBoxLayout;
    row->addWidget(m_allow);
    row->addWidget(m_status, 1);
    layout->addLayout(row);
    layout->addStretch(1);

    Defaults& defaults = context.services.defaults;
    AgentTaskTracker& tracker = context.services.taskTracker;
    // The blocker keeps setChecked() from emitting toggled, which would store the shown value as
    // if the user had chosen it: an unset notify reads as true here and stays unset.
    // showPermission() comes after, since it reads the box.
    auto showNotify = [this, &defaults] {
        const QSignalBlocker quiet(m_notify);
        m_notify->setChecked(TaskSettings::notify.value(defaults).value_or(true));
        showPermission();
    };
    showNotify();
    TaskSettings::notify.watch(defaults, this, showNotify);
    connect(m_notify, &QCheckBox::toggled, this, [&defaults](bool on) { TaskSettings::notify.set(defaults, on); });
    connect(m_allow, &QPushButton::clicked, &tracker, &AgentTaskTracker::requestPermission);
    connect(&tracker, &AgentTaskTracker::notificationsAllowedChanged, this, &NotificationsStep::showPermission);
    showPermission();
}

// An empty optional shows the button and hides the status; true or false does the reverse. An
// empty value equals neither in the comparisons below, so the hidden label just keeps its old
// text.
void NotificationsStep::showPermission() {
    const std::optional<bool> allowed = m_context.services.taskTracker.notificationsAllowed();
    m_allow->setVisible(!allowed);
    m_allow->setEnabled(m_notify->isChecked());
    m_status->setVisible(allowed.has_value());
    if (allowed == true)
        m_status->setStatus(L("macOS-Mitteilungen erlaubt"), StatusLabel::Tone::Ok);
    else if (allowed == false)
        // On this desktop a refusal means no notification service answered.
        m_status->setStatus(
            L("Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter."),
            StatusLabel::Tone::Attention);
}

}  // namespace kelto
