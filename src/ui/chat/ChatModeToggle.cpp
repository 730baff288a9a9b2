/*
 * Lays two symbol buttons side by side on a capsule and lights the one that belongs to the stored
 * mode. A click runs through press(), which only emits switched(); the stored mode changes in
 * setMode(), which then restyles both buttons. An owner that does not answer the signal with
 * setMode() therefore leaves the display as it was.
 */
#include "ui/chat/ChatModeToggle.h"

#include "core/Localization.h"
#include "ui/chat/ChatControlInk.h"
#include "ui/chat/ChatIconButton.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/TileShape.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kelto {

namespace {

ChatIconButton::Look chatModeLook(bool selected) {
    return ChatIconButton::Look{QSizeF(28, 20), 10, selected ? 0.95 : 0.5, selected ? 0.16 : 0};
}

}  // namespace

// makeButton() reads m_ink while the members are still being initialised, so m_ink has to stay
// declared ahead of the two buttons.
ChatModeToggle::ChatModeToggle(Animator& animator, const QColor& ink, QWidget* parent)
    : QWidget(parent), m_ink(ink), m_chat(makeButton(animator, ChatMode::Chat)),
      m_code(makeButton(animator, ChatMode::Code)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_chat);
    row->addWidget(m_code);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // makeButton() gives both buttons the unselected look; this call lights the initial mode.
    showMode();
}

ChatIconButton* ChatModeToggle::makeButton(Animator& animator, ChatMode mode) {
    const bool chat = mode == ChatMode::Chat;
    auto* button = new ChatIconButton(
        animator, m_ink,
        chat ? QStringLiteral("bubble.left") : QStringLiteral("chevron.left.forwardslash.chevron.right"),
        chatModeLook(false), this);
    button->setObjectName(toRaw(mode));
    button->setToolTip(plainToolTip(chat ? L("Chat — nur Gespräch, keine Werkzeuge")
                                         : L("Code — arbeitet im Projektordner, darf Dateien ändern")));
    button->setAccessibleName(label(mode));
    // The mode is captured by value, since the parameter is gone by the time a click arrives.
    connect(button, &QAbstractButton::clicked, this, [this, mode] { press(mode); });
    return button;
}

ChatIconButton& ChatModeToggle::button(ChatMode mode) const { return mode == ChatMode::Chat ? *m_chat : *m_code; }

void ChatModeToggle::setMode(ChatMode mode) {
    m_mode = mode;
    showMode();
}

void ChatModeToggle::press(ChatMode mode) {
    if (mode != m_mode)
        Q_EMIT switched(mode);
}

void ChatModeToggle::showMode() {
    m_chat->setLook(chatModeLook(m_mode == ChatMode::Chat));
    m_code->setLook(chatModeLook(m_mode == ChatMode::Code));
}

// Child widgets paint after their parent, so the capsule ends up behind both buttons.
void ChatModeToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChatControlInk::at(m_ink, 0.06));
    painter.drawPath(TileShape::capsule().path(rect()));
}

}  // namespace kelto
