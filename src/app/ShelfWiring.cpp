/*
 * Fills the callbacks of the panel's drag and key handling with calls on the shelf. They hold
 * references to the shelf and its drop state, so the shelf must outlive every use of them. File
 * actions cross this border as raw names and are converted here in both directions.
 */
#include "app/ShelfWiring.h"

#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchKeys.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfDropState.h"

namespace kelto::ShelfWiring {

void wireDrops(NotchFileDrags& drags, NotchShelf& shelf) {
    ShelfDropState& drop = shelf.state().drop();
    // No action and a name that fromRaw() cannot read both reach accept() as nullopt.
    drags.accept = [&shelf](const QList<QUrl>& files, std::optional<QString> action) {
        return shelf.accept(files, action ? fromRaw<FileAction>(*action) : std::nullopt);
    };
    drags.dropBegan = [&drop](const QList<QUrl>& files) { drop.begin(files); };
    drags.dropHovered = [&drop](std::optional<QPointF> point) { drop.hover(point); };
    drags.dropTargetAt = [&drop](QPointF point) -> std::optional<QString> {
        const std::optional<FileAction> action = drop.targetAt(point);
        return action ? std::optional<QString>(toRaw(*action)) : std::nullopt;
    };
    drags.clearDropTarget = [&drop] { drop.clearTarget(); };
}

void wireKeys(NotchKeys& keys, NotchShelf& shelf) {
    keys.selectAllOnShelf = [&shelf] { shelf.selectAll(); };
    // The selection is read at each call, so nothing has to be wired again when it changes.
    keys.shelfHasSelection = [&shelf] { return !shelf.selectedItems().isEmpty(); };
    keys.quickLookShelfSelection = [&shelf] { shelf.quickLook(shelf.selectedItems()); };
    keys.removeShelfSelection = [&shelf] { shelf.remove(shelf.state().selection()); };
}

}  // namespace kelto::ShelfWiring
