#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// Damaged documents are kept beside their store for the user to recover by
// hand, each under a name of its own: "<base>.kaputt.json", then
// "<base>.kaputt-2.json", "<base>.kaputt-3.json" and so on. No copy ever
// replaces an earlier one.
namespace SetAside {

// The copies of `base` kept in `folder` so far.
QStringList kept(const QString& folder, const QString& base);

// Moves the file at `path` aside under the next free name beside it; the
// new path, or none when it could not be moved.
std::optional<QString> move(const QString& path);

// Writes `content` to the next free name in `folder` (made when missing),
// unless a kept copy already holds exactly these bytes; the path of the
// copy that holds them, or none when none could be written.
std::optional<QString> keep(const QString& folder, const QString& base, const QByteArray& content);

}  // namespace SetAside
}  // namespace kelto
