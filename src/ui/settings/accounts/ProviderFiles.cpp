/*
 * Builds the section for provider files from two rows: one with the current problems above the
 * folder and reload buttons, one with the folded description of the format. Findings, the folder
 * path and the example come from ProviderRegistry, while reloading goes through ProviderControl.
 * The reload button does not update the list itself: ProviderControl's customProvidersReloaded
 * signal calls showProblems(), which reads the findings afresh and rebuilds the lines. That way a
 * reload started elsewhere is shown here too.
 */
#include "ui/settings/accounts/ProviderFiles.h"

#include "core/Localization.h"
#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRegistry.h"
#include "platform/Workspace.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/Note.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/accounts/DisclosureButton.h"
#include "ui/settings/accounts/ProviderFormSection.h"
#include "ui/settings/accounts/ProviderLabelledRow.h"
#include "ui/settings/accounts/RowText.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelto {

ProviderFiles::ProviderFiles(const AccountsSettingsContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* section = new ProviderFormSection(L("Für Fortgeschrittene"), this);
    // The problems stand above the files row in the same row of the group,
    // so no hairline is left over while there are none.
    auto* files = new QWidget(section);
    auto* filesLayout = new QVBoxLayout(files);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    filesLayout->setSpacing(Spacing::large);
    m_problems = new QWidget(files);
    m_problemRows = new QVBoxLayout(m_problems);
    m_problemRows->setContentsMargins(0, 0, 0, 0);
    m_problemRows->setSpacing(Spacing::large);
    filesLayout->addWidget(m_problems);
    filesLayout->addWidget(makeFilesRow());
    section->addRow(files);
    section->addRow(makeFormat());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    // The signal covers later reloads; findings that exist already need the direct call below.
    // m_problems and m_problemRows must be set up by then.
    connect(&context.setup.providers, &ProviderControl::customProvidersReloaded, this, &ProviderFiles::showProblems);
    showProblems();
}

QString ProviderFiles::problemText(const ProviderDocumentProblem& problem) {
    return problem.line > 0 ? L("%@ — Zeile %lld", problem.text, problem.line) : problem.text;
}

void ProviderFiles::showProblems() {
    // takeAt() hands over the layout item without deleting the widget, so both are deleted here;
    // it returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_problemRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<ProviderDocumentProblem> problems = ProviderRegistry::findings();
    for (const ProviderDocumentProblem& problem : problems) {
        auto* block = new QWidget(m_problems);
        block->setObjectName(QStringLiteral("problem"));
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(Spacing::tiny);
        lines->addWidget(new StatusLabel(problemText(problem), StatusLabel::Tone::Attention, block));
        // A file with a finding may still have been loaded, so the hint depends on problem.loaded
        // and not on there being a problem.
        lines->addWidget(RowText::caption(
            problem.loaded ? L("Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.")
                           : L("Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind "
                               "nur „id“ und „name“."),
            block));
        m_problemRows->addWidget(block);
    }
    // A hidden widget takes neither height nor spacing in the layout, so the files row moves to
    // the top when there are no problems.
    m_problems->setVisible(!problems.isEmpty());
}

QWidget* ProviderFiles::makeFilesRow() {
    auto* row = new ProviderLabelledRow(L("Anbieter-Dateien"),
                                L("Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an."), this);
    auto* open = new QPushButton(L("Ordner öffnen"), row);
    open->setObjectName(QStringLiteral("openFolder"));
    connect(open, &QPushButton::clicked, this, &ProviderFiles::openFolder);
    row->addControl(open);
    auto* reload = new QPushButton(L("Neu laden"), row);
    reload->setObjectName(QStringLiteral("reload"));
    connect(reload, &QPushButton::clicked, &m_context.setup.providers, &ProviderControl::reloadCustomProviders);
    row->addControl(reload);
    return row;
}

QWidget* ProviderFiles::makeFormat() {
    auto* format = new QWidget(this);
    auto* layout = new QVBoxLayout(format);
    layout->setContentsMargins(0, 0, 0, 0);
    m_showFormat = new DisclosureButton(L("Aufbau einer Datei"), format);
    m_showFormat->setObjectName(QStringLiteral("showFormat"));
    layout->addWidget(m_showFormat);

    auto* content = new QWidget(format);
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(0, Spacing::small, 0, 0);
    lines->setSpacing(Spacing::large);
    auto* example = new QLabel(ProviderRegistry::formatExample(), content);
    example->setObjectName(QStringLiteral("example"));
    // Without this the label would guess the format from the text and might treat the example as
    // rich text.
    example->setTextFormat(Qt::PlainText);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The size follows this widget's font, because the system's fixed font brings a size of its
    // own.
    mono.setPointSizeF(font().pointSizeF() * RowText::captionScale);
    example->setFont(mono);
    example->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lines->addWidget(example);
    lines->addWidget(new Note(L("Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {\"windows\": "
                                "[{\"label\": \"5 h\", \"used_percent\": 12, \"resets_at\": \"…\"}]}. Chat über einen "
                                "Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören "
                                "in den Schlüsselbund, nicht in die Datei."),
                              content));
    auto* write = new QPushButton(L("Beispiel im Ordner anlegen"), content);
    write->setObjectName(QStringLiteral("writeExample"));
    connect(write, &QPushButton::clicked, this, &ProviderFiles::writeExample);
    lines->addWidget(write, 0, Qt::AlignLeft);
    layout->addWidget(content);
    // Matches the button, which starts unchecked; from then on toggled drives the visibility.
    content->setVisible(false);
    connect(m_showFormat, &QToolButton::toggled, content, &QWidget::setVisible);
    return format;
}

// A folder that cannot be made is left to the file manager to report.
void ProviderFiles::openFolder() {
    const QString folder = ProviderRegistry::folder();
    // mkpath() also creates missing parent folders and succeeds when the folder is there already,
    // so the button works before a first file exists.
    QDir().mkpath(folder);
    m_context.workspace.openFile(folder);
}

void ProviderFiles::writeExample() {
    const QString file = ProviderRegistry::writeExample();
    m_context.workspace.revealFiles({file});
}

}  // namespace kelto
