#pragma once

#include <QString>
#include <QVariant>

namespace kelto {

class Defaults;

// A setting's value under a key name that a developer typed (a script's
// expectation), a registered default included; invalid when there is none.
// Reading only: nothing writes a setting by a typed name.
QVariant settingByName(const Defaults& defaults, const QString& key);

}  // namespace kelto
