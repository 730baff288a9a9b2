#pragma once

#include "ui/kit/Spacing.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace kelto {

class NotchChrome;
class NotchReminders;
class TypingField;

// The one-line field over the reminders that adds a reminder to the default
// list: Return adds what was typed (nothing when it is only blanks),
// Escape leaves the field and gives the keyboard back. While it has the
// focus the card counts as typed into. When saving fails, "Nicht
// gespeichert" shows at its end and the text stays, until it is edited.
class ReminderAddField : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 30;
    static constexpr qreal kPadding = Spacing::xxLarge;
    static constexpr qreal kFocusedFill = 0.13;
    static constexpr qreal kRestingFill = 0.08;
    static constexpr qreal kPromptOpacity = 0.45;

    // `reminders` must outlive the field; `chrome` may be null.
    ReminderAddField(NotchReminders& reminders, NotchChrome* chrome, std::function<void()> releaseKeyboard,
                     QWidget* parent = nullptr);
    ~ReminderAddField() override;

    QLineEdit* field() const { return m_field; }
    bool hasFailed() const { return m_failed; }
    bool isAdding() const { return m_adding; }
    // The capsule's fill opacity now.
    qreal fillOpacity() const;

    // What Return does.
    void submit();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setFailed(bool failed);
    void focusGained(Qt::FocusReason reason);
    void focusLost(Qt::FocusReason reason);

    NotchReminders& m_reminders;
    QPointer<NotchChrome> m_chrome;
    QLineEdit* m_field;
    TypingField* m_typing;
    bool m_failed = false;
    // An add is on its way to the task list: a second Return waits for it.
    bool m_adding = false;
};

}  // namespace kelto
