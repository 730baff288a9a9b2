#pragma once

#include <QtGlobal>

namespace kelto {

// The height in points the list of mirrored notifications needs inside the
// alert bubble: a 38 pt header, 50 pt per shown row (the empty notice takes
// one row) and below them either the 26 pt button that reveals more rows or
// 8 pt of free space. Four rows show at most, six once all are asked for.
// `count` is every mirrored notification, not only the shown ones.
qreal mirrorListHeight(int count, bool showsAll);

}  // namespace kelto
