#pragma once

#include "model/shelf/ShelfItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The shelf folder's layout: every copy lives alone in an item folder named
// by its id, directly inside the shelf folder. These operations touch only
// the file system, so any thread may call them; failures leave no partial
// item folder behind and report only "none".
class ShelfFolder {
public:
    // How the name of a copy still being made begins (Qt's own file copies
    // use it too); such a copy is never taken for a shelved file.
    static inline const QString unfinishedPrefix = QStringLiteral("qt_temp.");

    // The item that `path` names when it follows the layout (an absolute
    // path whose parent is directly in `shelf` and is named by a UUID);
    // decided on the cleaned path alone.
    static std::optional<ShelfItem> itemAt(const QString& shelf, const QString& path);

    // Whether `item`'s folder is a real folder (not a link) directly in
    // `shelf`: only such folders and their files are ever thrown away.
    static bool owns(const QString& shelf, const ShelfItem& item);

    // Copies (or moves) the file or folder `source` into a new item folder
    // in `shelf`.
    static std::optional<ShelfItem> copyIn(const QString& shelf, const QString& source, bool move);

    // Writes `data` as a new item file `name` (a single file name) in `shelf`.
    static std::optional<ShelfItem> write(const QString& shelf, const QString& name, const QByteArray& data);

    // Deletes `item`'s folder with what is left in it, when `owns` allows;
    // links inside are removed, never followed.
    static void removeItemFolder(const QString& shelf, const ShelfItem& item);

    // Every item found in `shelf`: real item folders holding exactly one file
    // or folder that is not a link, the most recently made first.
    static QList<ShelfItem> scan(const QString& shelf);

private:
    // A new, empty item folder in `shelf` (made with mode 0700).
    static std::optional<QString> makeItemFolder(const QString& shelf, const QUuid& id);
    static void removeFolder(const QString& folder);
};

}  // namespace kelto
