#include "ui/settings/general/LanguageSettings.h"

#include "core/Localization.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/AppLanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

QLabel* languageNote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

}  // namespace

LanguageSettings::LanguageSettings(const SettingsServices& services, const QString& runningLanguage, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_runningLanguage(runningLanguage.isEmpty() ? toRaw(AppLanguage::English) : runningLanguage) {
    auto* box = new QGroupBox(L("Sprache"), this);
    auto* form = m_form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    // The languages are offered by their own names, never translated.
    m_choice = new QComboBox(box);
    m_choice->setObjectName(QStringLiteral("language"));
    m_choice->setAccessibleName(L("App-Sprache"));
    m_choice->setFocusPolicy(Qt::StrongFocus);
    m_choice->installEventFilter(this);
    for (const AppLanguage language : allCases<AppLanguage>())
        m_choice->addItem(nativeName(language), toRaw(language));
    m_choice->setCurrentIndex(int(allCases<AppLanguage>().indexOf(selectedAppLanguage(*m_services.defaults))));
    form->addRow(L("App-Sprache"), m_choice);

    m_restartRow = new QWidget(box);
    auto* restartLayout = new QVBoxLayout(m_restartRow);
    restartLayout->setContentsMargins(0, 0, 0, 0);
    restartLayout->addWidget(languageNote(L("Starte kelto neu, um die gewählte Sprache überall zu übernehmen."), m_restartRow));
    m_restart = new QPushButton(L("kelto neu starten"), m_restartRow);
    m_restart->setObjectName(QStringLiteral("restart"));
    restartLayout->addWidget(m_restart, 0, Qt::AlignLeft);
    form->addRow(m_restartRow);

    m_failure = languageNote(L("kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut."), box);
    m_failure->setObjectName(QStringLiteral("restartFailed"));
    m_failure->setForegroundRole(QPalette::Text);
    form->addRow(m_failure);
    form->addRow(languageNote(L("Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache."), box));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addStretch(1);

    connect(m_choice, &QComboBox::currentIndexChanged, this, &LanguageSettings::choose);
    connect(m_restart, &QPushButton::clicked, this, &LanguageSettings::restart);
    showState();
}

bool LanguageSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_choice && event->type() == QEvent::Wheel && !m_choice->hasFocus()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The choice is stored at once, so the next start uses it even without the
// restart.
void LanguageSettings::choose(int index) {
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
    m_restarting = true;
    showState();
    if (m_services.relaunch && m_services.relaunch())
        return;
    m_restarting = false;
    m_restartFailed = true;
    showState();
}

void LanguageSettings::showState() {
    m_form->setRowVisible(m_restartRow, chosenCode() != m_runningLanguage);
    m_restart->setEnabled(!m_restarting);
    m_form->setRowVisible(m_failure, m_restartFailed);
}

}  // namespace kelto
