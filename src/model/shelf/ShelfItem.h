#pragma once

#include <QFileInfo>
#include <QString>
#include <QUuid>

namespace kelto {

// One file on the shelf: a private copy at <shelf folder>/<ID>/<name>, where
// the item folder holds exactly that file. `id` names the item folder, so the
// same file name can sit on the shelf many times without a clash.
struct ShelfItem {
    QUuid id;
    QString path;  // absolute path of the copy

    // The item folder (the parent of the copy).
    QString folder() const { return QFileInfo(path).path(); }
    QString fileName() const { return QFileInfo(path).fileName(); }

    // The name of an item folder: the id as an upper-case UUID without braces.
    static QString folderName(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

    bool operator==(const ShelfItem&) const = default;
};

}  // namespace kelto
