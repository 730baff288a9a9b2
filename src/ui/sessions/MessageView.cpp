/*
 * Shows one transcript message, with the role deciding who draws it: a child widget for the
 * agent's prose, this view itself for the other two. The person's text goes through bubble(),
 * whose cached layout serves measuring, painting and hit testing alike, so all three agree on the
 * line breaks. A drag moves m_cursor away from m_anchor, and the text between them is what
 * painting highlights and copying hands on.
 */
#include "ui/sessions/MessageView.h"

#include "core/Localization.h"
#include "ui/chat/ChatMessageBody.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle messageViewUserStyle = TextRole::body;
constexpr TextStyle messageViewToolStyle = TextRole::caption.withDesign(TextStyle::Design::Monospaced);

}  // namespace

MessageView::MessageView(Animator& animator, const ArchiveMessage& message, TextHandoff handoff, QWidget* parent)
    : QWidget(parent), m_message(message), m_handoff(std::move(handoff)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    switch (m_message.role) {
    case ArchiveMessage::Role::Assistant:
        // Takes m_handoff, since the parameter has already been moved from.
        m_body = new ChatMessageBody(animator, m_message.text, m_handoff, this);
        break;
    case ArchiveMessage::Role::Tool:
        setAccessibleName(L("Werkzeug: %@", m_message.text));
        break;
    case ArchiveMessage::Role::User:
        setAccessibleName(m_message.text);
        setCursor(Qt::IBeamCursor);
        // Without focus from the click, Ctrl+C would not reach keyPressEvent().
        setFocusPolicy(Qt::ClickFocus);
        break;
    }
}

MessageView::~MessageView() = default;

QColor MessageView::toolColor() { return Ink::tool(); }

// Returns a reference into the single cache entry: a call with another width overwrites it. The
// width alone can serve as the key because the message's text is set once, in the constructor.
const MessageView::Bubble& MessageView::bubble(qreal width) const {
    if (m_bubble.width == width && m_bubble.layout)
        return m_bubble;
    // At least 1, so a view narrower than the inset and padding still gets a positive line width.
    const qreal textWidth = std::max<qreal>(width - kUserInset - 2 * kBubbleHorizontalPadding, 1);
    // The text layout breaks lines at line separators only; a line feed
    // becomes one, and the length stays, so selections map onto the text.
    QString text = m_message.text;
    text.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(text, messageViewUserStyle.font(*this));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal height = 0;
    qreal widest = 0;
    // Stops when the text runs out or at the line limit; text beyond the limit gets no line and is
    // neither measured nor drawn.
    for (int count = 0; count < kUserMaximumLines; ++count) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(textWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout->endLayout();
    // Keeps the widest line's natural width, not the width on offer, so that a short text gets a
    // narrow bubble.
    m_bubble = {width, std::move(layout), QSizeF(std::ceil(widest), std::ceil(height))};
    return m_bubble;
}

int MessageView::bubbleLines() const {
    return m_message.role == ArchiveMessage::Role::User ? bubble(width()).layout->lineCount() : 0;
}

QRectF MessageView::bubbleFrame() const {
    if (m_message.role != ArchiveMessage::Role::User)
        return {};
    const QSizeF text = bubble(width()).text;
    const qreal bubbleWidth = text.width() + 2 * kBubbleHorizontalPadding;
    // Right-aligned: in a view 400 wide, a bubble 120 wide starts at x 280.
    return {width() - bubbleWidth, 0, bubbleWidth, text.height() + 2 * kBubbleVerticalPadding};
}

int MessageView::heightForWidth(int width) const {
    switch (m_message.role) {
    case ArchiveMessage::Role::Assistant:
        return m_body->heightForWidth(width);
    case ArchiveMessage::Role::Tool:
        return int(std::ceil(std::max(kToolDot, messageViewToolStyle.lineHeight(*this))));
    case ArchiveMessage::Role::User:
        break;
    }
    // Asking for a width other than the current one replaces the cached layout, and the next paint
    // lays the text out again.
    return int(std::ceil(bubble(width).text.height() + 2 * kBubbleVerticalPadding));
}

QSize MessageView::sizeHint() const { return {300, heightForWidth(300)}; }

// The agent's prose may find its height other than estimated once it is laid
// out in view; the row passes that on to its list.
bool MessageView::event(QEvent* event) {
    // The view has no layout of its own, so a size change in the body arrives here as a
    // LayoutRequest and must be passed on by hand.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void MessageView::resizeEvent(QResizeEvent*) {
    if (m_body)
        m_body->setGeometry(rect());
}

void MessageView::paintEvent(QPaintEvent*) {
    // The body is a child widget and paints itself.
    if (m_message.role == ArchiveMessage::Role::Assistant)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_message.role == ArchiveMessage::Role::Tool) {
        paintTool(painter);
        return;
    }
    const QRectF frame = bubbleFrame();
    QPainterPath plate;
    plate.addRoundedRect(frame, kBubbleRadius, kBubbleRadius);
    painter.fillPath(plate, Ink::white(kBubbleOpacity));
    painter.setPen(Ink::primary(0.92));
    QList<QTextLayout::FormatRange> selections;
    if (m_anchor != m_cursor) {
        QTextLayout::FormatRange range;
        // A drag may run backwards: anchor 9 and cursor 4 give start 4 and length 5.
        range.start = std::min(m_anchor, m_cursor);
        range.length = std::abs(m_cursor - m_anchor);
        range.format.setBackground(Ink::white(0.3));
        selections << range;
    }
    bubble(width()).layout->draw(&painter, frame.topLeft() + QPointF(kBubbleHorizontalPadding, kBubbleVerticalPadding),
                                 selections);
}

