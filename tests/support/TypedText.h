#pragma once

#include <QString>
#include <QVariant>

namespace kelto::test {

// A value as text that shows every type, so 1, 1.0, true and "1" differ:
// "int:1", "double:1", "bool:true", "string:1", "data:<hex>", "[…]", "{k=…}".
QString typed(const QVariant& value);

}  // namespace kelto::test
