#pragma once

#include "ui/settings/language/LanguageSettingsContext.h"

#include <QWidget>

class QComboBox;
class QFormLayout;
class QPushButton;

namespace kelto {

class SettingsBinder;
class StatusLabel;

// The settings page on the interface language: the choice is stored at once
// and used from the next start; a restart button starts the program again
// so the choice takes effect everywhere.
class LanguageSettingsPage : public QWidget {
    Q_OBJECT

public:
    // `runningLanguage` is the code of the language the texts are shown in
    // now.
    LanguageSettingsPage(const LanguageSettingsContext& context, SettingsBinder& binder, const QString& runningLanguage,
                     QWidget* parent = nullptr);

    // Starts the program again in the chosen language and ends this one;
    // when the new one cannot be started, says so and runs on.
    void restart();

protected:
    // A wheel turn over the choice scrolls the page unless the choice has the
    // keyboard focus, so scrolling past it does not change the language.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeChoice(SettingsBinder& binder, QWidget* parent);
    QWidget* makeRestartRow(QWidget* parent);
    void choose(const QString& code);
    QString chosenCode() const;
    void showState();

    LanguageSettingsContext m_context;
    QString m_runningLanguage;
    bool m_restarting = false;
    bool m_restartFailed = false;

    QFormLayout* m_form = nullptr;
    QComboBox* m_choice = nullptr;
    QWidget* m_restartRow = nullptr;
    QPushButton* m_restart = nullptr;
    StatusLabel* m_failure = nullptr;
};

}  // namespace kelto
