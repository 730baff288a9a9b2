#pragma once

#include <QString>
#include <QStringList>

namespace kelto {

// The gear and tab click test's report: whether the session lets the
// program make real input, whether the gear click brought up a new window,
// and which pages the tab clicks reached (every expected one, or what is
// missing). Three lines, each ending in a line feed.
struct ClickTestReport {
    bool inputAllowed = false;
    bool gearOpened = false;
    QStringList reached;   // section ids in the order first reached
    QStringList expected;  // every page id but the first

    QString text() const;
};

}  // namespace kelto
