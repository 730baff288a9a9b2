/*
 * Lays out the form for a provider of the user's own and mirrors a ProviderSetupForm, which holds
 * the entries and does the checking and saving. Input flows one way: an edit in a field calls a
 * setter of the form. Results come back through two signals: stateChanged redraws findings, errors
 * and buttons in showState(), and saved closes the sheet. showChoices() runs after a change of
 * usage or chat and shows the matching rows. Saving and cancelling both pass through report(),
 * which lets done out a single time.
 */
#include "ui/settings/accounts/setup/ProviderSetupSheet.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/Note.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/accounts/setup/BarColorButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kelto {

namespace {

using Field = ProviderSetupForm::Field;
using UsageSource = ProviderSetupForm::UsageSource;
using ChatRoute = ProviderSetupForm::ChatRoute;

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(style.font(*label));
    return label;
}

// A section of the form: its titled box of rows, and a footnote under it
// when `note` is given.
QWidget* section(QGroupBox* box, Note* note, QWidget* parent) {
    // Adding box and note to this layout moves them under the holder, whatever parent they were
    // made with, so the section shows, hides and dies as one.
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::small);
    layout->addWidget(box);
    if (note)
        layout->addWidget(note);
    return holder;
}

// The chosen segment of a segmented choice stands out in the selection's
// colours, in both palettes.
void markChosen(QPushButton* segment) {
    // Starts from the parent's palette, not the segment's own: that one still carries the
    // highlight from when it was chosen, and an unchecked segment would never lose it.
    QPalette palette = segment->parentWidget()->palette();
    if (segment->isChecked()) {
        palette.setColor(QPalette::Button, palette.color(QPalette::Highlight));
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::HighlightedText));
    }
    segment->setPalette(palette);
}

QString chatNote(ChatRoute route) {
    switch (route) {
    case ChatRoute::Command:
        return L("{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl "
                 "zurückgibt. kelto startet den Befehl direkt, ohne Shell.");
    case ChatRoute::Http:
        return L("Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim "
                 "Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.");
    case ChatRoute::None:
        break;
    }
    return L("Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.");
}

// The path as the user would type it: the home folder as "~".
QString withTilde(const QString& path) {
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    // The slash keeps out a neighbour that merely begins with the same letters: with the home
    // /Users/me, /Users/me/a.json becomes ~/a.json, but /Users/menu/a.json stays as it is.
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

}  // namespace

