#pragma once

#include "model/chat/ChatMarkup.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QList>
#include <QString>
#include <QTextLayout>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class Animator;
class PressableButton;

// An agent's message, formatted: prose with inline Markdown and fenced code
// blocks in a tinted box with their language and a copy button, stacked 7
// points apart across the whole width. The text is only ever laid out as
// plain runs of our own reading (ChatMarkup), never as rich text or HTML.
// A link opens with a click, and only when it is a web address. Text of
// one block is selected by dragging over it and copied from the context
// menu.
class ChatMessageBody : public QWidget {
    Q_OBJECT

public:
    using Block = ChatMarkup::Block;

    static constexpr qreal kBlockSpacing = 7;
    static constexpr qreal kCodePadding = 8;
    static constexpr qreal kCodeSpacing = 4;
    static constexpr qreal kCodeRadius = 8;
    static constexpr qreal kCodeFillOpacity = 0.07;
    static constexpr qreal kInkOpacity = 0.92;
    static constexpr TextStyle kProseStyle = TextRole::body;
    static constexpr TextStyle kHeaderStyle = TextRole::caption;
    static constexpr TextStyle kCodeStyle = TextRole::detail.withDesign(TextStyle::Design::Monospaced);

    // What a click does: open a web address, put a code block's text on the
    // clipboard. The system's opener and clipboard unless given.
    struct Actions {
        std::function<void(const QUrl&)> openLink;
        std::function<void(const QString&)> copy;
    };

    ChatMessageBody(Animator& animator, const QString& text, QWidget* parent = nullptr);
    ChatMessageBody(Animator& animator, const QString& text, Actions actions, QWidget* parent = nullptr);
    ~ChatMessageBody() override;

    static QList<Block> blocks(const QString& text) { return ChatMarkup::blocks(text); }

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    // The web address drawn at `point`, if any.
    std::optional<QUrl> linkAt(const QPointF& point) const;
    // The text selected by dragging, as shown (markers left out); empty
    // when nothing is selected.
    QString selectedText() const;
    // The copy buttons of the code blocks, in order.
    const QList<PressableButton*>& copyButtons() const { return m_copyButtons; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct LinkSpan {
        int start = 0;
        int length = 0;
        QUrl url;
    };
    // One block laid out at a width.
    struct Laid {
        Block block;
        QRectF frame;     // the whole block; for code, its box
        QPointF textAt;   // where the text layout is drawn
        QRectF header;    // code only: the label row
        std::shared_ptr<QTextLayout> layout;
        QList<LinkSpan> links;
    };
    // A stretch of one block's laid-out text, between two cursor places.
    struct Selection {
        qsizetype block = 0;
        int anchor = 0;
        int cursor = 0;
        bool isEmpty() const { return anchor == cursor; }
    };
    struct Arrangement {
        qreal width = -1;
        QList<Laid> blocks;
        qreal height = 0;
    };

    Arrangement arrange(qreal width) const;
    Laid layProse(const Block& block, qreal top, qreal width) const;
    Laid layCode(const Block& block, qreal top, qreal width) const;
    qreal headerHeight() const;
    QSizeF copyLabelSize() const;
    void makeCopyButtons(Animator& animator);
    void placeCopyButtons();
    const Arrangement& current() const;
    void paintCode(QPainter& painter, const Laid& laid) const;
    void drawText(QPainter& painter, qsizetype index, const Laid& laid) const;
    // The block under `point` (the nearest one) and the cursor place in it.
    std::optional<std::pair<qsizetype, int>> cursorAt(const QPointF& point) const;

    Actions m_actions;
    Animator& m_animator;
    QString m_text;
    QList<Block> m_blocks;
    QList<PressableButton*> m_copyButtons;
    mutable Arrangement m_arrangement;
    mutable QList<std::pair<int, int>> m_heights;  // width → height, a few remembered
    std::optional<QUrl> m_pressedLink;
    std::optional<Selection> m_selection;
    bool m_selecting = false;
};

}  // namespace kelto
