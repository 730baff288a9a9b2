#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringView>

namespace kelto {

// The modules beside the program (libkelto-<name>.so) that carry a backend's
// client libraries: a library that only one feature needs is loaded when
// that feature is first used, not with every start of the program. A
// module stays loaded for the rest of the process once loaded, since the
// objects it made run its code.
namespace LinuxModules {

// The folder of the modules, where the programs that a module runs are
// installed beside it.
QString folder();

// The entry point `symbol` of the module `name`, loading the module on the
// first call; null when the module cannot be loaded or lacks the symbol
// (the log says why). Any thread.
QFunctionPointer entry(QStringView name, const char* symbol);

// The same, as the entry point's own function type.
template <typename Function>
Function entry(QStringView name, const char* symbol) {
    return reinterpret_cast<Function>(entry(name, symbol));
}

}  // namespace LinuxModules

}  // namespace kelto