// The form is made first, in the initialiser list, because the section builders read their
// starting values from it and connect to it. As a child of the sheet it goes when the sheet does.
ProviderSetupSheet::ProviderSetupSheet(const ProviderSetupContext& context, QWidget* parent)
    : QDialog(parent), m_form(new ProviderSetupForm(context.pool, context.secrets, &context.providers, this)) {
    setWindowTitle(L("Anbieter hinzufügen"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(520, 640);

    m_content = new QWidget(this);
    auto* form = new QVBoxLayout(m_content);
    form->setContentsMargins(Spacing::wide, Spacing::xxLarge, Spacing::wide, Spacing::xxLarge);
    form->setSpacing(Spacing::group);
    form->addWidget(makeProviderSection());
    form->addWidget(makeUsageSection());
    form->addWidget(makeChatSection());

    m_findingsBox = new QGroupBox(L("Prüfung"), m_content);
    m_findingsRows = new QVBoxLayout(m_findingsBox);
    form->addWidget(m_findingsBox);
    m_saveErrorBox = new QGroupBox(m_content);
    m_saveError = new StatusLabel(QString(), StatusLabel::Tone::Attention, m_saveErrorBox);
    (new QVBoxLayout(m_saveErrorBox))->addWidget(m_saveError);
    form->addWidget(m_saveErrorBox);
    form->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_content);
    // Lets the content follow the width of the scroll area, so wrapping labels break there instead
    // of running off to the right, where no scroll bar would reach them.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeHeader());
    layout->addWidget(scroll, 1);
    layout->addWidget(makeButtonRow());

    connect(m_form, &ProviderSetupForm::stateChanged, this, &ProviderSetupSheet::showState);
    // A save that ends after the sheet was cancelled has nothing to hand
    // back: the provider list learns of it from the providers' reload.
    connect(m_form, &ProviderSetupForm::saved, this, [this](const QString& id) {
        if (m_reported)
            return;
        // Reported before accept(), so done has carried the new provider's kind by the time the
        // dialog closes.
        report(ProviderKind::fromRaw(id));
        accept();
    });
    // Nothing has been emitted yet, so the first state is drawn by hand. This has to come after
    // the sections and boxes are built, since both methods go through their pointers without
    // testing them.
    showChoices();
    showState();
}

QWidget* ProviderSetupSheet::makeHeader() {
    auto* header = new QWidget(this);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(Spacing::wide, Spacing::wide, Spacing::wide, Spacing::large);
    layout->setSpacing(Spacing::xSmall);
    layout->addWidget(plainLabel(L("Anbieter hinzufügen"), TextRole::title3.withWeight(QFont::DemiBold), header));
    QLabel* intro = plainLabel(L("Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die "
                                 "Angaben, bevor es sie speichert."),
                               TextRole::callout, header);
    intro->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(intro);
    return header;
}

QLineEdit* ProviderSetupSheet::addField(QFormLayout* layout, Field field, const QString& label,
                                        const QString& prompt) {
    // The text is set in the constructor, before the connection exists, so filling in the form's
    // value is not sent back as an edit. The box that owns the layout becomes the parent.
    auto* edit = new QLineEdit(m_form->text(field), layout->parentWidget());
    edit->setPlaceholderText(prompt);
    edit->setAccessibleName(label);
    connect(edit, &QLineEdit::textChanged, m_form, [this, field](const QString& text) { m_form->setText(field, text); });
    layout->addRow(label, edit);
    return edit;
}

QWidget* ProviderSetupSheet::makeProviderSection() {
    auto* box = new QGroupBox(L("Anbieter"), m_content);
    auto* rows = new QFormLayout(box);
    addField(rows, Field::Name, L("Name"), L("z. B. Mein Agent"));
    auto* color = new BarColorButton(m_form->color(), box);
    connect(color, &BarColorButton::colorPicked, m_form, &ProviderSetupForm::setColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(color);
    colorRow->addStretch(1);
    rows->addRow(L("Farbe des Balkens"), colorRow);
    addField(rows, Field::App, L("App (Bundle-ID, optional)"), L("z. B. com.example.agent"));
    return section(box, new Note(L("Die App gibt das Symbol und öffnet sich per Klick in der Notch."), m_content),
                   m_content);
}

QWidget* ProviderSetupSheet::makeUsageSection() {
    auto* box = new QGroupBox(L("Nutzung"), m_content);
    m_usageRows = new QFormLayout(box);
    auto* picker = new QComboBox(box);
    picker->setAccessibleName(L("Nutzung"));
    for (const UsageSource source : ProviderSetupForm::usageSources())
        picker->addItem(ProviderSetupForm::label(source), int(source));
    // Connected after the items are in: the first addItem() on an empty box already changes the
    // current index, and showChoices() would then run into rows and a chat section that are not
    // built yet.
    connect(picker, &QComboBox::currentIndexChanged, this, [this, picker] {
        // The item data holds the enum value, so the order of the choices in the box does not
        // matter.
        m_form->setUsage(UsageSource(picker->currentData().toInt()));
        showChoices();
    });
    m_usageRows->addRow(L("Nutzung"), picker);

    // Field and button share one widget so that showChoices() can hide them as a single row.
    m_usageFileRow = new QWidget(box);
    auto* fileRow = new QHBoxLayout(m_usageFileRow);
    fileRow->setContentsMargins(0, 0, 0, 0);
    m_usageFile = new QLineEdit(m_usageFileRow);
    m_usageFile->setPlaceholderText(QStringLiteral("~/pfad/usage.json"));
    m_usageFile->setAccessibleName(L("Datei"));
    connect(m_usageFile, &QLineEdit::textChanged, m_form,
            [this](const QString& text) { m_form->setText(Field::UsageFile, text); });
    auto* choose = new QPushButton(L("Wählen …"), m_usageFileRow);
    connect(choose, &QPushButton::clicked, this, &ProviderSetupSheet::chooseFile);
    fileRow->addWidget(m_usageFile, 1);
    fileRow->addWidget(choose);
    m_usageRows->addRow(L("Datei"), m_usageFileRow);
    m_usageCommand = addField(m_usageRows, Field::UsageCommand, L("Befehl"), L("mein-agent usage --json"));

    auto* note = new Note(L("Erwartet wird {\"windows\": [{\"label\": \"5 h\", \"used_percent\": 12}]}. Ohne "
                            "Nutzung zeigt die Notch für diesen Anbieter keinen Balken."),
                          m_content);
    return section(box, note, m_content);
}

QWidget* ProviderSetupSheet::makeChatPicker() {
    auto* picker = new QWidget(m_content);
    picker->setAccessibleName(L("Chat"));
    auto* layout = new QHBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(picker);
    for (const ChatRoute route : ProviderSetupForm::chatRoutes()) {
        auto* segment = new QPushButton(ProviderSetupForm::label(route), picker);
        segment->setCheckable(true);
        segment->setChecked(route == m_form->chat());
        segment->setAccessibleDescription(L("Chat"));
        // setChecked() ran before toggled was connected, so the starting colours are set here.
        markChosen(segment);
        connect(segment, &QPushButton::toggled, segment, [segment] { markChosen(segment); });
        group->addButton(segment, int(route));
        layout->addWidget(segment);
    }
    layout->addStretch(1);
    // The group is exclusive, so a switch from Command to Http reports twice: false for Command,
    // true for Http. Acting on the second alone sets the form once. As with the usage picker,
    // connecting after the starting segment is checked keeps showChoices() from running too early.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        m_form->setChat(ChatRoute(id));
        showChoices();
    });
    return picker;
}

