#pragma once

#include <QString>
#include <QStringList>

namespace kelto::CommandLine {

enum class Request {
    Run,      // start, or hand the URLs to the running program
    Help,     // print the usage and exit
    Version,  // print the version and exit
    Invalid,  // an option the program does not know: the usage on standard error
};

struct Reading {
    Request request = Request::Run;
    QString invalid;  // the argument that made the line invalid
};

// Reads the program's arguments (`arguments` begins with the program's
// name). Besides "--help" ("-h") and "--version", the program takes
// "kelto:" URLs and "-Key value" pairs, which set a setting for this run
// (a relaunch in another language passes "-AppleLanguages (de)"); any other
// argument starting with "--", and a "-Key" with no value after it, is
// invalid. The first of help, version or an invalid argument decides.
Reading read(const QStringList& arguments);

// The usage text, ending in a line break.
QString usage();

}  // namespace kelto::CommandLine
