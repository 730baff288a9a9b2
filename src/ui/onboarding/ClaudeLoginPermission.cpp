#include "ui/onboarding/ClaudeLoginPermission.h"

#include "core/Localization.h"
#include "model/providers/ProviderControl.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace kelto {

ClaudeLoginPermission::ClaudeLoginPermission(ClaudeUsageAPI* usage, ProviderControl* providers, QWidget* parent)
    : PermissionBox(L("Claude · Schlüsselbund"), QStringLiteral("key.fill"), parent, 12),
      m_usage(usage),
      m_providers(providers) {
    add(OnboardingText::primary(
        L("Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus "
          "deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine "
          "Kopie davon."),
        TextRole::body, this));
    add(OnboardingText::secondary(
        L("kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem "
          "Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten "
          "Claude-Limits nicht verfügbar."),
        TextRole::body, this));
    m_allow = new QPushButton(L("Claude-Schlüsselbundzugriff erlauben"), this);
    m_allow->setObjectName(QStringLiteral("allowClaudeLogin"));
    m_allow->setVisible(m_usage && m_providers);
    add(m_allow);
    m_result = OnboardingText::secondary(QString(), TextRole::callout, this);
    m_result->setObjectName(QStringLiteral("claudeLoginResult"));
    m_result->hide();
    add(m_result);
    connect(m_allow, &QPushButton::clicked, this, &ClaudeLoginPermission::request);
}

void ClaudeLoginPermission::request() {
    if (m_busy || !m_usage)
        return;
    setBusy(true);
    const QPointer<ClaudeLoginPermission> self(this);
    const QPointer<ProviderControl> providers(m_providers);
    m_usage->requestKeychainAccess([self, providers](const QString& message) {
        if (self) {
            self->m_result->setText(message);
            self->m_result->setVisible(!message.isEmpty());
            self->setBusy(false);
        }
        if (providers)
            providers->accountsChanged();
    });
}

void ClaudeLoginPermission::setBusy(bool busy) {
    m_busy = busy;
    m_allow->setEnabled(!busy);
    m_allow->setText(busy ? L("Lese Eintrag …") : L("Claude-Schlüsselbundzugriff erlauben"));
}

}  // namespace kelto
