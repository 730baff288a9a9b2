/*
 * Paints a text in a rounded bubble and tells its owner how much height that needs. Measuring and
 * painting must use the same padding and text style, or the text no longer fits its bubble.
 */
#include "ui/shelf/ShelfNotice.h"

#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"

#include <QPainter>

namespace kelto {

namespace {
constexpr qreal noticePadding = Spacing::large;
constexpr qreal noticeRadius = Radius::medium;
constexpr TextStyle noticeNoticeStyle = TextRole::caption;
}  // namespace

ShelfNotice::ShelfNotice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShelfNotice::setText(const QString& text) {
    m_text = text;
    setAccessibleName(text);
    update();
}

qreal ShelfNotice::bubbleHeight(qreal width) const {
    // Two paddings lie on each side, one outside the bubble and one inside. Were the padding 10, a
    // width of 300 would leave 280 for the bubble and 260 for the text, as in painting.
    return noticeNoticeStyle.wrappedSize(m_text, width - 4 * noticePadding, *this).height() + 4 * noticePadding;
}

void ShelfNotice::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bubble = QRectF(rect()).adjusted(noticePadding, noticePadding, -noticePadding, -noticePadding);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::glass(0.92));
    painter.drawRoundedRect(bubble, noticeRadius, noticeRadius);
    noticeNoticeStyle.drawWrapped(painter, bubble.adjusted(noticePadding, noticePadding, -noticePadding, -noticePadding), m_text, Ink::primary(1));
}

}  // namespace kelto
