#pragma once

#include <QtGlobal>

#include <array>

namespace kelto {

// The actions the desktop file (resources/kelto.desktop) offers beside
// starting the program: each calls a method of the program's D-Bus
// interface (its "Exec=" line). The file names each action in English
// ("Name=") and in the language of every catalogue ("Name[de]=" …), with the
// catalogues' translations of the German text here; a test holds the file
// to the catalogues.
namespace DesktopActions {

struct Action {
    const char* id;    // the file's "[Desktop Action <id>]"
    const char* name;  // German source text of its name
};

inline constexpr std::array actions = {
    Action{"open-notch", QT_TRID_NOOP("Notch öffnen")},
    Action{"start-timer", QT_TRID_NOOP("Timer starten")},
};

}  // namespace DesktopActions
}  // namespace kelto
