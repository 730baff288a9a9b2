#pragma once

#include <QString>

namespace kelto {

namespace ChatFolders {

// Whether an agent may work in `path` in code mode: an absolute path to an
// existing folder (links followed) that is neither "/" nor the home folder.
bool validCodeFolder(const QString& path);

}  // namespace ChatFolders

}  // namespace kelto
