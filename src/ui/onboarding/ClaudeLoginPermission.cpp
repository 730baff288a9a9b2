/*
 * Explains the keychain access and runs the read that the user consents to by pressing the button.
 * request() marks the box busy, starts the read and returns; the answer arrives in a callback,
 * which shows the result, frees the button and tells the provider control that accounts may have
 * changed. m_busy guards the whole span, so one box has one read under way at a time.
 */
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

namespace {

// Claude Code may count as set up (its tool answers) while its login is in
// neither place the usage is read from: the box then says what is missing
// rather than that Claude Code is not signed in.
QString loginAnswerText(const ClaudeUsageAPI::AccessAnswer& answer) {
    // A missing login takes precedence over the answer's own text, which is passed on unchanged in
    // the other cases and may be empty.
    if (answer.loginMissing)
        return L("Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude "
                 "Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten "
                 "Claude-Limits nicht verfügbar.");
    return answer.text;
}

}  // namespace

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
    // Needs both services: one to read the login, the other to be told of the outcome.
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
    // Set before the request goes out: were the callback to run at once, setting it afterwards
    // would leave the button disabled for good.
    setBusy(true);
    // The page may be closed before the answer comes, so the callback holds guarded pointers,
    // which turn null when their object is destroyed, instead of `this`.
    const QPointer<ClaudeLoginPermission> self(this);
    const QPointer<ProviderControl> providers(m_providers);
    m_usage->requestKeychainAccess([self, providers](const ClaudeUsageAPI::AccessAnswer& answer) {
        if (self) {
            const QString text = loginAnswerText(answer);
            self->m_result->setText(text);
            self->m_result->setVisible(!text.isEmpty());
            self->setBusy(false);
        }
        // Outside the test for the box, so the providers hear of the answer even when the page is
        // already gone.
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
