#pragma once

#include "platform/linux/LinuxDesktopEntry.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace kelto {

// Turns a desktop entry's Exec line into the argument lists to run, with no
// shell in between. The line is split after the desktop-entry quoting rules
// (double quotes; \" \` \$ \\ inside them) and its field codes are expanded:
// %f/%F local files, %u/%U URLs, %i the icon, %c the name, %k the entry's
// file, %% a percent sign; the deprecated codes are removed, and an argument
// they alone made goes with them. Every file or URL becomes exactly one
// argument, whatever characters it holds. Field codes inside quotes are
// dropped, never expanded, so input can never land inside an argument
// another program parses as a command.
class LinuxDesktopExec {
public:
    // One argument list (program first) per process to start: an entry that
    // takes a single file or URL (%f, %u) is started once per input. None
    // when the Exec line is missing or malformed, or names its program
    // through a field code.
    static std::optional<QList<QStringList>> commands(const LinuxDesktopEntry& entry, const QList<QUrl>& urls,
                                                      const QLocale& locale = QLocale());

private:
    // A segment of an argument: literal text, or a field code letter.
    struct Segment {
        QString text;
        QChar code;  // null for literal text
    };
    struct Argument {
        QList<Segment> segments;
        bool hasLiteral = false;  // quotes or text: stays even when it expands to nothing
    };
    // What one started process gets.
    struct Inputs {
        QString file;  // for %f
        QString url;   // for %u
        QStringList files;
        QStringList urls;
    };

    static std::optional<QList<Argument>> split(const QString& exec);
    static void appendArgument(QList<Argument>& arguments, const Argument& argument);
    static void appendText(Argument& argument, QChar c);
    static bool appendFieldCode(Argument& argument, QChar code, bool quoted);
    static bool isLiteral(const Argument& argument);
    static bool usesCode(const QList<Argument>& arguments, QChar code);
    static QList<Inputs> inputsPerProcess(const QList<Argument>& arguments, const QList<QUrl>& urls);
    static bool expandArgument(const Argument& argument, const LinuxDesktopEntry& entry, const Inputs& inputs,
                               const QLocale& locale, QStringList& command);
};

}  // namespace kelto
