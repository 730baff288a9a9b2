#pragma once

#include "model/chat/ChatMarkup.h"
#include "ui/chat/TextHandoff.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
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
// menu. A long message is laid out as it comes into view, a part at a time;
// until then its parts count with a height estimated from their lengths, so
// opening one costs what its visible part costs.
class ChatMessageBody : public QWidget {
    Q_OBJECT

public:
    using Block = ChatMarkup::Block;

    static constexpr qreal kBlockSpacing = Spacing::mediumPlus;
    static constexpr qreal kCodePadding = Spacing::large;
    static constexpr qreal kCodeSpacing = Spacing::small;
    static constexpr qreal kCodeRadius = Radius::medium;
    static constexpr qreal kCodeFillOpacity = 0.07;
    static constexpr qreal kInkOpacity = 0.92;
    static constexpr TextStyle kProseStyle = TextRole::body;
    static constexpr TextStyle kHeaderStyle = TextRole::caption;
    static constexpr TextStyle kCodeStyle = TextRole::detail.withDesign(TextStyle::Design::Monospaced);

    // What a click does: open a web address, put a code block's text on the
    // clipboard. Without them links are plain text and nothing is copied.
    using Actions = TextHandoff;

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
    // How many parts of the text are laid out at the current width, and how
    // many there are.
    int laidOutParts() const;
    int parts() const { return int(m_parts.size()); }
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
    // A stretch of one block: a long block is cut at line feeds (a very
    // long line within it at a blank near the length) into parts that are
    // laid out one by one, when they come into view.
    struct Part {
        qsizetype block = 0;
        QString text;
        QList<int> lineLengths;  // of its lines, for the estimate
    };
    // A part placed at a width; its height is estimated from its lines
    // until it is laid out.
    struct Laid {
        QPointF textAt;   // where the text layout is drawn
        qreal width = 0;  // the text's width
        qreal height = 0;
        std::shared_ptr<QTextLayout> layout;  // none until laid out
        QList<LinkSpan> links;
        QRectF frame() const { return {textAt, QSizeF(width, height)}; }
    };
    // A stretch of one part's laid-out text, between two cursor places.
    struct Selection {
        qsizetype block = 0;  // the part
        int anchor = 0;
        int cursor = 0;
        bool isEmpty() const { return anchor == cursor; }
    };
    struct Arrangement {
        qreal width = -1;
        QList<Laid> parts;
        QList<QRectF> frames;   // per block; for code, its box
        QList<QRectF> headers;  // per block; code only: the label row
        qreal height = 0;
    };

    void cutIntoParts();
    bool laysOutWhole() const;
    Arrangement arrange(qreal width) const;
    void place(Arrangement& arrangement) const;
    qreal estimatedHeight(const Part& part, qreal width) const;
    void layPart(qsizetype index, Laid& laid) const;
    // Lays out the part, if it was not yet; true when the height of the
    // whole changed with it.
    bool ensureLaid(qsizetype index) const;
    qreal headerHeight() const;
    QSizeF copyLabelSize() const;
    void makeCopyButtons(Animator& animator);
    void placeCopyButtons();
    const Arrangement& current() const;
    void paintCode(QPainter& painter, qsizetype block) const;
    void drawText(QPainter& painter, qsizetype index, const Laid& laid) const;
    // The part under `point` (the nearest one) and the cursor place in it.
    std::optional<std::pair<qsizetype, int>> cursorAt(const QPointF& point) const;

    Actions m_actions;
    Animator& m_animator;
    QString m_text;
    QList<Block> m_blocks;
    QList<Part> m_parts;
    QList<PressableButton*> m_copyButtons;
    mutable Arrangement m_arrangement;
    mutable QList<std::pair<int, int>> m_heights;  // width → height, a few remembered
    std::optional<QUrl> m_pressedLink;
    std::optional<Selection> m_selection;
    bool m_selecting = false;
};

}  // namespace kelto
