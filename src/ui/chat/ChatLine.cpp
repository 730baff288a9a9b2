/*
 * Shows one chat message in one of two ways. An agent's text goes to a ChatMessageBody child,
 * which is only placed and measured here; other roles are painted by the line itself, with
 * plainFrame() giving the geometry for both measuring and painting. The height depends on the
 * width, so the layout asks heightForWidth() and resizeEvent() then fits the body to the result.
 */
#include "ui/chat/ChatLine.h"

#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

ChatLine::ChatLine(Animator& animator, const NotchChatLine& line, TextStyle::Design design, QWidget* parent)
    : ChatLine(animator, line, design, {}, parent) {}

ChatLine::ChatLine(Animator& animator, const NotchChatLine& line, TextStyle::Design design,
                   ChatMessageBody::Actions actions, QWidget* parent)
    : QWidget(parent), m_line(line), m_design(design) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth() and would keep to the hint's
    // height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (line.role == NotchChatLine::Role::Agent) {
        m_body = new ChatMessageBody(animator, line.text, std::move(actions), this);
    } else {
        // Painted text is invisible to assistive tools, so the line carries it as its name.
        setAccessibleName(line.text);
    }
}

TextStyle ChatLine::plainStyle() const { return TextRole::body.withDesign(m_design); }

// The text wraps within what the line leaves it; a user's bubble hugs its
// text and stands on the right.
QRectF ChatLine::plainFrame(qreal width) const {
    if (m_line.role != NotchChatLine::Role::User)
        return {0, 0, std::max<qreal>(width - kReplyInset, 1),
                plainStyle().wrappedSize(m_line.text, std::max<qreal>(width - kReplyInset, 1), *this).height()};
    // The bubble is as wide as its text plus the padding on both sides, and its left edge is the
    // line's width less the bubble's. The lower bound of 1 keeps the wrapping width positive in a
    // very narrow line.
    const qreal room = std::max<qreal>(width - kUserInset - 2 * kBubbleHorizontalPadding, 1);
    const QSizeF text = plainStyle().wrappedSize(m_line.text, room, *this);
    const QSizeF bubble(std::min(text.width(), room) + 2 * kBubbleHorizontalPadding,
                        text.height() + 2 * kBubbleVerticalPadding);
    return {width - bubble.width(), 0, bubble.width(), bubble.height()};
}

QRectF ChatLine::plainFrame() const { return plainFrame(width()); }

int ChatLine::heightForWidth(int width) const {
    // Measures with the same inset that resizeEvent() takes off; were they to differ, the text
    // would wrap otherwise than its height was worked out for.
    if (m_body)
        return m_body->heightForWidth(std::max(int(width - kReplyInset), 1));
    return int(std::ceil(plainFrame(width).height()));
}

QSize ChatLine::sizeHint() const {
    if (m_body) {
        const QSize body = m_body->sizeHint();
        return {body.width() + int(kReplyInset), body.height()};
    }
    const qreal inset = m_line.role == NotchChatLine::Role::User ? kUserInset + 2 * kBubbleHorizontalPadding
                                                                  : kReplyInset;
    // A width of 1e6 in effect switches wrapping off and yields the text's natural width. The
    // inset added here is what plainFrame() takes off again, and rounding up keeps the last word
    // from wrapping for want of a fraction.
    const int width = int(std::ceil(plainStyle().wrappedSize(m_line.text, 1e6, *this).width() + inset));
    return {width, heightForWidth(width)};
}

// A reply laid out as it comes into view may find its height other than
// estimated; the line passes that on to the list it stands in.
bool ChatLine::event(QEvent* event) {
    // Qt sends this event to a parent when a child's geometry hint changes.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void ChatLine::resizeEvent(QResizeEvent*) {
    if (m_body)
        m_body->setGeometry(0, 0, std::max(int(width() - kReplyInset), 1), height());
}

void ChatLine::paintEvent(QPaintEvent*) {
    if (m_body)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = plainFrame();
    // An error is plain text on the left, without a bubble; what remains below is the user's
    // message.
    if (m_line.role == NotchChatLine::Role::Error) {
        plainStyle().drawWrapped(painter, frame, m_line.text, Ink::primary(kErrorOpacity),
                                 Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::primary(kBubbleOpacity));
    painter.drawRoundedRect(frame, kBubbleRadius, kBubbleRadius);
    plainStyle().drawWrapped(painter,
                             frame.adjusted(kBubbleHorizontalPadding, kBubbleVerticalPadding, -kBubbleHorizontalPadding,
                                            -kBubbleVerticalPadding),
                             m_line.text, Ink::primary(ChatMessageBody::kInkOpacity), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace kelto
