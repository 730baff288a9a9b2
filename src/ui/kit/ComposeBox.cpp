/*
 * Takes typed text and turns key presses and clicks into signals, leaving what is done with the
 * text to the receivers. Edits, layout changes and the busy state all lead to refresh(), which
 * updates the send button, asks the parent layout for a new height when the line count has
 * changed, and places the children again. An event filter on the field sees focus changes and keys
 * before the editor does, so the tile can light up and the Return variants can be told apart.
 */
#include "ui/kit/ComposeBox.h"

#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileBackground.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle composeBoxFieldStyle = TextRole::body;

}  // namespace

ComposeBox::ComposeBox(Animator& animator, TileShape shape, const QString& sendHelp, QWidget* parent)
    : QWidget(parent), m_shape(shape), m_field(new QPlainTextEdit(this)), m_send(new PressableButton(animator, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_field->setTabChangesFocus(true);
    m_field->setFont(composeBoxFieldStyle.font(*m_field));
    // fieldHeight() counts whole lines and nothing else, so a document margin would cut into the
    // text.
    m_field->document()->setDocumentMargin(0);
    m_field->viewport()->setAutoFillBackground(false);
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Ink::primary(0.92));
    palette.setColor(QPalette::PlaceholderText, Ink::primary(0.32));
    palette.setColor(QPalette::Highlight, Ink::white(0.3));
    palette.setColor(QPalette::HighlightedText, Ink::primary(1));
    m_field->setPalette(palette);
    m_field->installEventFilter(this);
    // The button is brought up to date before the edit is reported, so a receiver finds it
    // matching the new text.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        refresh();
        if (!m_settingText)
            Q_EMIT textEdited(text());
    });
    // Wrapping follows the field's width, so the line count can change
    // without an edit.
    connect(m_field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &ComposeBox::refresh);

    m_send->setObjectName(QStringLiteral("send"));
    m_send->setHelp(sendHelp);
    m_send->setShape(TileShape::capsule());
    const qreal side = SymbolStyle(kSendPoints).side();
    m_send->setLabelSize(QSizeF(side, side));
    m_send->setLabel([this](QPainter& painter, const QRectF& frame) {
        SymbolStyle(kSendPoints)
            .draw(painter, frame, QStringLiteral("arrow.up.circle.fill"), Ink::primary(m_send->isEnabled() ? 1 : 0.3));
    });
    connect(m_send, &QAbstractButton::clicked, this, &ComposeBox::sendPressed);
    refresh();
}

ComposeBox::~ComposeBox() = default;

QString ComposeBox::text() const { return m_field->toPlainText(); }

// Equal text returns early, which keeps the cursor and the undo history as they are. Otherwise
// setPlainText() emits textChanged before it returns, so the flag has to be set around it to hold
// back textEdited, while refresh() still runs.
void ComposeBox::setText(const QString& text) {
    if (text == this->text())
        return;
    m_settingText = true;
    m_field->setPlainText(text);
    m_field->moveCursor(QTextCursor::End);
    m_settingText = false;
}

void ComposeBox::setPrompt(const QString& prompt) { m_field->setPlaceholderText(prompt); }

void ComposeBox::setMark(Mark mark, qreal side) {
    m_mark = std::move(mark);
    m_markSide = side;
    place();
    update();
}

// An empty mark counts as no width, whatever side was set with it.
qreal ComposeBox::markSide() const { return m_mark ? m_markSide : 0; }

void ComposeBox::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_field->setEnabled(!busy);
    refresh();
}

bool ComposeBox::canSend() const { return !m_busy && !text().trimmed().isEmpty(); }

void ComposeBox::refresh() {
    m_send->setEnabled(canSend());
    m_send->update();
    // The vertical size policy is fixed, so the box changes height through its size hint. place()
    // follows in either case, because the field's own height may have changed within the same box
    // height.
    if (height() != sizeHint().height())
        updateGeometry();
    place();
}

int ComposeBox::shownLines() const {
    // The layout of a plain-text document gives its height in lines, not pixels. An empty document
    // still shows one line, and five lines show as three with the rest scrolled inside the field.
    const qreal laidLines = m_field->document()->documentLayout()->documentSize().height();
    return std::clamp(int(std::ceil(laidLines)), 1, kMaximumLines);
}

int ComposeBox::fieldHeight() const { return shownLines() * QFontMetrics(m_field->font()).lineSpacing(); }

QSize ComposeBox::sizeHint() const {
    // With a line spacing of 16 and a send symbol no taller than 32, one line gives 16 + 16 = 32
    // and a hint of 40, and two lines give 48 and a hint of 56.
    const int content = int(std::max<qreal>(fieldHeight() + 2 * kFieldInset, SymbolStyle(kSendPoints).side()));
    return {280, int(std::max<qreal>(kMinimumHeight, content) + 2 * kVerticalPadding)};
}

void ComposeBox::resizeEvent(QResizeEvent*) { place(); }

void ComposeBox::place() {
    const qreal mark = markSide();
    const qreal send = SymbolStyle(kSendPoints).side();
    // A mark of 20 puts the text at 11 + 20 + 8 = 39; without one it starts at 11 and no gap is
    // kept. The width below is held at 0 or more for a box too narrow for its parts.
    const qreal left = kHorizontalPadding + (mark > 0 ? mark + kSpacing : 0);
    const qreal right = width() - kHorizontalPadding - send - kSpacing;
    const int field = fieldHeight();
    m_field->setGeometry(QRectF(left, (height() - field) / 2.0, std::max<qreal>(right - left, 0), field).toRect());
    m_send->setGeometry(QRectF(width() - kHorizontalPadding - send, (height() - send) / 2, send, send).toRect());
}

void ComposeBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile = QRectF(rect()).adjusted(0, kVerticalPadding, 0, -kVerticalPadding);
    TileBackground::paint(painter, tile, m_shape, m_focused, false);
    const qreal mark = markSide();
    // A side above 0 implies a mark that can be called, since markSide() returns 0 for an empty
    // one.
    if (mark > 0)
        m_mark(painter, QRectF(kHorizontalPadding, (height() - mark) / 2, mark, mark));
}

void ComposeBox::mousePressEvent(QMouseEvent*) {
    if (m_field->isEnabled())
        m_field->setFocus(Qt::MouseFocusReason);
}

void ComposeBox::setFocused(bool focused) {
    if (focused == m_focused)
        return;
    m_focused = focused;
    update();
    Q_EMIT focusedChanged(focused);
}

bool ComposeBox::eventFilter(QObject* watched, QEvent* event) {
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
        // True keeps the key from the editor; the focus events above are only observed and still
        // reach it.
        return fieldKey(static_cast<const QKeyEvent&>(*event));
    default:
        break;
    }
    return false;
}

// Everything but these keys is the editor's own.
bool ComposeBox::fieldKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Shift is tested first, so Ctrl+Shift+Return is also left to the editor and does not send.
    if (enter && event.modifiers().testFlag(Qt::ShiftModifier))
        return false;
    if (enter && event.modifiers().testFlag(Qt::ControlModifier)) {
        // The key is consumed even when nothing can be sent, so it does not fall through to the
        // editor.
        if (canSend())
            Q_EMIT sendPressed();
        return true;
    }
    if (enter) {
        // Unlike Ctrl+Return this does not ask canSend(), so receivers also hear of a Return on
        // blank text.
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
