#pragma once

#include "model/archives/ArchiveSession.h"
#include "model/chat/NotchChatProvider.h"
#include "model/providers/ProviderRoster.h"
#include "ui/kit/Spacing.h"
#include "ui/sessions/SessionTranscript.h"

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace kelto {

class AgentSessions;
class Animator;
class Clock;
class ClockTimer;
class Defaults;
class EmptyNotice;
class MirrorButton;
class NotchChat;
class NotchChrome;
class NotchProjects;
class ProviderIcons;
class SessionMirror;
class SessionNewChatFace;
class SessionPaneButton;
class SessionRow;
class WhileShowing;

// The session mirror inside the chat card: while the mirror holds a
// selection, that session's transcript; else, while a new chat is being
// chosen, the choice of its provider and folder; else the list of recent
// agent sessions with its agent and project filters. The sessions, filters
// and selection live in the mirror, which outlives the pane; the pane keeps
// only which chooser is open and the new chat's provider and refusal.
//
// While its page is shown the pane keeps the session watch on its close
// rescan, reloads the recent project folders and reloads the session list
// every 15 s on the program's clock; when the page is left the watch goes
// back to the side places' rule. When the agents' accounts change while it
// is shown, the mirror goes back to its unfiltered list, so one account
// never sees another's sessions.
class SessionMirrorPane : public QWidget {
    Q_OBJECT

public:
    struct Services {
        SessionMirror& mirror;
        AgentSessions& sessions;
        NotchChat& chat;
        NotchProjects& projects;
        Defaults& defaults;
        Animator& animator;
        const Clock& clock;
        NotchChrome* chrome = nullptr;
        ProviderIcons* icons = nullptr;
        std::function<std::optional<ProviderRoster>()> roster;
        std::function<void()> releaseKeyboard;
        // Asks for another project folder of the provider (the folder
        // dialog); none when cancelled. Missing: the choice does nothing.
        std::function<std::optional<QString>(const NotchChatProvider&)> chooseFolder;
        // Makes the live view of the running sessions (the sessions widget
        // at its wide large size). Missing: the live toggle is not offered.
        std::function<QWidget*(QWidget* parent)> makeLive;
        // Where the transcripts' links and copied text go.
        TextHandoff handoff = {};
    };

    static constexpr double kReloadSeconds = 15;
    static constexpr int kListSpacing = Spacing::smallPlus;
    static constexpr int kRowSpacing = Spacing::tiny;
    static constexpr int kHeaderHeight = 24;
    static constexpr int kHeaderSpacing = Spacing::medium;
    static constexpr int kFilterSpacing = Spacing::large;
    static constexpr int kChooserHeight = 22;
    static constexpr int kAgentPickerWidth = 210;

    SessionMirrorPane(const Services& services, QWidget* parent = nullptr);
    ~SessionMirrorPane() override;

    // The faces, for whoever looks at the pane; null while not shown.
    SessionTranscript* transcript() const { return m_transcript; }
    EmptyNotice* emptyNotice() const { return m_empty; }
    const QList<SessionRow*>& rows() const { return m_rows; }
    bool isRefreshing() const;

    // Shown while a new chat is being chosen; null otherwise.
    SessionNewChatFace* newChatFace() const { return m_creating ? m_newChat : nullptr; }
    // Starts a new chat with the chosen provider, in `folder` or as a plain
    // conversation; the card turns to the chat when it started.
    void begin(const std::optional<QString>& folder);
    // The folders of the mirror's sessions, then the recent projects: each
    // absolute path of an existing folder once, in that order.
    QStringList projectFolders() const;

    SessionPaneButton* currentChatButton() const { return m_currentChat; }
    SessionPaneButton* newChatButton() const { return m_newChatButton; }
    // "Live · N": switches between the recent sessions and the running ones
    // and lifts both filters.
    SessionPaneButton* liveButton() const { return m_liveButton; }
    // The running sessions, while they are shown in place of the list.
    QWidget* liveView() const { return m_live && !m_live->isHidden() ? m_live : nullptr; }
    SessionPaneButton* projectButton() const { return m_projectButton; }
    // "Alle", "Claude", "Codex".
    const QList<SessionPaneButton*>& agentButtons() const { return m_agentButtons; }
    MirrorButton* reloadButton() const { return m_reload; }
    // Shown while the project chooser is open: "Alle Projekte" first, then
    // one per folder the mirror has read.
    const QList<SessionPaneButton*>& chooserButtons() const { return m_chooserButtons; }

private:
    QWidget* makeHeader();
    QWidget* makeFilterRow();
    void startCreating();
    void stopCreating();
    void chooseOtherFolder();
    void followBusy();
    void toggleLive();
    void followLive();
    void toggleChooser();
    void chooseFolder(const std::optional<QString>& folder);
    void followFace();
    void followFilters();
    void followChat();
    void rebuildRows();
    void rebuildChooser();
    void followAccounts();
    void startRefresh();
    void stopRefresh();

    Services m_services;
    QWidget* m_listFace = nullptr;
    SessionPaneButton* m_currentChat = nullptr;
    SessionPaneButton* m_newChatButton = nullptr;
    SessionPaneButton* m_liveButton = nullptr;
    QWidget* m_live = nullptr;
    bool m_showLive = false;
    SessionNewChatFace* m_newChat = nullptr;
    bool m_creating = false;
    SessionPaneButton* m_projectButton = nullptr;
    QList<SessionPaneButton*> m_agentButtons;
    MirrorButton* m_reload = nullptr;
    QScrollArea* m_chooser = nullptr;
    QList<SessionPaneButton*> m_chooserButtons;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_rowStack = nullptr;
    QList<SessionRow*> m_rows;
    EmptyNotice* m_empty = nullptr;
    QPointer<SessionTranscript> m_transcript;
    std::optional<ArchiveSession> m_transcriptSession;
    std::optional<QVariantMap> m_fingerprints;
    std::unique_ptr<ClockTimer> m_reloadTimer;
    WhileShowing* m_refresh = nullptr;
};

}  // namespace kelto
