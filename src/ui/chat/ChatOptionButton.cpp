/*
 * Paints a title on a capsule and sizes the button with the same text style. The constructor hands
 * paintOption() to the base button as its label; sizeHint() and paintOption() both pick the style
 * from the selected flag, so the measured and the drawn weight agree.
 */
#include "ui/chat/ChatOptionButton.h"

#include "ui/chat/ChatControlInk.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

TextStyle chatOptionTitle(bool selected) {
    return TextRole::caption.withWeight(selected ? QFont::DemiBold : QFont::Normal);
}

}  // namespace

ChatOptionButton::ChatOptionButton(Animator& animator, const QColor& ink, const QString& title, bool selected,
                                   QWidget* parent)
    : PressableButton(animator, parent), m_ink(ink), m_title(title), m_selected(selected) {
    setShape(TileShape::capsule());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(title);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintOption(painter, frame); });
}

// Rounded up, so that the title keeps its full measured width: a total of 61.2 becomes 62, where
// cutting it to 61 would be too narrow.
QSize ChatOptionButton::sizeHint() const {
    const qreal width = chatOptionTitle(m_selected).lineWidth(m_title, *this) + 2 * kPadding;
    return QSize(int(std::ceil(width)), int(kHeight));
}

void ChatOptionButton::paintOption(QPainter& painter, const QRectF& frame) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChatControlInk::at(m_ink, m_selected ? 0.18 : 0.06));
    painter.drawPath(TileShape::capsule().path(frame));
    chatOptionTitle(m_selected)
        .drawLine(painter, frame.adjusted(kPadding, 0, -kPadding, 0), m_title,
                  ChatControlInk::at(m_ink, m_selected ? 0.95 : 0.65));
}

}  // namespace kelto
