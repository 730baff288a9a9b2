#pragma once

#include "model/pages/NotchPage.h"

#include <QList>
#include <QString>

namespace kelto::test {

// Pages written as text, for tables: "a: timer:small@0,0 music@2,0 | b:" is
// page a with a small timer at column 0, row 0 and music (its default size)
// at column 2, then the empty page b. Sizes are shown only where stored.
QString describe(const NotchPage& page);
QString describe(const QList<NotchPage>& pages);
// The pages such a text names; a fixture that does not read is fatal.
QList<NotchPage> pagesFrom(const QString& text);
// The stored form of the pages, as the store keeps it under "notchPages".
QString pagesJson(const QList<NotchPage>& pages);

}  // namespace kelto::test
