#pragma once

#include "model/archives/ArchiveAgent.h"

#include <QWidget>

class QPlainTextEdit;

namespace kelto {

class Animator;
class PressableButton;

// The transcript's reply box: the agent's mark, a plain-text field that
// grows from one to three lines, and a send button, on a rounded tile that
// lights while the field has focus. Return (or Ctrl+Return) submits,
// Shift+Return starts a new line, Escape asks to let go of the keyboard. A
// click anywhere on the box puts the focus in the field. The field is a
// real text editor, so input methods, selection, undo and the clipboard
// work as everywhere else.
class SessionReplyBox : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = 8;
    static constexpr qreal kHorizontalPadding = 11;
    static constexpr qreal kVerticalPadding = 4;
    static constexpr qreal kMinimumHeight = 32;
    static constexpr qreal kRadius = 14;
    static constexpr int kMaximumLines = 3;
    static constexpr qreal kSendPoints = 18;

    SessionReplyBox(Animator& animator, ArchiveAgent agent, QWidget* parent = nullptr);
    ~SessionReplyBox() override;

    QString text() const;
    // Replaces the text without reporting it as edited.
    void setText(const QString& text);
    // While busy the field and the send button are disabled.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // Whether the send button may be pressed: not busy and a text with
    // more than whitespace.
    bool canSend() const;
    bool isFocused() const { return m_focused; }

    QPlainTextEdit* field() const { return m_field; }
    PressableButton* sendButton() const { return m_send; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void textEdited(const QString& text);
    void submitted();
    void escaped();
    void focusedChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int fieldHeight() const;
    void place();
    bool fieldKey(QKeyEvent& event);
    void setFocused(bool focused);
    void refresh();

    ArchiveAgent m_agent;
    QPlainTextEdit* m_field = nullptr;
    PressableButton* m_send = nullptr;
    bool m_busy = false;
    bool m_focused = false;
    bool m_settingText = false;
};

}  // namespace kelto