QWidget* ProviderSetupSheet::makeChatSection() {
    auto* box = new QGroupBox(L("Chat"), m_content);
    m_chatRows = new QFormLayout(box);
    m_chatRows->addRow(L("Chat"), makeChatPicker());
    // A braced list is evaluated from left to right, so the rows appear in the order written here.
    // The list itself lets showChoices() switch the fields of one route together.
    m_chatCommandFields = {
        addField(m_chatRows, Field::ChatCommand, L("Befehl"), L("mein-agent ask {message}")),
        addField(m_chatRows, Field::ResumeCommand, L("Fortsetzen (optional)"),
                 L("mein-agent ask --session {session} {message}")),
    };
    QLineEdit* url = addField(m_chatRows, Field::Url, L("Adresse"), QStringLiteral("https://…/chat"));
    QLineEdit* token = addField(m_chatRows, Field::Token, L("API-Schlüssel (optional)"), QString());
    token->setEchoMode(QLineEdit::Password);
    m_chatHttpFields = {
        url,
        token,
        addField(m_chatRows, Field::ReplyKey, L("Antwort-Feld"), QStringLiteral("reply")),
        addField(m_chatRows, Field::SessionKey, L("Sitzungs-Feld (optional)"), QStringLiteral("session")),
    };
    m_chatNote = new Note(QString(), m_content);
    return section(box, m_chatNote, m_content);
}

