/*
 * Runs the file actions through the drop state's accepts predicate and turns those that pass into
 * menu entries, in two passes, so the conversion submenu stands ahead of the plain entries. Each
 * entry holds its own copy of the items and calls the shelf's perform callback when triggered.
 */
#include "ui/shelf/ShelfActionMenu.h"

#include "core/Localization.h"
#include "model/shelf/NotchShelf.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolFont.h"

#include <QMenu>
#include <QPixmap>

namespace kelto::ShelfActionMenu {

namespace {

QIcon menuSymbolIcon(const QString& name) {
    return QIcon(QPixmap::fromImage(SymbolFont::image(name, 16, Ink::white(0.9))));
}

}  // namespace

void add(const QList<ShelfItem>& items, NotchShelf& shelf, QMenu& menu) {
    const auto& accepts = shelf.state().drop().accepts;
    if (!accepts || !shelf.perform || items.isEmpty())
        return;
    QList<QUrl> urls;
    for (const ShelfItem& item : items)
        urls << QUrl::fromLocalFile(item.path);
    QList<FileAction> kept;
    for (const FileAction action : allCases<FileAction>())
        if (accepts(action, urls))
            kept << action;
    // Entries keep a pointer to the shelf, so it must outlive the menu. They test perform again
    // when triggered, as it may have been cleared while the menu was open.
    NotchShelf* target = &shelf;
    const auto run = [target, items](FileAction action) {
        return [target, items, action] {
            if (target->perform)
                target->perform(action, items);
        };
    };
    QMenu* conversions = nullptr;
    for (const FileAction action : std::as_const(kept)) {
        if (!isConversion(action))
            continue;
        // Made on the first conversion that was kept, so no empty submenu appears.
        if (!conversions) {
            conversions = menu.addMenu(menuSymbolIcon(QStringLiteral("photo")), L("Umwandeln"));
        }
        conversions->addAction(label(action), &menu, run(action));
    }
    for (const FileAction action : std::as_const(kept))
        if (!isConversion(action))
            menu.addAction(menuSymbolIcon(symbol(action)), label(action), &menu, run(action));
}

}  // namespace kelto::ShelfActionMenu
