#pragma once

#include <QString>

namespace kelto {

// The name of the build this program came from, as the build system knew
// it: the one the packager gave (the build option KELTO_BUILD), else
// `git describe` of the source tree when it was built ("v1.2-3-gabc1234",
// "abc1234-dirty"). Empty when neither was known.
QString buildName();

}  // namespace kelto
