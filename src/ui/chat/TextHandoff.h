#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace kelto {

class Pasteboard;
class Workspace;

// Where a view's text leaves it: a web address it opens, a text it copies.
// Either may be missing; the view then offers neither the click nor the
// menu entry.
struct TextHandoff {
    std::function<void(const QUrl&)> openLink = {};
    std::function<void(const QString&)> copy = {};

    // The desktop's opener and clipboard; a missing service leaves its half
    // empty.
    static TextHandoff toDesktop(Workspace* workspace, Pasteboard* pasteboard);
};

}  // namespace kelto
