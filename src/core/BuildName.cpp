/*
 * Returns the name fixed at build time by a generated header.
 */
#include "core/BuildName.h"

#include "generated/BuildNameValue.h"

namespace kelto {

QString buildName() { return QStringLiteral(KELTO_BUILD_NAME); }

}  // namespace kelto