QWidget* ProviderSetupSheet::makeButtonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(Spacing::section, Spacing::section, Spacing::section, Spacing::section);
    auto* cancel = new QPushButton(L("Abbrechen"), row);
    // Buttons in a dialog are auto-default, so a focused one would take Return for itself. Turned
    // off here and for the check button, Return goes on to the default button, the one that saves.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &ProviderSetupSheet::reject);
    m_checkButton = new QPushButton(L("Prüfen"), row);
    m_checkButton->setAutoDefault(false);
    connect(m_checkButton, &QPushButton::clicked, m_form, &ProviderSetupForm::runCheck);
    m_addButton = new QPushButton(L("Hinzufügen"), row);
    m_addButton->setDefault(true);
    connect(m_addButton, &QPushButton::clicked, m_form, &ProviderSetupForm::save);
    layout->addWidget(cancel);
    layout->addStretch(1);
    layout->addWidget(m_checkButton);
    layout->addWidget(m_addButton);
    return row;
}

// Only the fields of the chosen usage and chat show; the others keep
// their text.
void ProviderSetupSheet::showChoices() {
    const UsageSource usage = m_form->usage();
    // Takes the label away along with the field, which hiding the field itself would not do.
    m_usageRows->setRowVisible(m_usageFileRow, usage == UsageSource::File);
    m_usageRows->setRowVisible(m_usageCommand, usage == UsageSource::Command);
    const ChatRoute chat = m_form->chat();
    for (QLineEdit* field : m_chatCommandFields)
        m_chatRows->setRowVisible(field, chat == ChatRoute::Command);
    for (QLineEdit* field : m_chatHttpFields)
        m_chatRows->setRowVisible(field, chat == ChatRoute::Http);
    m_chatNote->setText(chatNote(chat));
}

void ProviderSetupSheet::showState() {
    // takeAt() hands over the layout item but not its widget, so both are deleted, the widget
    // first because it is reached through the item. An empty layout gives null and ends the loop.
    while (QLayoutItem* item = m_findingsRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A running check wins over earlier findings. With neither a check running nor a result, the
    // box stays empty and is hidden below.
    if (m_form->isChecking()) {
        m_findingsRows->addWidget(new StatusLabel(L("Wird geprüft …"), StatusLabel::Tone::Working, m_findingsBox));
    } else if (m_form->isChecked()) {
        for (const ProviderSetupCheck::Finding& finding : m_form->findings()) {
            const bool problem = finding.blocking || finding.warning;
            const auto tone = problem ? StatusLabel::Tone::Attention : StatusLabel::Tone::Ok;
            m_findingsRows->addWidget(new StatusLabel(finding.text, tone, m_findingsBox));
        }
    }
    m_findingsBox->setVisible(m_form->isChecking() || m_form->isChecked());
    const std::optional<QString>& error = m_form->saveError();
    m_saveError->setStatus(error.value_or(QString()), StatusLabel::Tone::Attention);
    m_saveErrorBox->setVisible(error.has_value());
    // Locks the entries while they are being saved. The button row lies outside m_content, so it
    // needs its own lines below, and Cancel stays usable during a save.
    m_content->setEnabled(!m_form->isSaving());
    m_checkButton->setEnabled(!m_form->isChecking() && !m_form->isSaving());
    m_addButton->setEnabled(m_form->canSave());
}

void ProviderSetupSheet::chooseFile() {
    auto* dialog = new QFileDialog(this, L("Datei"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setMimeTypeFilters({QStringLiteral("application/json")});
    dialog->setWindowModality(Qt::WindowModal);
    // The form learns of the path through textChanged, as it would from typing, so what it gets is
    // the shortened path with "~".
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!path.isEmpty())
            m_usageFile->setText(withTilde(path));
    });
    dialog->open();
}

// Cancel, Escape and the window's close button end up here, since QDialog turns the latter two
// into reject().
void ProviderSetupSheet::reject() {
    report(std::nullopt);
    QDialog::reject();
}

void ProviderSetupSheet::report(const std::optional<ProviderKind>& saved) {
    if (m_reported)
        return;
    // Set before the signal goes out, so a slot that closes the sheet and thereby calls reject()
    // does not cause a second done. It also tells the saved handler that the sheet has already
    // answered.
    m_reported = true;
    Q_EMIT done(saved);
}

}  // namespace kelto
