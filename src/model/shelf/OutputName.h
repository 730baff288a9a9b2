#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kelto {

// The name every file action gives what it writes: the source's base name,
// a suffix in parentheses when there is one, and the written type's
// extension; a blank and 2, 3, … before the extension while the name is
// taken in `folder`. The base name is cut short where the name would not fit
// in maxNameBytes. Nothing is created or reserved.
namespace OutputName {

// A name may take 255 bytes; the writers add up to 7 for the temporary file
// they write beside it ("name.XXXXXX") before it takes the name.
inline constexpr qsizetype maxNameBytes = 255 - 7;

QString path(const QString& source, const std::optional<QString>& suffix, const QString& extension,
             const QString& folder);

}  // namespace OutputName
}  // namespace kelto
