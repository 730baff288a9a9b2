/*
 * Couples a multi-line text editor with a send button on a hand-painted tile and tells its owner
 * about edits, sending, escaping and focus through signals. A text change runs through refresh(),
 * which recomputes whether sending is possible, asks for a new height if the line count calls for
 * one, and places the children. Child geometry is computed by hand in place(), so both a resize
 * and a refresh lead there. Keys and focus changes of the editor are seen through an event filter,
 * and the focus flag it keeps decides how the tile is painted. The box never clears or sends text
 * itself; whoever receives submitted() does that.
 */
#include "ui/sessions/SessionReplyBox.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileBackground.h"
#include "ui/sessions/AgentMark.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle sessionReplyFieldStyle(12);

}  // namespace

// Both children exist before the body runs, because the textChanged handler connected here reaches
// the send button through refresh().
SessionReplyBox::SessionReplyBox(Animator& animator, ArchiveAgent agent, QWidget* parent)
    : QWidget(parent), m_agent(agent), m_field(new QPlainTextEdit(this)), m_send(new PressableButton(animator, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_field->setTabChangesFocus(true);
    m_field->setFont(sessionReplyFieldStyle.font(*m_field));
    // Without a document margin, the line count times the line spacing is the full height of the
    // text, which is what fieldHeight() relies on.
    m_field->document()->setDocumentMargin(0);
    m_field->setPlaceholderText(L("Im Projekt weiterschreiben …"));
    // The viewport and the Base colour both stay see-through, so the tile from paintEvent() shows
    // behind the text.
    m_field->viewport()->setAutoFillBackground(false);
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Ink::primary(0.92));
    palette.setColor(QPalette::PlaceholderText, Ink::primary(0.32));
    palette.setColor(QPalette::Highlight, Ink::white(0.3));
    palette.setColor(QPalette::HighlightedText, Ink::primary(1));
    m_field->setPalette(palette);
    m_field->installEventFilter(this);
    // refresh() runs for programmatic changes too, since they alter the height and the send state
    // just as typing does; only the signal is held back by m_settingText.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        refresh();
        if (!m_settingText)
            Q_EMIT textEdited(text());
    });

    m_send->setHelp(L("Antwort senden"));
    m_send->setShape(TileShape::capsule());
    const qreal side = SymbolStyle(kSendPoints).side();
    m_send->setLabelSize(QSizeF(side, side));
    // The symbol's opacity is read from the button's enabled state at paint time, 1 or 0.3, so
    // refresh() repaints the button after setting that state.
    m_send->setLabel([this](QPainter& painter, const QRectF& frame) {
        SymbolStyle(kSendPoints)
            .draw(painter, frame, QStringLiteral("arrow.up.circle.fill"), Ink::primary(m_send->isEnabled() ? 1 : 0.3));
    });
    connect(m_send, &QAbstractButton::clicked, this, &SessionReplyBox::submitted);
    refresh();
}

SessionReplyBox::~SessionReplyBox() = default;

QString SessionReplyBox::text() const { return m_field->toPlainText(); }

// Setting the text already shown does nothing. This matters when an owner echoes edits back:
// setPlainText() resets the undo history and the cursor, which would disturb someone in the middle
// of typing.
void SessionReplyBox::setText(const QString& text) {
    if (text == this->text())
        return;
    // textChanged fires inside setPlainText(), so the flag has to be up before that call and down
    // only after it.
    m_settingText = true;
    m_field->setPlainText(text);
    m_field->moveCursor(QTextCursor::End);
    m_settingText = false;
}

void SessionReplyBox::setBusy(bool busy) {
    m_busy = busy;
    m_field->setEnabled(!busy);
    refresh();
}

bool SessionReplyBox::canSend() const { return !m_busy && !text().trimmed().isEmpty(); }

void SessionReplyBox::refresh() {
    m_send->setEnabled(canSend());
    m_send->update();
    // Only a changed height is worth a layout request. place() still runs each time, because the
    // line count can change while the box keeps its height.
    if (height() != sizeHint().height())
        updateGeometry();
    place();
}

// The layout of a QPlainTextEdit document gives its height in lines, wrapped ones included, not in
// pixels. Five lines at a spacing of 15 are clamped to 3 and give 45; an empty text still counts
// as one line.
int SessionReplyBox::fieldHeight() const {
    const int lineHeight = QFontMetrics(m_field->font()).lineSpacing();
    const int lines = std::clamp(int(std::ceil(m_field->document()->documentLayout()->documentSize().height())), 1,
                                 kMaximumLines);
    return lines * lineHeight;
}

// With a line spacing of 15, three lines ask for 45 + 2 * 4 = 53. Two lines give 30, which
// kMinimumHeight lifts to 32, so the box stays at 40 as long as the send symbol is no taller than
// that.
QSize SessionReplyBox::sizeHint() const {
    const int content = int(std::max<qreal>(fieldHeight(), SymbolStyle(kSendPoints).side()));
    return {280, int(std::max<qreal>(kMinimumHeight, content) + 2 * kVerticalPadding)};
}

void SessionReplyBox::resizeEvent(QResizeEvent*) { place(); }

// The mark's space is kept free on the left and the button's on the right; the field takes what
// lies between, at least 0 wide, and is centred vertically.
void SessionReplyBox::place() {
    const qreal side = AgentMark::side();
    const qreal send = SymbolStyle(kSendPoints).side();
    const qreal left = kHorizontalPadding + side + kSpacing;
    const qreal right = width() - kHorizontalPadding - send - kSpacing;
    const int field = fieldHeight();
    m_field->setGeometry(QRectF(left, (height() - field) / 2.0, std::max<qreal>(right - left, 0), field).toRect());
    m_send->setGeometry(QRectF(width() - kHorizontalPadding - send, (height() - send) / 2, send, send).toRect());
}

void SessionReplyBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(0, kVerticalPadding, 0, -kVerticalPadding);
    TileBackground::paint(painter, tile, TileShape::rounded(kRadius), m_focused, false);
    const qreal side = AgentMark::side();
    AgentMark::paint(painter, QRectF(kHorizontalPadding, (height() - side) / 2, side, side), m_agent);
}

void SessionReplyBox::mousePressEvent(QMouseEvent*) {
    if (m_field->isEnabled())
        m_field->setFocus(Qt::MouseFocusReason);
}

void SessionReplyBox::setFocused(bool focused) {
    if (focused == m_focused)
        return;
    m_focused = focused;
    update();
    Q_EMIT focusedChanged(focused);
}

// Returning false lets the editor handle the event as well, so focus changes are only observed
// here. A key is withheld from the editor only when fieldKey() returns true.
bool SessionReplyBox::eventFilter(QObject* watched, QEvent* event) {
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
        return fieldKey(static_cast<QKeyEvent&>(*event));
    default:
        break;
    }
    return false;
}

// Return sends (also with Ctrl), Shift+Return breaks the line, Escape lets
// go; everything else is the editor's own.
bool SessionReplyBox::fieldKey(QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Shift is the one modifier that matters, so Shift+Return falls through to the editor. The
    // signal goes out without asking canSend(), so the receiver has to check whether there is
    // anything to send.
    if (enter && !event.modifiers().testFlag(Qt::ShiftModifier)) {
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
