#pragma once

#include "model/chat/NotchChatLine.h"
#include "ui/chat/TextHandoff.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QList>
#include <QScrollArea>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace kelto {

class Animator;
class ChatLine;
class MotionValue;

// The conversation of the chat card: one ChatLine per line, top to bottom,
// and while a turn runs a last quiet text saying who is writing. It
// scrolls vertically without scroll bars. A new line count or the busy
// text appearing glides the end into view; scrollToEnd() jumps there.
// Until the user scrolls away from it, the end stays in view as the list
// and its lines change size, so a list laid out while hidden opens at its
// newest line.
class ChatLineList : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kSpacing = Spacing::medium;
    static constexpr double kScrollSeconds = 0.15;

    // The agent's lines open their links and copy their code through `handoff`.
    ChatLineList(Animator& animator, TextStyle::Design design, const QColor& ink, TextHandoff handoff = {},
                 QWidget* parent = nullptr);
    ~ChatLineList() override;

    // Lines whose id is already shown keep their view.
    void setLines(const QList<NotchChatLine>& lines);
    // None hides the busy text.
    void setBusyText(const std::optional<QString>& text);
    void scrollToEnd();

    QList<ChatLine*> lineViews() const;
    // The busy text, or null while none shows.
    QLabel* busyLabel() const;

private:
    void fitContent();
    void glideToEnd();
    // Moves the scroll bar without taking it for the user's scrolling.
    void setScroll(int value);

    Animator& m_animator;
    TextStyle::Design m_design;
    TextHandoff m_handoff;
    QColor m_ink;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    QLabel* m_busy = nullptr;
    MotionValue* m_scroll = nullptr;
    bool m_gliding = false;
    bool m_followEnd = true;
    bool m_settingScroll = false;
};

}  // namespace kelto
