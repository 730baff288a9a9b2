#pragma once

#include "model/chat/NotchChatProvider.h"

#include "ui/kit/Spacing.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace kelto {

class Animator;
class MirrorButton;
class SessionPaneButton;

// The mirror pane's choice of a new chat: a back button, the provider to
// talk to, a refusal message when there is one, a plain conversation or one
// of the offered project folders (only for the agents that work in
// folders), another folder through the folder dialog, and a footnote. The
// face decides nothing itself: it reports the user's choices.
class SessionNewChatFace : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = Spacing::large;
    static constexpr int kChoiceSpacing = Spacing::smallPlus;
    static constexpr int kChoiceHeight = 28;
    static constexpr int kProviderPickerWidth = 180;

    explicit SessionNewChatFace(Animator& animator, QWidget* parent = nullptr);

    // The choices of the provider picker and the chosen one.
    void setProviders(const QList<NotchChatProvider>& providers, const NotchChatProvider& chosen);
    const NotchChatProvider& provider() const { return m_provider; }
    // Offered while the chosen provider is Claude or Codex.
    void setFolders(const QStringList& folders);
    void setProblem(const std::optional<QString>& problem);
    std::optional<QString> problem() const;

    MirrorButton* backButton() const { return m_back; }
    SessionPaneButton* providerButton() const { return m_providerButton; }
    // The plain conversation first, then one per offered folder, then the
    // other folder; only the first while the provider has no folders.
    const QList<SessionPaneButton*>& choices() const { return m_choices; }
    // What the provider picker offers.
    const QList<NotchChatProvider>& providers() const { return m_providers; }
    // As if picked in the provider menu.
    void chooseProvider(const NotchChatProvider& provider);

Q_SIGNALS:
    void backRequested();
    void providerChosen(const NotchChatProvider& provider);
    // None for a plain conversation.
    void folderChosen(const std::optional<QString>& folder);
    void otherFolderRequested();

private:
    void showProviderMenu();
    void rebuildChoices();
    SessionPaneButton* addChoice(const QString& text, const std::optional<QString>& symbol);

    Animator& m_animator;
    MirrorButton* m_back = nullptr;
    SessionPaneButton* m_providerButton = nullptr;
    QLabel* m_problem = nullptr;
    QLabel* m_heading = nullptr;
    QVBoxLayout* m_choiceStack = nullptr;
    QList<SessionPaneButton*> m_choices;
    QList<NotchChatProvider> m_providers;
    NotchChatProvider m_provider{QStringLiteral("codex")};
    QStringList m_folders;
};

}  // namespace kelto
