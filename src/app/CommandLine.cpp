/*
 * Sorts a command line into one of four requests in a single pass and holds the usage text.
 * Reading stops at the first argument that settles the matter, so later ones are not looked at.
 * URLs are neither collected nor checked here.
 */
#include "app/CommandLine.h"

namespace kelto::CommandLine {

Reading read(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--help" || argument == u"-h")
            return {Request::Help, {}};
        if (argument == u"--version")
            return {Request::Version, {}};
        // Must come after the two known long options, which also begin with two dashes, and before
        // the single-dash test, which would otherwise take an unknown long option for a key and
        // skip its value.
        if (argument.startsWith(u"--"))
            return {Request::Invalid, argument};
        // A lone "-" has size 1 and passes like any plain word.
        if (argument.size() > 1 && argument.startsWith(u'-')) {
            // The value belongs to the key, whatever it looks like.
            if (i + 1 == arguments.size())
                return {Request::Invalid, argument};
            // Steps over the value so that it is not read as an option: with "kelto -Key --help",
            // i goes from 1 to 2 here and to 3 in the loop, and the result is Run, not Help.
            ++i;
        }
    }
    return {};
}

QString usage() {
    return QStringLiteral(
        "Usage: kelto [kelto://URL ...] [-Key value ...]\n"
        "\n"
        "Shows the notch panel at the top edge of the screen. One kelto runs per user:\n"
        "started again, it hands its URLs (or, without any, a request to show itself)\n"
        "to the running one and exits.\n"
        "\n"
        "Arguments:\n"
        "  kelto://notify?title=TEXT&subtitle=TEXT&symbol=NAME&tint=COLOUR&duration=SECONDS\n"
        "                  show a message in the notch. title: required, up to 60\n"
        "                  characters; subtitle: the line below it, up to 90; symbol: a\n"
        "                  symbol name such as bell.fill (the default); tint: white (the\n"
        "                  default), orange, green, blue or red; duration: seconds on\n"
        "                  screen, 2 to 20, 4.5 when left out. Values are URL-encoded.\n"
        "  -Key value      use value for the setting Key while this start runs, for\n"
        "                  example -AppleLanguages '(de)' for German texts\n"
        "  -h, --help      print this help and exit\n"
        "  --version       print the version and exit\n");
}

}  // namespace kelto::CommandLine
