#pragma once

#include <QString>

#include <optional>

namespace kelto {

// The name every file action gives what it writes: the source's base name,
// a suffix in parentheses when there is one, and the written type's
// extension; a blank and 2, 3, … before the extension while the name is
// taken in `folder`. Nothing is created or reserved.
namespace OutputName {

QString path(const QString& source, const std::optional<QString>& suffix, const QString& extension,
             const QString& folder);

}  // namespace OutputName
}  // namespace kelto
