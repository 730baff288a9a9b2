#pragma once

#include <QMessageBox>

#include <functional>

namespace kelto {

// The question before something that cannot be undone: a title, a message,
// one destructive action and Cancel, over the window of `parent`. Only the
// action runs `confirmed`; any other answer changes nothing. The question
// goes once it is answered.
class ConfirmQuestion : public QMessageBox {
    Q_OBJECT

public:
    ConfirmQuestion(const QString& title, const QString& message, const QString& action,
                    std::function<void()> confirmed, QWidget* parent);

    // Shows the question; the caller keeps no pointer to it.
    static ConfirmQuestion* ask(const QString& title, const QString& message, const QString& action,
                                std::function<void()> confirmed, QWidget* parent);

    QAbstractButton* actionButton() const { return m_action; }

private:
    QAbstractButton* m_action;
};

}  // namespace kelto
