/*
 * Switches between three panes and keeps the chat pane in step with the chat store. Store signals
 * run the follow methods, which read the present state afresh instead of relying on signal
 * arguments, so the constructor can call the same methods for the first fill. Typed text goes the
 * other way, from the input through submit or send to the store. The new-chat notice depends on
 * lines, busy state, session and provider, so each of those paths ends in followNewChatNotice.
 * Hiding the card runs stopShowing, which drops the focus and leaves the mirror.
 */
#include "ui/cards/ChatCard.h"

#include "core/Localization.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/NotchChat.h"
#include "model/chat/NotchModel.h"
#include "model/pages/WidgetFrame.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderKind.h"
#include "model/sessions/SessionMirror.h"
#include "ui/cards/ChatLineList.h"
#include "ui/kit/ComposeBox.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/TypingField.h"
#include "ui/kit/WhileShowing.h"

#include <QGridLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

namespace kelto {

namespace {

const QString chatCardSymbol = QStringLiteral("bubble.left.and.text.bubble.right");

}  // namespace

ChatCard::ChatCard(Stores stores, Links links, Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_chat(stores.chat),
      m_mirror(stores.mirror),
      m_defaults(stores.defaults),
      m_links(std::move(links)),
      m_animator(animator),
      m_ink(Ink::primary(1)),
      m_stack(new QStackedLayout(this)) {
    // Made before makeChatPane, which puts the controls at the top of its column.
    m_controls = new ChatControls(
        ChatControls::Stores{stores.chat, stores.options, stores.projects, stores.mirror, stores.defaults},
        m_links.roster, animator, m_ink);
    m_noProvider = makeNoProviderNotice();
    m_chatPane = makeChatPane();
    m_stack->addWidget(m_noProvider);
    m_stack->addWidget(m_chatPane);

    connect(&m_chat, &NotchChat::linesChanged, this, &ChatCard::followLines);
    connect(&m_chat, &NotchChat::busyChanged, this, &ChatCard::followBusy);
    connect(&m_chat, &NotchChat::providerChanged, this, &ChatCard::followProvider);
    connect(&m_chat, &NotchChat::sessionActiveChanged, this, &ChatCard::followNewChatNotice);
    connect(&m_mirror, &SessionMirror::openChanged, this, &ChatCard::followPane);
    if (m_links.status)
        connect(m_links.status, &NotchModel::providersChanged, this, &ChatCard::followPane);

    // Both callbacks use widgets of the chat pane, so the watch is made only after that pane
    // exists.
    m_showing = new WhileShowing(*this, [this] { m_lines->scrollToEnd(); }, [this] { stopShowing(); });
    followLines();
    followBusy();
    followProvider();
    followPane();
}

// The stop of a running watch reaches the input line, so it runs here while
// the card is whole. It leaves the mirror, which may open it again: a card on
// its way out, perhaps with its page, must not build a pane for that.
ChatCard::~ChatCard() {
    disconnect(&m_mirror, nullptr, this, nullptr);
    disconnect(&m_chat, nullptr, this, nullptr);
    if (m_links.status)
        disconnect(m_links.status, nullptr, this, nullptr);
    delete m_showing;
}

// Rounded up, so a fractional frame is never cut: a width of 320.5 asks for 321.
QSize ChatCard::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Chat, WidgetSize::WideLarge);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

// Asks for isHidden, not isVisible, so the notice counts as showing even while the card itself is
// not on screen.
EmptyNotice* ChatCard::newChatNotice() const { return m_newChat && !m_newChat->isHidden() ? m_newChat : nullptr; }

QWidget* ChatCard::makeNoProviderNotice() {
    auto* chip = new NoticeChip(m_animator, L("Anbieter einrichten"), std::nullopt, m_design, [this] {
        if (m_links.showSettings)
            m_links.showSettings(SettingsPage::Accounts);
    });
    chip->setObjectName(QStringLiteral("setUpProviders"));
    return new EmptyNotice(chatCardSymbol, L("Noch kein Agent verbunden"), L("Der Chat läuft über dein Konto"),
                           m_design, chip);
}

QWidget* ChatCard::makeChatPane() {
    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    m_lines = new ChatLineList(m_animator, m_design, m_ink, m_links.handoff);
    // A grid because the lines and the new-chat notice share its one cell, which lays the notice
    // over the conversation.
    m_conversation = new QGridLayout;
    m_conversation->setContentsMargins(0, 0, 0, 0);
    m_conversation->addWidget(m_lines, 0, 0);
    m_input = new ComposeBox(m_animator, TileShape::capsule(), L("Nachricht senden"));
    column->addWidget(m_controls);
    column->addLayout(m_conversation, 1);
    column->addWidget(m_input);

    // Return goes through submit, which a running turn stops; the button calls send directly.
    connect(m_input, &ComposeBox::submitted, this, &ChatCard::submit);
    connect(m_input, &ComposeBox::sendPressed, this, &ChatCard::send);
    // Owned by the field it serves, so it goes when the field goes.
    auto* typing = new TypingField(*m_input->field(), m_links.chrome, m_links.releaseKeyboard, m_input->field());
    connect(m_input, &ComposeBox::escaped, typing, &TypingField::escape);
    connect(m_input, &ComposeBox::focusedChanged, typing, &TypingField::focusChanged);
    return pane;
}

void ChatCard::followPane() {
    // A missing status counts as connected; only a status with an empty provider list brings up
    // the notice, and that wins over an open mirror.
    const bool noProvider = m_links.status && m_links.status->providers().isEmpty();
    const Pane pane = noProvider ? Pane::NoProvider : m_mirror.isOpen() ? Pane::Mirror : Pane::Chat;
    const bool opening = pane != m_pane;
    // The mirror's pane lives only while it is the chosen one. Deleting it clears the QPointer, so
    // the next opening builds a fresh pane.
    if (pane != Pane::Mirror && m_mirrorPane)
        delete m_mirrorPane.data();
    m_pane = pane;
    switch (pane) {
    case Pane::NoProvider:
        m_stack->setCurrentWidget(m_noProvider);
        break;
    case Pane::Chat:
        // The chat opens at its newest line.
        if (opening)
            m_lines->scrollToEnd();
        m_stack->setCurrentWidget(m_chatPane);
        break;
    case Pane::Mirror:
        // followPane also runs when the providers change, so a pane already standing is kept
        // rather than built again.
        if (!m_mirrorPane) {
            m_mirrorPane = m_links.makeMirrorPane ? m_links.makeMirrorPane(this) : new QWidget(this);
            m_stack->addWidget(m_mirrorPane);
        }
        m_stack->setCurrentWidget(m_mirrorPane);
        break;
    }
}

void ChatCard::followLines() {
    m_lines->setLines(m_chat.lines());
    followNewChatNotice();
}

// The busy text names the provider, which is why followProvider calls this again when the provider
// changes during a turn.
void ChatCard::followBusy() {
    m_input->setBusy(m_chat.busy());
    m_lines->setBusyText(m_chat.busy() ? std::optional(L("%@ schreibt …", m_chat.provider().label()))
                                       : std::nullopt);
    followNewChatNotice();
}

void ChatCard::followProvider() {
    const NotchChatProvider& provider = m_chat.provider();
    const QString label = provider.label();
    m_input->setPrompt(L("Nachricht an %@ …", label));
    std::optional<QImage> icon;
    // A provider whose raw value matches no known kind gets the icon of the default kind.
    if (m_links.icons)
        icon = m_links.icons->image(ProviderKind::fromRaw(provider.rawValue).value_or(ProviderKind::claude()));
    // The image is captured by value, as the painter outlives this call. Without an icon the empty
    // mark of width 0 clears the previous provider's.
    if (icon)
        m_input->setMark([icon = *icon](QPainter& painter, const QRectF& square) { painter.drawImage(square, icon); },
                         kIconSide);
    else
        m_input->setMark({}, 0);

    // The notice's texts are given at construction, so a new provider means a new notice. The old
    // one is null on the first call, which delete allows.
    delete m_newChat;
    m_newChat = new EmptyNotice(chatCardSymbol, L("Neuer Chat mit %@", label),
                                provider.isCodeAgent() ? L("Modell, Aufwand und Modus stellst du oben ein.")
                                      : L("Schreib unten los — Enter sendet."),
                                m_design);
    // The notice lies over the line list, so it lets the mouse through to it.
    m_newChat->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_conversation->addWidget(m_newChat, 0, 0);
    if (m_chat.busy())
        followBusy();
    followNewChatNotice();
}

void ChatCard::followNewChatNotice() {
    // The constructor fills lines and busy state before followProvider makes the notice, hence the
    // null check. An active session hides the notice even when there are no lines yet.
    if (m_newChat)
        m_newChat->setVisible(m_chat.lines().isEmpty() && !m_chat.busy() && !m_chat.sessionActive());
}

// Return while a turn runs leaves the draft alone; a blank draft is only
// cleared, as the store drops it.
void ChatCard::submit() {
    if (m_chat.busy())
        return;
    send();
}

void ChatCard::send() {
    // The draft is copied out before the field is cleared, and the field is already empty when the
    // store starts to react.
    const QString draft = m_input->text();
    m_input->clear();
    m_chat.send(draft);
}

// Also runs from the destructor, so the input must still exist. The setting is read at this
// moment, so a change made while the card was showing counts without being followed.
void ChatCard::stopShowing() {
    m_input->field()->clearFocus();
    m_mirror.leave(ChatSettings::rememberOpen.value(m_defaults));
}

}  // namespace kelto
