/*
 * Scans the bytes once with a stack of open objects and arrays, and notes the line of each key
 * when its string is read. A full parse is not needed: brackets, commas and quotes are enough to
 * tell keys from values. The constructor fills the map, and line() then only looks paths up in it.
 */
#include "model/providers/JsonKeyLines.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace kelto {

namespace {

// One open object or array. lastKey names the member whose value is being read; expectingKey
// separates a key from a text value.
struct Frame {
    bool isObject = false;
    QString path;
    QString lastKey;
    bool expectingKey = false;
};

QString joined(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + u'.' + key;
}

// Reads the string that starts at the quote at `index`; leaves `index` on
// its closing quote. False when the text ends first.
bool readString(const QByteArray& text, qsizetype& index, QByteArray& out) {
    out.clear();
    for (++index; index < text.size(); ++index) {
        const char c = text.at(index);
        if (c == '"')
            return true;
        if (c == '\\') {
            if (++index >= text.size())
                return false;
            // Taking the character after a backslash as it stands keeps an escaped quote from
            // ending the string.
            out.append(text.at(index));
            continue;
        }
        if (c == '\n')
            return false;
        out.append(c);
    }
    return false;
}

}  // namespace

JsonKeyLines::JsonKeyLines(const QByteArray& text) {
    QList<Frame> stack;
    int line = 1;
    QByteArray string;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char c = text.at(index);
        switch (c) {
        case '\n':
            ++line;
            break;
        case '{':
        case '[': {
            QString path;
            // An object in an array has no key of its own, so it takes the array's path: in
            // {"a":[{"b":1}]} the inner key is "a.b".
            if (!stack.isEmpty())
                path = stack.last().isObject ? joined(stack.last().path, stack.last().lastKey) : stack.last().path;
            stack.append(Frame{c == '{', path, QString(), c == '{'});
            break;
        }
        case '}':
        case ']':
            if (stack.isEmpty())
                return;
            stack.removeLast();
            break;
        case ',':
            if (!stack.isEmpty() && stack.last().isObject)
                stack.last().expectingKey = true;
            break;
        case '"': {
            if (!readString(text, index, string))
                return;
            if (stack.isEmpty() || !stack.last().isObject || !stack.last().expectingKey)
                break;
            Frame& frame = stack.last();
            frame.lastKey = QString::fromUtf8(string);
            frame.expectingKey = false;
            m_lines.insert(joined(frame.path, frame.lastKey), m_lines.value(joined(frame.path, frame.lastKey), line));
            break;
        }
        default:
            break;
        }
    }
}

int JsonKeyLines::line(const QString& path) const {
    static const QRegularExpression index(QStringLiteral("\\[[0-9]*\\]"));
    QString key = QString(path).remove(index);
    while (!key.isEmpty()) {
        // Real lines start at 1, so 0 can stand for a path that is not in the map.
        if (const int found = m_lines.value(key); found > 0)
            return found;
        const qsizetype dot = key.lastIndexOf(u'.');
        key = dot < 0 ? QString() : key.left(dot);
    }
    return 0;
}

int JsonKeyLines::lineAt(const QByteArray& text, qsizetype offset) {
    return int(text.left(std::clamp<qsizetype>(offset, 0, text.size())).count('\n')) + 1;
}

}  // namespace kelto
