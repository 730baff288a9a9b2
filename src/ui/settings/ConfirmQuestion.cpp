/*
 * Asks before a destructive step with a window-modal box: ask() returns at once, the callback runs
 * only on a click of the action button, and the box deletes itself when closed.
 */
#include "ui/settings/ConfirmQuestion.h"

#include <QPushButton>

namespace kelto {

ConfirmQuestion::ConfirmQuestion(const QString& title, const QString& message, const QString& action,
                                 std::function<void()> confirmed, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Cancel, parent) {
    setInformativeText(message);
    setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* button = addButton(action, QMessageBox::DestructiveRole);
    m_action = button;
    // Cancel is the default, so pressing Return does not confirm.
    setDefaultButton(QMessageBox::Cancel);
    connect(button, &QPushButton::clicked, this, [confirmed = std::move(confirmed)] {
        // Calling an empty std::function would throw.
        if (confirmed)
            confirmed();
    });
}

ConfirmQuestion* ConfirmQuestion::ask(const QString& title, const QString& message, const QString& action,
                                      std::function<void()> confirmed, QWidget* parent) {
    auto* question = new ConfirmQuestion(title, message, action, std::move(confirmed), parent);
    question->open();
    return question;
}

}  // namespace kelto
