#pragma once

#include <QFrame>

#include <functional>
#include <optional>

class QLineEdit;

namespace kelto {

class Animator;
class PressableButton;

// The small form in which an exact timer length is typed: a title, a field
// that takes whole minutes ("97") or hours and minutes ("1:37"), a hint, a
// red line naming the allowed span while the text is not a length of 1
// minute to 12 hours, and the buttons "Abbrechen" and "Übernehmen". Return
// confirms a valid text and does nothing with another; Escape cancels. It
// stores nothing: a confirmed length goes to `apply`, once per confirmation;
// Escape, or the form hidden before it was confirmed (a click outside its
// popup), calls `cancel`. After either it calls nothing more.
class TimerDurationEditor : public QFrame {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 290;

    TimerDurationEditor(Animator& animator, const QString& text, bool running, std::function<void(int minutes)> apply,
                        std::function<void()> cancel, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    PressableButton* confirmButton() const { return m_confirm; }
    PressableButton* cancelButton() const { return m_cancelButton; }
    // The minutes the field's text stands for, if it is a valid length.
    std::optional<int> parsed() const;
    // The hint under the field: it says a run's remaining time is set anew
    // while the timer runs.
    QString hint() const;
    bool showsError() const { return !parsed(); }

    // Confirms the typed length: `apply` with it when valid, else nothing.
    void confirm();
    // Cancels, as Escape does.
    void dismiss();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void place();
    PressableButton* addButton(Animator& animator, const QString& text, bool prominent);
    qreal formHeight(bool withError) const;

    const bool m_running;
    bool m_done = false;  // applied or cancelled: nothing more is called
    std::function<void(int)> m_apply;
    std::function<void()> m_cancel;
    QLineEdit* m_field;
    PressableButton* m_cancelButton = nullptr;
    PressableButton* m_confirm = nullptr;
};

}  // namespace kelto
