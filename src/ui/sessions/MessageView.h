#pragma once

#include "model/archives/ArchiveMessage.h"
#include "ui/chat/TextHandoff.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"

#include <QTextLayout>
#include <QWidget>

#include <memory>

namespace kelto {

class Animator;
class ChatMessageBody;

// One message of a session's transcript, drawn by its role: the person's
// text in a bubble on the right (at most 12 lines, at least 50 points from
// the left edge), the agent's prose formatted as in the chat, or a tool
// call as one toned-down monospaced line behind a green dot. The date is
// not shown. Texts are laid out as plain text only. The person's text is
// selected by dragging over it and copied with Ctrl+C or the context menu.
class MessageView : public QWidget {
    Q_OBJECT

public:
    // The room a user's message leaves beside it, off the scale.
    static constexpr qreal kUserInset = 50;
    static constexpr int kUserMaximumLines = 12;
    static constexpr qreal kBubbleHorizontalPadding = Spacing::xLarge;
    static constexpr qreal kBubbleVerticalPadding = Spacing::medium;
    static constexpr qreal kBubbleRadius = Radius::xLarge;
    static constexpr qreal kBubbleOpacity = 0.11;
    static constexpr qreal kToolDot = 5;
    static constexpr qreal kToolSpacing = Spacing::medium;

    MessageView(Animator& animator, const ArchiveMessage& message, TextHandoff handoff = {},
                QWidget* parent = nullptr);
    ~MessageView() override;

    const ArchiveMessage& message() const { return m_message; }
    // The agent's formatted prose; none for the other roles.
    ChatMessageBody* body() const { return m_body; }
    // Where the person's bubble lies at the current width; empty for the
    // other roles.
    QRectF bubbleFrame() const;
    // How many lines of the person's text the bubble shows.
    int bubbleLines() const;
    static QColor toolColor();
    // The part of the person's text selected by dragging; empty for none.
    QString selectedText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The person's text laid out within `width`, at most 12 lines.
    struct Bubble {
        qreal width = -1;
        std::shared_ptr<QTextLayout> layout;
        QSizeF text;
    };
    const Bubble& bubble(qreal width) const;
    void paintTool(QPainter& painter) const;
    // The place in the person's text nearest to `point`.
    int cursorAt(const QPointF& point) const;
    void copySelection() const;

    ArchiveMessage m_message;
    TextHandoff m_handoff;
    ChatMessageBody* m_body = nullptr;
    mutable Bubble m_bubble;
    int m_anchor = 0;
    int m_cursor = 0;
};

}  // namespace kelto
