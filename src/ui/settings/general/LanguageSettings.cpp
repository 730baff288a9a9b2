/*
 * Builds the form that picks the interface language and offers a restart. A pick travels from the
 * combo box through choose() into the stored defaults, and showState() then works out which rows
 * are visible from the chosen code, the code the program runs in and the restart flags. restart()
 * uses the same flags, so each change of them is followed by a showState(). The rows have to be
 * built before the first showState(), which uses them without a null check.
 */
#include "ui/settings/general/LanguageSettings.h"

#include "core/Localization.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/AppLanguage.h"
#include "ui/settings/Note.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/general/FormSection.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

// An empty `runningLanguage` counts as English. Otherwise showState() would compare the choice
// with an empty code and offer a restart even while English is chosen.
LanguageSettings::LanguageSettings(const SettingsServices& services, const QString& runningLanguage, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_runningLanguage(runningLanguage.isEmpty() ? toRaw(AppLanguage::English) : runningLanguage) {
    auto* section = new FormSection(L("Sprache"), L("Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache."),
                                    this);
    QWidget* box = section->box();
    m_form = new QFormLayout;
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    section->setRows(m_form);

    m_form->addRow(L("App-Sprache"), makeChoice(box));
    m_form->addRow(makeRestartRow(box));
    m_failure = new StatusLabel(L("kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut."),
                                StatusLabel::Tone::Attention, box);
    m_failure->setObjectName(QStringLiteral("restartFailed"));
    m_form->addRow(m_failure);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    layout->addStretch(1);

    // Connected only after makeChoice() has filled the box and set its index. Those steps change
    // the index too, and would store a language and run showState() while the restart row and the
    // failure label are still null.
    connect(m_choice, &QComboBox::currentIndexChanged, this, &LanguageSettings::choose);
    connect(m_restart, &QPushButton::clicked, this, &LanguageSettings::restart);
    showState();
}

// The languages are offered by their own names, never translated.
QWidget* LanguageSettings::makeChoice(QWidget* parent) {
    m_choice = new QComboBox(parent);
    m_choice->setObjectName(QStringLiteral("language"));
    m_choice->setAccessibleName(L("App-Sprache"));
    // Strong focus leaves out focus by wheel. With it, a wheel turn could give the box the focus
    // first and so pass the test in eventFilter().
    m_choice->setFocusPolicy(Qt::StrongFocus);
    m_choice->installEventFilter(this);
    for (const AppLanguage language : allCases<AppLanguage>())
        m_choice->addItem(nativeName(language), toRaw(language));
    // The items were added in the order of allCases(), so the position in that list is also the
    // index in the box.
    m_choice->setCurrentIndex(int(allCases<AppLanguage>().indexOf(selectedAppLanguage(*m_services.defaults))));
    return m_choice;
}

QWidget* LanguageSettings::makeRestartRow(QWidget* parent) {
    m_restartRow = new QWidget(parent);
    auto* layout = new QVBoxLayout(m_restartRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Note(L("Starte kelto neu, um die gewählte Sprache überall zu übernehmen."), m_restartRow));
    m_restart = new QPushButton(L("kelto neu starten"), m_restartRow);
    m_restart->setObjectName(QStringLiteral("restart"));
    layout->addWidget(m_restart, 0, Qt::AlignLeft);
    return m_restartRow;
}

bool LanguageSettings::eventFilter(QObject* watched, QEvent* event) {
    // Ignoring the event lets it travel on to the parent widget, while returning true keeps it
    // from the box.
    if (watched == m_choice && event->type() == QEvent::Wheel && !m_choice->hasFocus()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The choice is stored at once, so the next start uses it even without the
// restart.
void LanguageSettings::choose(int index) {
    // A combo box reports -1 when it has no current item; there would be no code to store.
    if (index < 0)
        return;
    ShellSettings::languages.set(*m_services.defaults, {chosenCode()});
    m_restartFailed = false;
    showState();
}

QString LanguageSettings::chosenCode() const {
    return m_choice->currentData().toString();
}

void LanguageSettings::restart() {
    // The button is disabled before the relaunch is asked for. On success the flag stays set, so
    // the button stays disabled until the program ends; only a failure enables it again.
    m_restarting = true;
    showState();
    if (m_services.relaunch && m_services.relaunch())
        return;
    m_restarting = false;
    m_restartFailed = true;
    showState();
}

void LanguageSettings::showState() {
    // With the program running in English, picking another language shows the restart row, and
    // picking English again hides it.
    m_form->setRowVisible(m_restartRow, chosenCode() != m_runningLanguage);
    m_restart->setEnabled(!m_restarting);
    m_form->setRowVisible(m_failure, m_restartFailed);
}

}  // namespace kelto
