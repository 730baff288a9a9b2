/*
 * Paints a capsule and lays a line edit, a send button and an optional icon on it, then turns the
 * field's events into the widget's own signals. Text changes and the busy state meet in refresh(),
 * which enables the send button by canSend(). Focus changes and key presses reach eventFilter()
 * before the line edit; focus ends in setFocused(), keys in fieldKey(). The class sends nothing
 * itself: it only emits signals, and the text stays until clear() is called.
 */
#include "ui/cards/ChatInputLine.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileBackground.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr TextStyle chatInputFieldStyle(12);

}  // namespace

ChatInputLine::ChatInputLine(Animator& animator, QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_send(new PressableButton(animator, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    m_field->setFrame(false);
    m_field->setFont(chatInputFieldStyle.font(*m_field));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Ink::primary(0.92));
    palette.setColor(QPalette::PlaceholderText, Ink::primary(0.32));
    palette.setColor(QPalette::Highlight, Ink::white(0.3));
    palette.setColor(QPalette::HighlightedText, Ink::primary(1));
    m_field->setPalette(palette);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &ChatInputLine::refresh);

    m_send->setObjectName(QStringLiteral("send"));
    m_send->setHelp(L("Nachricht senden"));
    m_send->setShape(TileShape::capsule());
    const qreal side = SymbolStyle(kSendPoints).side();
    m_send->setLabelSize(QSizeF(side, side));
    m_send->setLabel([this](QPainter& painter, const QRectF& frame) {
        SymbolStyle(kSendPoints)
            .draw(painter, frame, QStringLiteral("arrow.up.circle.fill"), Ink::primary(m_send->isEnabled() ? 1 : 0.3));
    });
    // A disabled button emits no clicks, so the state set by refresh() also guards this path.
    connect(m_send, &QAbstractButton::clicked, this, &ChatInputLine::sendPressed);
    refresh();
}

ChatInputLine::~ChatInputLine() = default;

QString ChatInputLine::text() const { return m_field->text(); }

void ChatInputLine::clear() { m_field->clear(); }

void ChatInputLine::setPrompt(const QString& prompt) { m_field->setPlaceholderText(prompt); }

void ChatInputLine::setIcon(const std::optional<QImage>& icon) {
    m_icon = icon;
    // The icon shifts the field's left edge: 11 without one, 11 + 18 + 8 = 37 with one.
    place();
    update();
}

void ChatInputLine::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    // Qt takes the focus from a field it disables, so setFocused(false) follows through the event
    // filter; ending busy does not bring the focus back.
    m_field->setEnabled(!busy);
    refresh();
}

bool ChatInputLine::canSend() const { return !m_busy && !text().trimmed().isEmpty(); }

void ChatInputLine::refresh() {
    m_send->setEnabled(canSend());
    m_send->update();
}

QSize ChatInputLine::sizeHint() const {
    const qreal content = std::max<qreal>(m_field->sizeHint().height(), SymbolStyle(kSendPoints).side());
    // With content no taller than 32 this gives 32 + 2 * 4 = 40. The padding is the strip
    // paintEvent() leaves free above and below the capsule.
    return {280, int(std::max(kMinimumHeight, content) + 2 * kVerticalPadding)};
}

void ChatInputLine::resizeEvent(QResizeEvent*) { place(); }

void ChatInputLine::place() {
    const qreal send = SymbolStyle(kSendPoints).side();
    const qreal left = kHorizontalPadding + (m_icon ? kIconSide + kSpacing : 0);
    const qreal right = width() - kHorizontalPadding - send - kSpacing;
    const int field = m_field->sizeHint().height();
    // Dividing by 2.0 keeps the half pixel of an odd difference until toRect() rounds; the width
    // stops at 0 when the widget is too narrow for icon and button.
    m_field->setGeometry(QRectF(left, (height() - field) / 2.0, std::max<qreal>(right - left, 0), field).toRect());
    m_send->setGeometry(QRectF(width() - kHorizontalPadding - send, (height() - send) / 2, send, send).toRect());
}

void ChatInputLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile = QRectF(rect()).adjusted(0, kVerticalPadding, 0, -kVerticalPadding);
    TileBackground::paint(painter, tile, TileShape::capsule(), m_focused, false);
    if (m_icon)
        painter.drawImage(QRectF(kHorizontalPadding, (height() - kIconSide) / 2, kIconSide, kIconSide), *m_icon);
}

void ChatInputLine::mousePressEvent(QMouseEvent*) {
    if (m_field->isEnabled())
        m_field->setFocus(Qt::MouseFocusReason);
}

void ChatInputLine::setFocused(bool focused) {
    if (focused == m_focused)
        return;
    // Stored before the signal goes out, so a slot that asks isFocused() gets the new value.
    m_focused = focused;
    update();
    Q_EMIT focusedChanged(focused);
}

bool ChatInputLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        setFocused(true);
        break;
    case QEvent::FocusOut:
        setFocused(false);
        break;
    case QEvent::KeyPress:
        return fieldKey(static_cast<const QKeyEvent&>(*event));
    default:
        break;
    }
    // Focus events also end here, so the line edit still handles them itself.
    return false;
}

// Return submits, Ctrl+Return presses the send button, Escape lets go;
// everything else is the editor's own.
bool ChatInputLine::fieldKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Tested before the plain Return below, which would match this key as well. With nothing to
    // send the key is still swallowed.
    if (enter && event.modifiers().testFlag(Qt::ControlModifier)) {
        if (canSend())
            Q_EMIT sendPressed();
        return true;
    }
    if (enter) {
        // Goes out without asking canSend(), so a listener must expect blank text.
        Q_EMIT submitted();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        Q_EMIT escaped();
        return true;
    }
    return false;
}

}  // namespace kelto