void MessageView::paintTool(QPainter& painter) const {
    const qreal middle = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(toolColor());
    painter.drawEllipse(QRectF(0, middle - kToolDot / 2, kToolDot, kToolDot));
    const qreal left = kToolDot + kToolSpacing;
    const QRectF line(left, 0, std::max<qreal>(width() - left, 0), height());
    messageViewToolStyle.drawLine(painter, line, m_message.text, Ink::primary(0.5), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto

namespace kelto {

QString MessageView::selectedText() const {
    // With anchor and cursor equal the length is 0, and the empty result tells the key and menu
    // handlers that there is nothing to copy.
    return m_message.text.mid(std::min(m_anchor, m_cursor), std::abs(m_cursor - m_anchor));
}

// Maps a point in the view to a text position. Above the text it is 0; otherwise the first line
// whose bottom lies below the point decides, and xToCursor() finds the place within that line.
int MessageView::cursorAt(const QPointF& point) const {
    const Bubble& laid = bubble(width());
    const QPointF inside = point - bubbleFrame().topLeft() - QPointF(kBubbleHorizontalPadding, kBubbleVerticalPadding);
    const int count = laid.layout->lineCount();
    if (count == 0)
        return 0;
    if (inside.y() < 0)
        return 0;
    for (int index = 0; index < count; ++index) {
        const QTextLine line = laid.layout->lineAt(index);
        if (inside.y() < line.rect().bottom())
            return line.xToCursor(inside.x());
    }
    const QTextLine last = laid.layout->lineAt(count - 1);
    // The end of the last line shown, not of the whole text, so a drag cannot select what the line
    // limit cut off.
    return last.textStart() + last.textLength();
}

void MessageView::mousePressEvent(QMouseEvent* event) {
    // Other buttons leave the selection alone, so a right click can still open the menu for it.
    if (m_message.role != ArchiveMessage::Role::User || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press drops the old selection and starts an empty one at this place.
    m_anchor = m_cursor = cursorAt(event->position());
    update();
}

void MessageView::mouseMoveEvent(QMouseEvent* event) {
    // Asks buttons(), since button() names no button in a move event.
    if (m_message.role != ArchiveMessage::Role::User || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    m_cursor = cursorAt(event->position());
    update();
}

void MessageView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && !selectedText().isEmpty()) {
        copySelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MessageView::contextMenuEvent(QContextMenuEvent* event) {
    if (selectedText().isEmpty() || !m_handoff.copy) {
        // An ignored event goes on to the parent, which may have a menu of its own.
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu.addAction(L("Kopieren"), this, [this] { copySelection(); });
    menu.exec(event->globalPos());
}

void MessageView::copySelection() const {
    // The Ctrl+C path does not look at the handler first, so an unset one is caught here.
    if (m_handoff.copy)
        m_handoff.copy(selectedText());
}

}  // namespace kelto
