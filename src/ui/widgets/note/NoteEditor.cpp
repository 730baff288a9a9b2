#include "ui/widgets/note/NoteEditor.h"

#include "model/widgetdata/NotchNote.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

#include <algorithm>

namespace kelto {

namespace {

constexpr TextStyle noteTextStyle = TextRole::title3;
// The room between the editor's edge and its text on the left and right,
// where the placeholder stands too.
constexpr int noteTextInset = Spacing::smallPlus;
constexpr qreal noteTextOpacity = 0.92;
constexpr qreal notePlaceholderOpacity = 0.4;
constexpr qreal noteSelectionOpacity = 0.3;

bool insertsALineBreak(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// What a key press types into the editor, if anything.
QString typedBy(const QKeyEvent& key) {
    if (insertsALineBreak(key))
        return QStringLiteral("\n");
    const QString text = key.text();
    if (text.isEmpty() || !text.front().isPrint())
        return {};
    return text;
}

// A key the editor keeps from the window's shortcuts: anything typed
// without Ctrl, Alt or Meta held, Escape included.
bool isTyping(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

NoteEditor::NoteEditor(const NotchNote& note, QWidget* parent) : QPlainTextEdit(parent), m_note(note) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A long word or address breaks too: nothing may run off to the side,
    // where no scroll bar would show it.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    setFont(noteTextStyle.font(*this));
    document()->setDocumentMargin(0);
    setViewportMargins(noteTextInset, 0, noteTextInset, 0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, Ink::primary(noteTextOpacity));
    palette.setColor(QPalette::PlaceholderText, Ink::white(notePlaceholderOpacity));
    palette.setColor(QPalette::Highlight, Ink::white(noteSelectionOpacity));
    palette.setColor(QPalette::HighlightedText, Ink::primary(1));
    setPalette(palette);
    showText(note.text());
}

QString NoteEditor::noteText() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void NoteEditor::showText(const QString& text) {
    if (text == noteText())
        return;
    const int position = textCursor().position();
    m_showing = true;
    setPlainText(text);
    m_showing = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

qsizetype NoteEditor::room() const {
    const QTextCursor cursor = textCursor();
    return m_note.room(cursor.selectionEnd() - cursor.selectionStart());
}

bool NoteEditor::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isTyping(static_cast<const QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void NoteEditor::keyPressEvent(QKeyEvent* event) {
    takeFromTheUser();
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT escaped();
        return;
    }
    const QString typed = typedBy(*event);
    if (!typed.isEmpty() && typed.size() > room()) {
        event->accept();
        Q_EMIT cut();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NoteEditor::inputMethodEvent(QInputMethodEvent* event) {
    takeFromTheUser();
    const QString commit = event->commitString();
    const QString fitting = NotchNote::fittingPart(commit, room());
    if (fitting.size() < commit.size()) {
        event->setCommitString(fitting, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(event);
        Q_EMIT cut();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// The editor's own paste and drop insert the whole text; this inserts what
// fits.
void NoteEditor::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    const QString fitting = NotchNote::fittingPart(text, room());
    if (!fitting.isEmpty()) {
        QTextCursor cursor = textCursor();
        cursor.insertText(fitting);
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    if (fitting.size() < text.size())
        Q_EMIT cut();
}

// A window hands its first control the focus as it becomes active. The note
// takes the keyboard only when the user gives it (a click, Tab, a key typed
// into the card) or held it when the window was left; otherwise opening the
// card would start typing into the note.
void NoteEditor::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    const bool handedByTheWindow = event->reason() == Qt::ActiveWindowFocusReason && !m_heldWhenLeft;
    m_heldWhenLeft = false;
    if (handedByTheWindow) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && !m_focused)
                    clearFocus();
            },
            Qt::QueuedConnection);
        return;
    }
    setFocused(true);
}

void NoteEditor::mousePressEvent(QMouseEvent* event) {
    takeFromTheUser();
    QPlainTextEdit::mousePressEvent(event);
}

// The focus the window handed over, kept because the user clicked or typed
// before it was let go.
void NoteEditor::takeFromTheUser() {
    if (hasFocus())
        setFocused(true);
}

// A context menu of the editor's own takes the focus only for a moment.
void NoteEditor::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    m_heldWhenLeft = m_focused && event->reason() == Qt::ActiveWindowFocusReason;
    setFocused(false);
}

void NoteEditor::setFocused(bool focused) {
    if (focused == m_focused)
        return;
    m_focused = focused;
    Q_EMIT focusedChanged(focused);
}

}  // namespace kelto
