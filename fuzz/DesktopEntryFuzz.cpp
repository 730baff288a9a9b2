// Desktop entries and their Exec lines. Whatever the entry says, a file
// handed to the program it names is never split over several arguments,
// and no command is started without a program.

#include "FuzzInput.h"

#include "platform/linux/LinuxDesktopEntry.h"
#include "platform/linux/LinuxDesktopExec.h"

#include <QUrl>

using namespace kelto;

namespace {

// A file name made to break a careless splitter: blanks, quotes, a field
// code, a command substitution and a line break.
const QString awkwardPath = QStringLiteral("/tmp/a b\"c'd %f $(touch x);`y`\\\n.txt");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LinuxDesktopEntry entry = LinuxDesktopEntry::parse(fuzz::bytes(data, size));
    entry.localeString(QStringLiteral("Name"), QLocale(QLocale::German, QLocale::Germany));
    entry.boolean(QStringLiteral("Hidden"));
    const QUrl file = QUrl::fromLocalFile(awkwardPath);
    const std::optional<QList<QStringList>> commands = LinuxDesktopExec::commands(entry, {file, file});
    if (!commands)
        return 0;
    for (const QStringList& command : *commands) {
        fuzz::check(!command.isEmpty() && !command.first().isEmpty(), "a command names its program");
        for (const QString& argument : command) {
            if (argument.contains(QStringLiteral("$(touch x)")))
                fuzz::check(argument.contains(awkwardPath) || argument.contains(file.toString()),
                            "a file is never split over several arguments");
        }
    }
    return 0;
}
