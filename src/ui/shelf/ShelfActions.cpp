/*
 * Shows one row of widgets chosen from the shelf's state. The shelf's change signals lead to
 * follow(), which picks the row and its text and calls build() when either differs from what
 * stands there. build() empties the layout and adds the new row's widgets, whose clicks call back
 * into the shelf, the settings or the share callback. The row's text is drawn by paintEvent() over
 * the place an empty widget keeps free in the layout.
 */
#include "ui/shelf/ShelfActions.h"

#include "core/Localization.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/FileType.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfTileSize.h"
#include "ui/kit/BusySpinner.h"
#include "ui/kit/CardSizeSwitch.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/shelf/ShelfActionMenu.h"
#include "ui/shelf/ShelfChip.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

namespace kelto {

namespace {

constexpr int actionsRowHeight = 20;
constexpr int actionsSpacing = Spacing::medium;
constexpr int actionsSpinnerSide = 12;
constexpr qreal actionsTextOpacity = 0.6;
constexpr TextStyle actionsTextStyle = TextRole::footnote;
constexpr int actionsProgressGap = Spacing::large;
constexpr int actionsImageGap = Spacing::small;
const char* const actionsTextArea = "shelfActionsText";

}  // namespace

const QList<ShelfActions::QuickAction>& ShelfActions::quickActions() {
    static const QList<QuickAction> actions{
        {QStringLiteral("JPEG"), QStringLiteral("photo"), FileAction::Jpeg},
        {QStringLiteral("PNG"), QStringLiteral("photo.on.rectangle"), FileAction::Png},
        {QStringLiteral("HEIC"), QStringLiteral("photo.stack"), FileAction::Heic},
        {QStringLiteral("PDF"), QStringLiteral("doc.richtext"), FileAction::Pdf},
    };
    return actions;
}

ShelfActions::ShelfActions(NotchShelf& shelf, Defaults& defaults, Animator& animator, QWidget* parent)
    : QWidget(parent), m_shelf(shelf), m_defaults(defaults), m_animator(animator), m_layout(new QHBoxLayout(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(actionsSpacing);
    ShelfState& state = shelf.state();
    connect(&state, &ShelfState::workingChanged, this, &ShelfActions::follow);
    connect(&state, &ShelfState::noticeChanged, this, &ShelfActions::follow);
    connect(&state, &ShelfState::selectionChanged, this, &ShelfActions::follow);
    connect(&shelf, &NotchShelf::itemsChanged, this, &ShelfActions::follow);
    // Watched once for the life of the bar, while the switch is made anew with each idle row. The
    // QPointer turns null when an old switch is deleted, so a change may find no switch; the next
    // one reads the setting when it is built.
    ShelfSettings::tileSize.watch(defaults, this, [this] {
        if (m_sizeSwitch)
            m_sizeSwitch->setLarge(ShelfTileGeometry::current(m_defaults) == ShelfTileSize::Large);
    });
    // m_built is still empty here and a built key holds at least a number and a line break, so
    // this first call builds a row.
    follow();
}

QSize ShelfActions::sizeHint() const {
    return QSize(QWidget::sizeHint().width(), actionsRowHeight);
}

// Goes through the layout and not through the child widgets, because chips of an earlier row stay
// children until their deferred deletion runs.
QList<ShelfChip*> ShelfActions::chips() const {
    QList<ShelfChip*> found;
    for (int index = 0; index < m_layout->count(); ++index)
        if (auto* chip = qobject_cast<ShelfChip*>(m_layout->itemAt(index)->widget()))
            found << chip;
    return found;
}

void ShelfActions::setShare(std::function<void(const QList<ShelfItem>&)> share) {
    m_share = std::move(share);
    // The share chip's enabled state is set only while a row is built, so the key is cleared to
    // force a rebuild even when row and text stay the same.
    m_built.clear();
    follow();
}

// The order of the tests is the order of precedence: a running action hides a notice, and a notice
// hides the selection's actions.
ShelfActions::Row ShelfActions::currentRow() const {
    const ShelfState& state = m_shelf.state();
    if (state.working())
        return Row::Progress;
    if (state.notice())
        return Row::Notice;
    if (!state.selection().isEmpty())
        return onlyImages(m_shelf.selectedItems()) ? Row::ImageSelection : Row::Selection;
    return Row::Idle;
}

// By the names' extensions alone, as the chips are shown before any file is read.
bool ShelfActions::onlyImages(const QList<ShelfItem>& items) const {
    // std::all_of is true for an empty list, so emptiness is ruled out first; otherwise no items
    // at all would count as images.
    return !items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [](const ShelfItem& item) {
        return FileType::kindOf(item.path) == FileType::Kind::Image;
    });
}

void ShelfActions::follow() {
    const ShelfState& state = m_shelf.state();
    m_row = currentRow();
    switch (m_row) {
    case Row::Progress: m_text = *state.working(); break;
    case Row::Notice: m_text = *state.notice(); break;
    case Row::Selection: m_text = L("%lld ausgewählt", qint64(state.selection().size())); break;
    case Row::ImageSelection:
    case Row::Idle: m_text.clear(); break;
    }
    // Row number and text together identify the row's content. Going from two to three selected
    // images keeps the key at "2" and an empty text, so the chips stay; for other files the count
    // in the text changes and the row is rebuilt.
    const QString built = QString::number(int(m_row)) + QLatin1Char('\n') + m_text;
    if (built != m_built) {
        m_built = built;
        build();
    }
    update();
}

void ShelfActions::clearRow() {
    // takeAt() hands over the layout item but not its widget, so both are disposed of here. The
    // widget is deleted later because a chip's own click can change the shelf and lead back to
    // this point while the chip is still emitting. Until then it is hidden, and its name is
    // cleared so that paintEvent() can't find an old text area.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        delete item;
    }
}

