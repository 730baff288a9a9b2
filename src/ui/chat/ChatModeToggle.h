#pragma once

#include "model/chat/ChatMode.h"

#include <QColor>
#include <QWidget>

namespace kelto {

class Animator;
class ChatIconButton;

// The chat controls' switch between chat and code: one symbol button per
// mode on a faint capsule, the stored mode lit. Pressing the lit one does
// nothing; pressing the other announces it, and the owner stores it.
class ChatModeToggle : public QWidget {
    Q_OBJECT

public:
    ChatModeToggle(Animator& animator, const QColor& ink, QWidget* parent = nullptr);

    ChatMode mode() const { return m_mode; }
    void setMode(ChatMode mode);
    ChatIconButton& button(ChatMode mode) const;

Q_SIGNALS:
    void switched(ChatMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChatIconButton* makeButton(Animator& animator, ChatMode mode);
    void press(ChatMode mode);
    void showMode();

    QColor m_ink;
    ChatMode m_mode = ChatMode::Chat;
    ChatIconButton* m_chat;
    ChatIconButton* m_code;
};

}  // namespace kelto
