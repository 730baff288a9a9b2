#pragma once

#include "model/chat/NotchChatProvider.h"
#include "model/settings/SettingsPage.h"
#include "ui/chat/ChatControls.h"
#include "ui/chat/TextHandoff.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedLayout;
class QGridLayout;

namespace kelto {

class Animator;
class ComposeBox;
class ChatLineList;
class ChatOptions;
class Defaults;
class EmptyNotice;
class NotchChat;
class NotchChrome;
class NotchModel;
class NotchProjects;
class ProviderIcons;
class SessionMirror;
class WhileShowing;

// The chat card of the open notch. Without any agent provider it shows a
// notice that leads to the providers' settings; while the session mirror is
// open, the mirror's pane; otherwise the one-line chat: the chip row of chat
// options, the conversation and an input line. The conversation, the
// sending and the busy state belong to the chat store; the card shows them,
// keeps the typed draft and hands the keyboard to the panel and back. When
// its page is hidden the field lets go of the focus and the session mirror
// is left as "notchChatRememberOpen" says.
class ChatCard : public QWidget {
    Q_OBJECT

public:
    enum class Pane { NoProvider, Mirror, Chat };

    struct Stores {
        NotchChat& chat;
        ChatOptions& options;
        NotchProjects& projects;
        SessionMirror& mirror;
        Defaults& defaults;
    };
    // The card's links to the rest of the program; any may be empty.
    struct Links {
        ChatControls::RosterSource roster;
        // Its providers decide between the notice and the rest; without it
        // the card counts a provider as connected.
        NotchModel* status = nullptr;
        // The panel's typing state.
        NotchChrome* chrome = nullptr;
        ProviderIcons* icons = nullptr;
        std::function<void(SettingsPage page)> showSettings;
        // Gives the keyboard back after Escape.
        std::function<void()> releaseKeyboard;
        // Makes the session mirror's pane; without it nothing shows there.
        std::function<QWidget*(QWidget* parent)> makeMirrorPane;
        // Where the agent's links and copied code go.
        TextHandoff handoff = {};
    };

    static constexpr int kSpacing = Spacing::medium;
    static constexpr qreal kIconSide = 18;

    ChatCard(Stores stores, Links links, Animator& animator, QWidget* parent = nullptr);
    ~ChatCard() override;

    Pane pane() const { return m_pane; }
    ComposeBox* input() const { return m_input; }
    ChatLineList* lineList() const { return m_lines; }
    // The new-chat notice over the empty conversation; null while none shows.
    EmptyNotice* newChatNotice() const;

    // The room the page grid gives the chat kind.
    QSize sizeHint() const override;

private:
    QWidget* makeNoProviderNotice();
    QWidget* makeChatPane();
    void followPane();
    void followLines();
    void followBusy();
    void followProvider();
    void followNewChatNotice();
    void submit();
    void send();
    void stopShowing();

    NotchChat& m_chat;
    SessionMirror& m_mirror;
    Defaults& m_defaults;
    Links m_links;
    Animator& m_animator;
    QColor m_ink;
    TextStyle::Design m_design = TextStyle::Design::Default;

    Pane m_pane = Pane::Chat;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_noProvider = nullptr;
    QWidget* m_chatPane = nullptr;
    QPointer<QWidget> m_mirrorPane;
    ChatControls* m_controls = nullptr;
    ChatLineList* m_lines = nullptr;
    QGridLayout* m_conversation = nullptr;
    EmptyNotice* m_newChat = nullptr;
    ComposeBox* m_input = nullptr;
    WhileShowing* m_showing = nullptr;
};

}  // namespace kelto