void ShelfActions::build() {
    clearRow();
    switch (m_row) {
    case Row::Progress: {
        auto* spinner = new BusySpinner(this);
        spinner->setFixedSize(actionsSpinnerSide, actionsSpinnerSide);
        m_layout->addWidget(spinner);
        addLabel(m_text);
        m_layout->addSpacing(actionsProgressGap);
        NotchShelf* shelf = &m_shelf;
        // The callback is looked up on the click, so one set or cleared after the row was built is
        // respected.
        addChip(L("Abbrechen"), QStringLiteral("xmark"), std::nullopt, [shelf] {
            if (shelf->cancelAction)
                shelf->cancelAction();
        });
        break;
    }
    case Row::Notice: addLabel(m_text); break;
    case Row::ImageSelection: {
        NotchShelf* shelf = &m_shelf;
        // The selected items are read on the click. They can't be captured here, as the row is not
        // rebuilt when one selection of images replaces another.
        for (const QuickAction& quick : quickActions())
            addChip(quick.title, quick.symbol, std::nullopt, [shelf, action = quick.action] {
                if (shelf->perform)
                    shelf->perform(action, shelf->selectedItems());
            });
        m_layout->addStretch(1);
        m_layout->addSpacing(actionsImageGap - actionsSpacing);
        addSelectionChips(false);
        break;
    }
    case Row::Selection:
        addLabel(m_text);
        m_layout->addSpacing(actionsProgressGap);
        addSelectionChips(true);
        break;
    case Row::Idle: addIdleRow(); break;
    }
}

// The text takes the room the row leaves; it is painted by the bar.
void ShelfActions::addLabel(const QString& text) {
    auto* area = new QWidget(this);
    // paintEvent() finds the area by this name. The accessible name carries the text, which is
    // otherwise only painted and so out of reach of a screen reader.
    area->setObjectName(QString::fromLatin1(actionsTextArea));
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->setAccessibleName(text);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    area->setFixedHeight(actionsRowHeight);
    m_layout->addWidget(area, 1);
}

