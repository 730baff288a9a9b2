#pragma once

#include "model/providers/ProviderKind.h"
#include "model/providers/setup/ProviderSetupForm.h"
#include "ui/settings/accounts/setup/ProviderSetupContext.h"

#include <QDialog>

#include <optional>

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kelto {

class Note;
class StatusLabel;

// The sheet in which the user adds a provider of their own: name and bar
// colour, the desktop application, where the usage comes from and how it
// chats. "Prüfen" checks the entries (off the main thread, with a trial
// read of the usage and a trial request to the chat address); "Hinzufügen"
// saves a checked provider, its key into the secret service. Window-modal
// over the settings window; Escape cancels.
class ProviderSetupSheet : public QDialog {
    Q_OBJECT

public:
    ProviderSetupSheet(const ProviderSetupContext& context, QWidget* parent);

    ProviderSetupForm& form() { return *m_form; }

    void reject() override;

Q_SIGNALS:
    // Once: the saved provider, or none when the sheet was cancelled or
    // closed.
    void done(std::optional<ProviderKind> saved);

private:
    QWidget* makeHeader();
    QWidget* makeProviderSection();
    QWidget* makeUsageSection();
    QWidget* makeChatSection();
    QWidget* makeChatPicker();
    QWidget* makeButtonRow();
    QLineEdit* addField(QFormLayout* layout, ProviderSetupForm::Field field, const QString& label,
                        const QString& prompt);
    void showChoices();
    void showState();
    void chooseFile();
    void report(const std::optional<ProviderKind>& saved);

    ProviderSetupForm* m_form;
    bool m_reported = false;

    QWidget* m_content = nullptr;
    QFormLayout* m_usageRows = nullptr;
    QWidget* m_usageFileRow = nullptr;
    QLineEdit* m_usageFile = nullptr;
    QLineEdit* m_usageCommand = nullptr;
    QFormLayout* m_chatRows = nullptr;
    QList<QLineEdit*> m_chatCommandFields;
    QList<QLineEdit*> m_chatHttpFields;
    Note* m_chatNote = nullptr;
    QGroupBox* m_findingsBox = nullptr;
    QVBoxLayout* m_findingsRows = nullptr;
    QGroupBox* m_saveErrorBox = nullptr;
    StatusLabel* m_saveError = nullptr;
    QPushButton* m_checkButton = nullptr;
    QPushButton* m_addButton = nullptr;
};

}  // namespace kelto
