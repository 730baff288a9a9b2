/*
 * Builds the settings rows for the file shelf and keeps the contents row in step with the shelf
 * itself. The constructor stacks the rows in one section. The capacity, tile size and
 * copied-images controls are tied to stored settings through the binder, while the contents row
 * follows the shelf's itemsChanged signal through showCount. Capacity and copied images also call
 * the shelf directly after a user action, so that it acts on the new setting. makeContentsRow has
 * to run before showCount, because it creates the row and the button that showCount writes to.
 */
#include "ui/settings/shelf/ShelfSettingsPage.h"

#include "core/Defaults.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfTileSize.h"
#include "platform/Workspace.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int shelfCapacityChoices[] = {5, 10, 20, 30};

// Compares the stored raw text itself, so any text other than the raw name of Large, an unknown
// one included, gets the line for five tiles.
QString tileSizeSubLine(const QString& raw) {
    return raw == toRaw(ShelfTileSize::Large) ? L("Drei große nebeneinander.") : L("Fünf nebeneinander.");
}

}  // namespace

// The page keeps its own context member, so the slots and lambdas that run later read m_context
// through the page and not the constructor's argument.
ShelfSettingsPage::ShelfSettingsPage(const ShelfSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* section = new FormSection(
        QString(),
        L("Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird "
          "hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt "
          "danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche "
          "zieht ein Lasso, Doppelklick öffnet.",
          KeyNames::modifier(Qt::ControlModifier), KeyNames::modifier(Qt::ShiftModifier)),
        this);
    section->addRow(makeContentsRow());
    section->addRow(makeCapacityRow(binder));
    section->addRow(makeTileSizeRow(binder));
    section->addRow(makeCopiedImagesRow(binder));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    layout->addStretch(1);
    // The signal reports only later changes, so showCount is also called once by hand to fill the
    // row for the files already there.
    connect(&m_context.shelf, &NotchShelf::itemsChanged, this, &ShelfSettingsPage::showCount);
    showCount();
}

// Zero has wording without a number, one takes the singular, and the rest take the plural: 1 gives
// "1 Datei", 2 gives "2 Dateien".
QString ShelfSettingsPage::countText(qsizetype count) {
    if (count == 0)
        return L("Keine Dateien");
    return count == 1 ? L("%lld Datei", qint64(count)) : L("%lld Dateien", qint64(count));
}

QWidget* ShelfSettingsPage::makeContentsRow() {
    auto* buttons = new QWidget;
    auto* reveal = new QPushButton(L("Im Finder zeigen"), buttons);
    reveal->setObjectName(QStringLiteral("showFolder"));
    m_empty = new QPushButton(L("Leeren"), buttons);
    m_empty->setObjectName(QStringLiteral("empty"));
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reveal);
    layout->addWidget(m_empty);
    connect(reveal, &QPushButton::clicked, this, &ShelfSettingsPage::showFolder);
    connect(m_empty, &QPushButton::clicked, this, &ShelfSettingsPage::askToEmpty);
    // The sub-line starts empty; showCount writes the number of files into it.
    m_contents = new LabelledRow(L("In der Ablage"), QString(), buttons);
    m_contents->setObjectName(QStringLiteral("contents"));
    return m_contents;
}

QWidget* ShelfSettingsPage::makeCapacityRow(SettingsBinder& binder) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("capacity"));
    // Each entry carries its number as item data beside the translated text, so 10 goes with "10
    // Dateien" and the text never has to be read back.
    for (const int choice : shelfCapacityChoices)
        box->addItem(L("%lld Dateien", qint64(choice)), qint64(choice));
    // Bound before the connection below is made: slots of one signal run in the order they were
    // connected, and applyCapacity relies on the new value being stored already.
    binder.bind(box, ShelfSettings::capacity);
    // The binder has stored the choice by now.
    connect(box, &QComboBox::activated, this, [this] { m_context.shelf.applyCapacity(); });
    return new LabelledRow(L("Höchstens"), QString(), box);
}

QWidget* ShelfSettingsPage::makeTileSizeRow(SettingsBinder& binder) {
    auto* picker = new SegmentedChoice;
    picker->setObjectName(QStringLiteral("tileSize"));
    for (const ShelfTileSize size : {ShelfTileSize::Normal, ShelfTileSize::Large})
        picker->addSegment(label(size), toRaw(size));
    binder.bind(picker, ShelfSettings::tileSize);
    auto* row = new LabelledRow(L("Kacheln"), QString(), picker);
    // The sub-line is worked out from the stored value, not from the picker, so it also fits a
    // change made outside this row.
    binder.follow({&ShelfSettings::tileSize}, row, [row, &defaults = m_context.defaults] {
        row->setSubLine(tileSizeSubLine(ShelfSettings::tileSize.value(defaults)));
    });
    return row;
}

QWidget* ShelfSettingsPage::makeCopiedImagesRow(SettingsBinder& binder) {
    auto* row = new SubLineSwitch(L("Kopierte Bilder auch hier ablegen"),
                                  L("Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei "
                                    "hier."));
    row->setObjectName(QStringLiteral("copiedImages"));
    binder.bind(row->box(), ShelfSettings::copiedImages);
    // clicked comes from the user's action and not from setChecked, so merely loading the stored
    // value into the box does not start or stop the watching.
    connect(row->box(), &QCheckBox::clicked, this, [this](bool on) { m_context.shelf.watchCopiedImages(on); });
    return row;
}

// Both widgets are set from the shelf's own list on each call, so no count is kept here that could
// drift. At zero files the button is disabled and the question cannot be opened.
void ShelfSettingsPage::showCount() {
    m_contents->setSubLine(countText(m_context.shelf.items().size()));
    m_empty->setEnabled(!m_context.shelf.items().isEmpty());
}

// The folder is made when it is missing, so there is always one to show.
void ShelfSettingsPage::showFolder() {
    // mkpath also makes missing parent folders and succeeds when the folder already exists, so no
    // check is needed first.
    QDir().mkpath(m_context.shelf.folder());
    m_context.workspace.revealFiles({m_context.shelf.folder()});
}

// The clearing sits in the callback handed to the question, so this method removes nothing by
// itself. It does not touch the count either; that is refreshed when the shelf emits itemsChanged.
void ShelfSettingsPage::askToEmpty() {
    ConfirmQuestion::ask(L("Ablage leeren?"),
                         L("Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren."),
                         L("Leeren"), [this] { m_context.shelf.clear(); }, this);
}

}  // namespace kelto
