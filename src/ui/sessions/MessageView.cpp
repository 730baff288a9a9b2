#include "ui/sessions/MessageView.h"

#include "core/Localization.h"
#include "ui/chat/ChatMessageBody.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle messageViewUserStyle(12);
constexpr TextStyle messageViewToolStyle = TextStyle(10.5).withDesign(TextStyle::Design::Monospaced);

}  // namespace

MessageView::MessageView(Animator& animator, const ArchiveMessage& message, QWidget* parent)
    : QWidget(parent), m_message(message) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    switch (m_message.role) {
    case ArchiveMessage::Role::Assistant:
        m_body = new ChatMessageBody(animator, m_message.text, this);
        break;
    case ArchiveMessage::Role::Tool:
        setAccessibleName(L("Werkzeug: %@", m_message.text));
        break;
    case ArchiveMessage::Role::User:
        setAccessibleName(m_message.text);
        break;
    }
}

MessageView::~MessageView() = default;

QColor MessageView::toolColor() { return QColor::fromRgbF(0.40f, 0.75f, 0.45f); }

const MessageView::Bubble& MessageView::bubble(qreal width) const {
    if (m_bubble.width == width && m_bubble.layout)
        return m_bubble;
    const qreal textWidth = std::max<qreal>(width - kUserInset - 2 * kBubbleHorizontalPadding, 1);
    auto layout = std::make_shared<QTextLayout>(m_message.text, messageViewUserStyle.font(*this));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal height = 0;
    qreal widest = 0;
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
    return int(std::ceil(bubble(width).text.height() + 2 * kBubbleVerticalPadding));
}

QSize MessageView::sizeHint() const { return {300, heightForWidth(300)}; }

void MessageView::resizeEvent(QResizeEvent*) {
    if (m_body)
        m_body->setGeometry(rect());
}

void MessageView::paintEvent(QPaintEvent*) {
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
    bubble(width()).layout->draw(&painter,
                                 frame.topLeft() + QPointF(kBubbleHorizontalPadding, kBubbleVerticalPadding));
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
