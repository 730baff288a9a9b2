#pragma once

#include <QPlainTextEdit>

namespace kelto {

class NotchNote;

// The quick note's editor: a plain-text editor on a transparent ground with
// no frame and no scroll bars, in the note's type. Whatever it inserts
// (typed keys, an input method's text, a paste, a drop) is cut to the room
// the note has left, and `cut()` says when something did not fit. Keys typed
// into it are its own: they never reach a shortcut of the window, and
// Escape asks to give the keyboard back.
class NoteEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NoteEditor(const NotchNote& note, QWidget* parent = nullptr);

    // The text as the note keeps it: line breaks as "\n", every other
    // character as typed.
    QString noteText() const;
    // Shows `text` (the note's, changed elsewhere) without reporting it as
    // an edit; the cursor keeps its place as far as the text allows.
    void showText(const QString& text);
    bool isShowingText() const { return m_showing; }
    bool isFocused() const { return m_focused; }

Q_SIGNALS:
    void focusedChanged(bool focused);
    void escaped();
    // An insertion was cut short or refused because the note is full.
    void cut();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The room left when the selection is typed over.
    qsizetype room() const;
    void takeFromTheUser();
    void setFocused(bool focused);

    const NotchNote& m_note;
    bool m_showing = false;
    bool m_focused = false;
    // The editor had the keyboard when its window stopped being active.
    bool m_heldWhenLeft = false;
};

}  // namespace kelto
