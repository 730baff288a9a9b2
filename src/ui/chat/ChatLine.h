#pragma once

#include "model/chat/NotchChatLine.h"
#include "ui/chat/ChatMessageBody.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextStyle.h"

#include <QWidget>

namespace kelto {

class Animator;

// One line of the notch chat. The user's line sits on the right in a
// rounded bubble, at least 40 points from the left edge; an agent's reply
// (formatted) and an error (plain, toned down) sit on the left, at least 20
// points from the right edge. Plain lines are set at 12 points in the
// chat's font design and shown exactly as written.
class ChatLine : public QWidget {
    Q_OBJECT

public:
    // The room a user's bubble leaves beside it, off the scale.
    static constexpr qreal kUserInset = 40;
    static constexpr qreal kReplyInset = Spacing::wide;
    static constexpr qreal kBubbleHorizontalPadding = Spacing::largePlus;
    static constexpr qreal kBubbleVerticalPadding = Spacing::smallPlus;
    static constexpr qreal kBubbleRadius = Radius::large;
    static constexpr qreal kBubbleOpacity = 0.12;
    static constexpr qreal kErrorOpacity = 0.65;

    ChatLine(Animator& animator, const NotchChatLine& line, TextStyle::Design design, QWidget* parent = nullptr);
    // `actions` open the reply's links and copy its code.
    ChatLine(Animator& animator, const NotchChatLine& line, TextStyle::Design design,
             ChatMessageBody::Actions actions, QWidget* parent = nullptr);

    const NotchChatLine& line() const { return m_line; }
    // The agent's formatted reply; none for the other lines.
    ChatMessageBody* body() const { return m_body; }
    // Where a user's bubble or a plain text lies.
    QRectF plainFrame() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TextStyle plainStyle() const;
    QRectF plainFrame(qreal width) const;

    NotchChatLine m_line;
    TextStyle::Design m_design;
    ChatMessageBody* m_body = nullptr;
};

}  // namespace kelto
