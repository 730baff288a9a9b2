/*
 * Offers the interface languages in a combo box that is tied to the stored setting by the binder,
 * and a restart that makes the choice take effect. The binder reads the current language through
 * one callback and hands a pick to choose() through the other; choose() stores it and calls
 * showState(). The restart flags are changed in choose() and restart(), and each change is
 * followed by showState(), which alone decides what is visible or enabled.
 */
#include "ui/settings/language/LanguageSettingsPage.h"

#include "core/Localization.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/AppLanguage.h"
#include "ui/settings/Note.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/common/FormSection.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

// An empty `runningLanguage` is replaced by the code for English, so showState() has a real code
// to compare the choice with.
LanguageSettingsPage::LanguageSettingsPage(const LanguageSettingsContext& context, SettingsBinder& binder,
                                   const QString& runningLanguage, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_runningLanguage(runningLanguage.isEmpty() ? toRaw(AppLanguage::English) : runningLanguage) {
    auto* section = new FormSection(L("Sprache"), L("Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache."),
                                    this);
    QWidget* box = section->box();
    m_form = new QFormLayout;
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    section->setRows(m_form);

    m_form->addRow(L("App-Sprache"), makeChoice(binder, box));
    m_form->addRow(makeRestartRow(box));
    m_failure = new StatusLabel(L("kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut."),
                                StatusLabel::Tone::Attention, box);
    m_failure->setObjectName(QStringLiteral("restartFailed"));
    m_form->addRow(m_failure);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    layout->addStretch(1);

    connect(m_restart, &QPushButton::clicked, this, &LanguageSettingsPage::restart);
    // Comes last, since showState() uses the form, the choice, the restart row and the failure
    // label without testing them for null.
    showState();
}

// The languages are offered by their own names, never translated.
QWidget* LanguageSettingsPage::makeChoice(SettingsBinder& binder, QWidget* parent) {
    m_choice = new QComboBox(parent);
    m_choice->setObjectName(QStringLiteral("language"));
    m_choice->setAccessibleName(L("App-Sprache"));
    // Leaves out focus by wheel, which could otherwise give the box the focus before eventFilter()
    // checks for it.
    m_choice->setFocusPolicy(Qt::StrongFocus);
    m_choice->installEventFilter(this);
    for (const AppLanguage language : allCases<AppLanguage>())
        m_choice->addItem(nativeName(language), toRaw(language));
    // The two callbacks translate between the setting and a single item: reading gives the one
    // selected language as a code that matches the item data, writing goes through choose(). The
    // items are added first, so there is an entry for that code to match. choose() ends in
    // showState() and therefore must not run before the constructor has built the other rows.
    binder.bind(m_choice, ShellSettings::languages,
                {[this] { return QVariant(toRaw(selectedAppLanguage(m_context.defaults))); },
                 [this](const QVariant& code) { choose(code.toString()); }});
    return m_choice;
}

QWidget* LanguageSettingsPage::makeRestartRow(QWidget* parent) {
    m_restartRow = new QWidget(parent);
    auto* layout = new QVBoxLayout(m_restartRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Note(L("Starte kelto neu, um die gewählte Sprache überall zu übernehmen."), m_restartRow));
    m_restart = new QPushButton(L("kelto neu starten"), m_restartRow);
    m_restart->setObjectName(QStringLiteral("restart"));
    layout->addWidget(m_restart, 0, Qt::AlignLeft);
    return m_restartRow;
}

bool LanguageSettingsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_choice && event->type() == QEvent::Wheel && !m_choice->hasFocus()) {
        // An ignored wheel event goes on to the parent widget; returning true keeps the box itself
        // from seeing it.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The choice is stored at once, so the next start uses it even without the
// restart.
void LanguageSettingsPage::choose(const QString& code) {
    // A code that matches no language leaves the stored choice as it was. The failure message is
    // cleared either way, since it belonged to an earlier attempt.
    if (const std::optional<AppLanguage> language = fromRaw<AppLanguage>(code))
        chooseAppLanguage(m_context.defaults, *language);
    m_restartFailed = false;
    showState();
}

// Takes the code stored with the item, not the name shown. Without a current item it is empty,
// which differs from any running language.
QString LanguageSettingsPage::chosenCode() const {
    return m_choice->currentData().toString();
}

void LanguageSettingsPage::restart() {
    m_restarting = true;
    showState();
    // Called without a test for an empty function, which would throw. The context's default
    // returns false, so a page given no relaunch of its own ends up at the failure message.
    if (m_context.relaunch())
        return;
    m_restarting = false;
    m_restartFailed = true;
    showState();
}

void LanguageSettingsPage::showState() {
    // Depends only on the two codes, so going back to the running language takes the restart offer
    // away again. Hiding whole form rows also closes the gaps they would leave.
    m_form->setRowVisible(m_restartRow, chosenCode() != m_runningLanguage);
    m_restart->setEnabled(!m_restarting);
    m_form->setRowVisible(m_failure, m_restartFailed);
}

}  // namespace kelto
