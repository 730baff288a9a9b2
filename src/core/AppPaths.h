#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Where the program keeps its files, after the XDG base-directory rules.
// Every path is computed from the environment at each call, so a changed
// HOME or XDG_* variable takes effect at once. A variable that is unset,
// empty or not an absolute path counts as absent.
namespace AppPaths {

// $XDG_DATA_HOME/kelto (default ~/.local/share/kelto): the program's documents.
QString applicationFolder();

// $XDG_CACHE_HOME/app.kelto.mac (default ~/.cache/app.kelto.mac): diagnostic logs.
QString cachesFolder();

// $XDG_CONFIG_HOME (default ~/.config): the user's settings of every program.
QString configHome();

// $XDG_CONFIG_HOME/kelto (default ~/.config/kelto): holds defaults.json.
QString configFolder();

// A private folder (mode 0700, owned by us, unpredictable name) for files that
// are executed or whose names are predictable. It is made exclusively under
// $XDG_RUNTIME_DIR, or under QDir::tempPath() when that is unusable, once per
// process; it is made anew when it vanished, stopped being private, or the
// runtime folder changed. It is not removed at exit: a script handed to
// another program may still be in use then. None when it cannot be made.
std::optional<QString> runtimeFolder();

// A new private folder (mode 0700, made exclusively with an unpredictable
// name that starts with `prefix`) inside runtimeFolder(), for one run of a
// program that reads settings from its working folder, which nobody else may
// plant there. The caller removes it. None when it cannot be made.
std::optional<QString> freshRuntimeFolder(const QString& prefix);

// Whether `path` lies inside a private folder that this program, in this or
// an earlier process, made under the runtime folder.
bool isInRuntimeFolders(const QString& path);

// Makes `path` and its missing parents; folders made here get mode 0700,
// existing ones are left as they are. True when `path` is a folder afterwards.
bool ensureFolder(const QString& path);

// `folder` joined with the single name `name`, or none when `name` could
// leave the folder or name no entry in it: empty, ".", "..", or holding "/"
// or a NUL character.
std::optional<QString> childPath(const QString& folder, QStringView name);

}  // namespace AppPaths
}  // namespace kelto
