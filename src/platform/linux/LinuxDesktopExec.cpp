/*
 * Parses a command line into arguments made of literal and field-code segments, then expands them
 * for the URLs to open. commands() drives this: split() builds the arguments once,
 * inputsPerProcess() decides how many processes are wanted, and expandArgument() fills in the
 * argument list of each. Splitting comes before expansion, so a space or quote in a file name
 * cannot create another argument. A failure in splitting or expanding makes the whole result none,
 * so a partial list of commands is not returned.
 */
#include "platform/linux/LinuxDesktopExec.h"

namespace kelto {

namespace {
bool isArgumentSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isEscapableInQuotes(QChar c) {
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

bool isExpandedCode(QChar code) {
    return QStringView(u"fFuUick").contains(code);
}

bool isDeprecatedCode(QChar code) {
    return QStringView(u"dDnNvm").contains(code);
}
}  // namespace

std::optional<QList<QStringList>> LinuxDesktopExec::commands(const LinuxDesktopEntry& entry,
                                                             const QList<QUrl>& urls, const QLocale& locale) {
    // The line passes through two layers of escapes: string() resolves those of the entry file,
    // split() those of the quoting. In the file, "\\$5" in quotes becomes "\$5" after the first
    // and $5 after the second.
    const std::optional<QList<Argument>> arguments = split(entry.string(QStringLiteral("Exec")));
    if (!arguments || arguments->isEmpty() || !isLiteral(arguments->first()))
        return std::nullopt;
    QList<QStringList> result;
    for (const Inputs& inputs : inputsPerProcess(*arguments, urls)) {
        QStringList command;
        for (const Argument& argument : *arguments) {
            if (!expandArgument(argument, entry, inputs, locale, command))
                return std::nullopt;
        }
        // A program written as "" passes isLiteral(), since it holds no field code, and is
        // rejected here.
        if (command.isEmpty() || command.first().isEmpty())
            return std::nullopt;
        result << command;
    }
    return result;
}

std::optional<QList<LinuxDesktopExec::Argument>> LinuxDesktopExec::split(const QString& exec) {
    QList<Argument> arguments;
    Argument current;
    // Tracks whether an argument has begun, which its text cannot tell: "" is an argument with no
    // characters. Runs of separators add nothing, because the flag is cleared at the first one.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        const bool hasNext = i + 1 < exec.size();
        if (!quoted && isArgumentSeparator(c)) {
            if (inArgument)
                appendArgument(arguments, std::exchange(current, Argument{}));
            inArgument = false;
            continue;
        }
        inArgument = true;
        // Quotes may open and close within an argument: a"b c"d becomes the single argument ab cd.
        // Setting hasLiteral keeps an empty pair of quotes as an empty argument.
        if (c == u'"') {
            quoted = !quoted;
            current.hasLiteral = true;
        } else if (c == u'%') {
            if (!hasNext || !appendFieldCode(current, exec.at(++i), quoted))
                return std::nullopt;
        } else if (c == u'\\' && quoted && hasNext && isEscapableInQuotes(exec.at(i + 1))) {
            appendText(current, exec.at(++i));
        } else if (c == u'\\' && !quoted) {
            // Reserved outside quotes; read as an escape of the next character.
            if (!hasNext)
                return std::nullopt;
            appendText(current, exec.at(++i));
        } else {
            // Inside quotes, a backslash before a character that needs no escape also ends up here
            // and stays as text.
            appendText(current, c);
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        appendArgument(arguments, current);
    return arguments;
}

// An argument that held only deprecated codes is removed with them, so the
// next one is seen where it stands: "%d %f" names its program by an input.
void LinuxDesktopExec::appendArgument(QList<Argument>& arguments, const Argument& argument) {
    if (!argument.segments.isEmpty() || argument.hasLiteral)
        arguments << argument;
}

void LinuxDesktopExec::appendText(Argument& argument, QChar c) {
    argument.hasLiteral = true;
    // Text after a field code needs a segment of its own: --in=%f.txt becomes the text --in=, the
    // code f and the text .txt, which expand in that order.
    if (argument.segments.isEmpty() || !argument.segments.last().code.isNull())
        argument.segments.append(Segment{});
    argument.segments.last().text += c;
}

// False for a code that is not defined at all: the line is malformed.
bool LinuxDesktopExec::appendFieldCode(Argument& argument, QChar code, bool quoted) {
    if (code == u'%') {
        appendText(argument, code);
        return true;
    }
    if (isDeprecatedCode(code))
        return true;
    // An unknown letter such as %z fails here, and with it the whole line.
    if (!isExpandedCode(code))
        return false;
    // A quoted code leaves no segment, but the quotes have set hasLiteral, so "%f" expands to one
    // empty argument.
    if (!quoted)
        argument.segments.append(Segment{QString(), code});
    return true;
}

// The program must be named by the line itself, never by an input.
bool LinuxDesktopExec::isLiteral(const Argument& argument) {
    for (const Segment& segment : argument.segments) {
        if (!segment.code.isNull())
            return false;
    }
    return true;
}

bool LinuxDesktopExec::usesCode(const QList<Argument>& arguments, QChar code) {
    for (const Argument& argument : arguments) {
        for (const Segment& segment : argument.segments) {
            if (segment.code == code)
                return true;
        }
    }
    return false;
}

QList<LinuxDesktopExec::Inputs> LinuxDesktopExec::inputsPerProcess(const QList<Argument>& arguments,
                                                                   const QList<QUrl>& urls) {
    Inputs all;
    // Runs parallel to all.urls, so that one index finds both forms of an input. all.files is
    // shorter when some URLs are not local and cannot be indexed that way.
    QStringList fileOfUrl;  // per URL: its local path, or empty
    for (const QUrl& url : urls) {
        all.urls << QString::fromUtf8(url.toEncoded());
        fileOfUrl << (url.isLocalFile() ? url.toLocalFile() : QString());
        if (url.isLocalFile())
            all.files << url.toLocalFile();
    }
    QList<Inputs> perProcess;
    // A program that takes one URL or file is started once for each.
    if (usesCode(arguments, u'u')) {
        // %u is tested before %f, so a line with both starts one process per URL, and %f is empty
        // for a URL that is not local.
        for (qsizetype i = 0; i < all.urls.size(); ++i)
            perProcess << Inputs{fileOfUrl.at(i), all.urls.at(i), all.files, all.urls};
    } else if (usesCode(arguments, u'f')) {
        for (const QString& file : all.files)
            perProcess << Inputs{file, QString(), all.files, all.urls};
    }
    // Reached with no inputs, with list codes or no codes at all, and when %f finds no local file.
    // One process still starts: "app %f" given only a web address runs plain app.
    if (perProcess.isEmpty())
        perProcess << all;
    return perProcess;
}

// Appends what `argument` expands to; false when it cannot be expanded.
bool LinuxDesktopExec::expandArgument(const Argument& argument, const LinuxDesktopEntry& entry,
                                      const Inputs& inputs, const QLocale& locale, QStringList& command) {
    // List codes and the icon may add several arguments or none, which works only when the code is
    // the whole argument. %F with two files appends two arguments, with no files nothing.
    const bool standalone = argument.segments.size() == 1 && !argument.hasLiteral;
    if (standalone) {
        const QChar code = argument.segments.first().code;
        if (code == u'F') {
            command << inputs.files;
            return true;
        }
        if (code == u'U') {
            command << inputs.urls;
            return true;
        }
        if (code == u'i') {
            const QString icon = entry.string(QStringLiteral("Icon"));
            if (!icon.isEmpty())
                command << QStringLiteral("--icon") << icon;
            return true;
        }
    }
    // The segments are joined into one argument: --file=%f with the file "a b.txt" gives --file=a
    // b.txt as a single list element. A list code or the icon among other text fails.
    QString text;
    for (const Segment& segment : argument.segments) {
        switch (segment.code.unicode()) {
        case 0: text += segment.text; break;
        case 'f': text += inputs.file; break;
        case 'u': text += inputs.url; break;
        case 'c': text += entry.localeString(QStringLiteral("Name"), locale); break;
        case 'k': text += entry.path(); break;
        default: return false;  // lists and the icon stand only as arguments of their own
        }
    }
    // A lone %f without a file disappears, while "" or --file=%f keeps its place even with nothing
    // to insert.
    if (!text.isEmpty() || argument.hasLiteral)
        command << text;
    return true;
}

}  // namespace kelto
