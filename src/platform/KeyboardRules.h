#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class QIODevice;

namespace kelto {

// What the X keyboard rules say about layouts: which layout a keyboard group
// uses, and which language a layout is for.
namespace KeyboardRules {

// The layout of `group` in the NUL-separated rules names (rules, model,
// layouts, variants, options) that the server publishes as
// _XKB_RULES_NAMES; none when there is no such layout.
std::optional<QString> layoutOfGroup(const QByteArray& rulesNames, int group);

// The first language of each layout in the rules' layout list
// (xkeyboard-config's evdev.xml), as two upper-case letters. Variants, and
// layouts without a language that has a two-letter code, are left out.
QHash<QString, QString> languagesOfLayouts(QIODevice& rules);

}  // namespace KeyboardRules
}  // namespace kelto
