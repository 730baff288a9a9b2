#pragma once

#include "core/JsonLineParser.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace kelto {

// Readings shared by the agents' archives: typed members of a parsed line,
// the lines of a file's end, and the one-line form of a tool call.
namespace ArchiveLine {

using Object = JsonLineParser::Object;

// A member that is text; none when it is missing or of another kind.
std::optional<QString> text(const Object& object, std::string_view key);
// Whether a member is the boolean true.
bool isTrue(const Object& object, std::string_view key);
// A member that is an array whose every element is an object; none for
// anything else (a text, or an array holding a text among its objects).
std::optional<QList<Object>> objects(const Object& object, std::string_view key);
// The "text" members of `objects` that are text, in order.
QStringList texts(const QList<Object>& objects);

// The line's "timestamp" when it is an internet date and time with a
// fraction of a second; a time without a fraction gives none.
std::optional<QDateTime> timestamp(const Object& line);

// The non-empty lines of a file's end read with a budget of `budget`
// bytes. When the text fills the budget, its first line is dropped: the read
// most likely began inside it.
QList<QByteArrayView> linesOfEnd(const QByteArray& utf8, qint64 budget);

// The one-line text of a tool call: the name alone without an argument,
// otherwise the name, " · " and the first 90 characters of the argument.
QString toolLine(const QString& name, const std::optional<QString>& argument);
// The name of a tool call without one.
QString unnamedTool();

// The last component of a path, as a file name ("/a/b/" gives "b").
QString lastPathComponent(const QString& path);

}  // namespace ArchiveLine
}  // namespace kelto
