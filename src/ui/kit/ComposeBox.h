#pragma once

#include "ui/kit/TileShape.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace kelto {

class Animator;
class PressableButton;

// Where the notch takes a message: an optional leading mark, a plain-text
// field that grows from one to three lines as the text wraps or breaks, and
// a send button, on a tile that lights while the field has focus. Return
// submits, Ctrl+Return presses the send button, Shift+Return starts a new
// line, Escape asks to let go of the keyboard, and a click anywhere on the
// box puts the focus in the field. The field is a real text editor, so
// input methods, selection, undo and the clipboard work as everywhere else.
// While busy the field and the button are disabled.
class ComposeBox : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = 8;
    static constexpr qreal kHorizontalPadding = 11;
    static constexpr qreal kVerticalPadding = 4;
    static constexpr qreal kMinimumHeight = 32;
    // The least room between the text and the tile's top and bottom edges,
    // so that two and three lines stand inside the tile as one line does.
    static constexpr qreal kFieldInset = 8;
    static constexpr int kMaximumLines = 3;
    static constexpr qreal kSendPoints = 18;

    // Draws the leading mark into its square.
    using Mark = std::function<void(QPainter& painter, const QRectF& square)>;

    ComposeBox(Animator& animator, TileShape shape, const QString& sendHelp, QWidget* parent = nullptr);
    ~ComposeBox() override;

    QString text() const;
    // Replaces the text without reporting it as edited.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void setPrompt(const QString& prompt);
    // An empty mark or a side of 0 shows none.
    void setMark(Mark mark, qreal side);
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // Not busy and more than blanks and line breaks typed.
    bool canSend() const;
    bool isFocused() const { return m_focused; }
    // The lines the field shows, one to three.
    int shownLines() const;

    QPlainTextEdit* field() const { return m_field; }
    PressableButton* sendButton() const { return m_send; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void textEdited(const QString& text);
    // Return in the field.
    void submitted();
    // The send button, or Ctrl+Return while sending is possible.
    void sendPressed();
    void escaped();
    void focusedChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal markSide() const;
    int fieldHeight() const;
    void place();
    bool fieldKey(const QKeyEvent& event);
    void setFocused(bool focused);
    void refresh();

    TileShape m_shape;
    QPlainTextEdit* m_field = nullptr;
    PressableButton* m_send = nullptr;
    Mark m_mark;
    qreal m_markSide = 0;
    bool m_busy = false;
    bool m_focused = false;
    bool m_settingText = false;
};

}  // namespace kelto
