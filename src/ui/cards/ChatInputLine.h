#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace kelto {

class Animator;
class PressableButton;

// The chat's input line: the provider's icon, a one-line text field and a
// send button on a capsule tile that lights while the field has focus.
// Return submits, Escape asks to let go of the keyboard, a click anywhere on
// the capsule puts the focus in the field. The field is a real line editor,
// so input methods, selection, undo and the clipboard work as everywhere
// else. While busy the field and the button are disabled.
class ChatInputLine : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = 8;
    static constexpr qreal kHorizontalPadding = 11;
    static constexpr qreal kVerticalPadding = 4;
    static constexpr qreal kMinimumHeight = 32;
    static constexpr qreal kIconSide = 18;
    static constexpr qreal kSendPoints = 18;

    explicit ChatInputLine(Animator& animator, QWidget* parent = nullptr);
    ~ChatInputLine() override;

    QString text() const;
    void clear();
    void setPrompt(const QString& prompt);
    // None hides the icon.
    void setIcon(const std::optional<QImage>& icon);
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // Not busy and more than blanks typed.
    bool canSend() const;
    bool isFocused() const { return m_focused; }

    QLineEdit* field() const { return m_field; }
    PressableButton* sendButton() const { return m_send; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // Return in the field.
    void submitted();
    // The send button or Ctrl+Return.
    void sendPressed();
    void escaped();
    void focusedChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    bool fieldKey(const QKeyEvent& event);
    void setFocused(bool focused);
    void refresh();

    QLineEdit* m_field = nullptr;
    PressableButton* m_send = nullptr;
    std::optional<QImage> m_icon;
    bool m_busy = false;
    bool m_focused = false;
};

}  // namespace kelto