ShelfChip* ShelfActions::addChip(const QString& title, const QString& symbol, const std::optional<QString>& help,
                                 std::function<void()> run) {
    auto* chip = new ShelfChip(m_animator, title, symbol, help, std::move(run), this);
    m_layout->addWidget(chip);
    return chip;
}

// Without titles the wording moves to the help text, so a chip that shows just a symbol still has
// a name. The image row uses this form beside its quick actions, the other selection row the
// titled one.
void ShelfActions::addSelectionChips(bool titled) {
    NotchShelf* shelf = &m_shelf;
    ShelfChip* shareChip = titled ? addChip(L("Teilen"), QStringLiteral("square.and.arrow.up"), std::nullopt,
                                            [this] { share(); })
                                  : addChip({}, QStringLiteral("square.and.arrow.up"), L("Teilen"), [this] { share(); });
    shareChip->setEnabled(bool(m_share));
    if (titled)
        addChip(L("Aktionen"), QStringLiteral("ellipsis.circle"), std::nullopt, [this] { moreActions(); });
    else
        addChip({}, QStringLiteral("ellipsis.circle"), L("Weitere Aktionen"), [this] { moreActions(); });
    // Takes the selection as it is on the click, for the same reason as the quick actions.
    const auto remove = [shelf] { shelf->remove(shelf->state().selection()); };
    if (titled)
        addChip(L("Entfernen"), QStringLiteral("trash"), std::nullopt, remove);
    else
        addChip({}, QStringLiteral("trash"), L("Entfernen"), remove);
}

void ShelfActions::addIdleRow() {
    m_layout->addStretch(1);
    auto* sizeSwitch = new CardSizeSwitch(m_animator, actionsRowHeight, QStringLiteral("square.grid.3x3"),
                                          QStringLiteral("square.grid.2x2"), this);
    m_sizeSwitch = sizeSwitch;
    sizeSwitch->setLarge(ShelfTileGeometry::current(m_defaults) == ShelfTileSize::Large);
    Defaults* defaults = &m_defaults;
    // The switch only writes the setting. The watcher made in the constructor brings the new value
    // back to the switch, so a change made elsewhere takes the same path.
    connect(sizeSwitch, &CardSizeSwitch::chosen, this, [defaults](bool large) {
        ShelfSettings::tileSize.set(*defaults, toRaw(large ? ShelfTileSize::Large : ShelfTileSize::Normal));
    });
    m_layout->addWidget(sizeSwitch);
    NotchShelf* shelf = &m_shelf;
    addChip(L("Ablage leeren"), QStringLiteral("trash"), std::nullopt, [shelf] { shelf->clear(); });
}

void ShelfActions::paintEvent(QPaintEvent*) {
    // The image and idle rows have no text area, so nothing is drawn for them. As a direct child,
    // the area has its geometry in the bar's own coordinates and can be used for painting
    // unchanged.
    const auto* area = findChild<QWidget*>(QString::fromLatin1(actionsTextArea), Qt::FindDirectChildrenOnly);
    if (!area || m_text.isEmpty() || area->isHidden())
        return;
    QPainter painter(this);
    actionsTextStyle.drawLine(painter, QRectF(area->geometry()), m_text, Ink::primary(actionsTextOpacity),
                              Qt::AlignLeft | Qt::AlignVCenter);
}

void ShelfActions::share() {
    if (m_share)
        m_share(m_shelf.selectedItems());
}

std::unique_ptr<QMenu> ShelfActions::moreActionsMenu() {
    // The bar is the parent, but the returned pointer owns the menu; deleting the menu also takes
    // it off the bar's children.
    auto menu = std::make_unique<QMenu>(this);
    ShelfActionMenu::add(m_shelf.selectedItems(), m_shelf, *menu);
    return menu;
}

void ShelfActions::moreActions() {
    const std::unique_ptr<QMenu> menu = moreActionsMenu();
    // The menu stays empty when no file action takes the selected items, and then nothing pops up.
    // exec() returns once the menu closes, so the menu lives just long enough.
    if (!menu->isEmpty())
        menu->exec(QCursor::pos());
}

}  // namespace kelto
