#pragma once

#include "core/CappedGet.h"
#include "core/WorkPool.h"
#include "model/providers/setup/ProviderSetupCheck.h"

#include <QColor>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace kelto {

class ProviderControl;
class SecretStore;

// What the setup sheet of a new user-defined provider holds: the entered
// values, the findings of the last check and whether it still stands, and
// the saving. A check runs off the main thread (its trial of the usage
// command may take 10 seconds) and its trial of the chat address through
// the network; any change of what was checked (colour and token aside)
// withdraws it, also while it runs. Saving writes the provider's document
// and puts the token into the secret service, off the main thread too.
// Main thread only.
class ProviderSetupForm : public QObject {
    Q_OBJECT

public:
    enum class UsageSource { None, File, Command };
    enum class ChatRoute { None, Command, Http };

    // The typed fields. Each keeps its text while the choice that shows it
    // is switched away.
    enum class Field { Name, App, UsageFile, UsageCommand, ChatCommand, ResumeCommand, Url, Token, ReplyKey, SessionKey };

    // `pool` and `secrets` outlive the form; `providers` (may be null) is
    // told to read the user-defined providers again after a save, also when
    // the form is gone by then.
    ProviderSetupForm(WorkPool& pool, SecretStore& secrets, ProviderControl* providers, QObject* parent = nullptr);

    static QList<UsageSource> usageSources();
    static QList<ChatRoute> chatRoutes();
    static QString rawValue(UsageSource source);
    static QString rawValue(ChatRoute route);
    static QString label(UsageSource source);
    static QString label(ChatRoute route);
    // "#RRGGBB" of the colour in sRGB; none for an invalid colour.
    static std::optional<QString> hexColor(const QColor& color);

    QString text(Field field) const { return m_texts[size_t(field)]; }
    void setText(Field field, const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    UsageSource usage() const { return m_usage; }
    void setUsage(UsageSource usage);
    ChatRoute chat() const { return m_chat; }
    void setChat(ChatRoute chat);

    // The values to check: the fields of the chosen usage and chat only.
    ProviderSetupCheck::Draft draft() const;
    // Every checked value, shown or not, in one text: a check stands while
    // it is unchanged.
    QString draftKey() const;

    const QList<ProviderSetupCheck::Finding>& findings() const { return m_findings; }
    // A check has finished since the last change.
    bool isChecked() const { return m_checked; }
    bool isChecking() const { return m_checking; }
    bool isSaving() const { return m_saving; }
    const std::optional<QString>& saveError() const { return m_saveError; }
    // A standing check without a blocking finding, nothing under way.
    bool canSave() const;

    void runCheck();
    void save();

    // Where a check sends its trial request; tests set tighter limits.
    void setProbeLimits(const CappedLimits& limits) { m_probeLimits = limits; }

Q_SIGNALS:
    // Findings, check, saving or the save error changed.
    void stateChanged();
    // The provider was saved under `id` and the registry knows it.
    void saved(const QString& id);

private:
    void afterDraftChange(const QString& keyBefore);
    void withdrawCheck();
    void probeAddress(quint64 generation, const QString& address, QList<ProviderSetupCheck::Finding> findings);
    void finishCheck(quint64 generation, const QList<ProviderSetupCheck::Finding>& findings);
    void finishSave(const QString& id, const std::optional<QString>& error);

    WorkPool& m_pool;
    SecretStore& m_secrets;
    ProviderControl* m_providers;
    QNetworkAccessManager m_network;
    CappedLimits m_probeLimits;

    std::array<QString, 10> m_texts;
    QColor m_color = QColor::fromRgbF(0.55f, 0.36f, 0.96f);
    UsageSource m_usage = UsageSource::None;
    ChatRoute m_chat = ChatRoute::None;

    QList<ProviderSetupCheck::Finding> m_findings;
    bool m_checked = false;
    bool m_checking = false;
    bool m_saving = false;
    std::optional<QString> m_saveError;
    Generation m_checks;
};

}  // namespace kelto
