/*
 * Turns Qt modifier flags and a few keys into the text shown to people. combination() builds on
 * held(), which walks a fixed order and asks modifier() for each name. Names that differ between
 * languages go through L(), so the result follows the catalogue installed at the time of the call.
 */
#include "core/KeyNames.h"

#include "core/Localization.h"

#include <QStringList>

#include <array>

namespace kelto {

namespace {

// The order in which the modifiers are written.
constexpr std::array keyNamesOrder = {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::MetaModifier};

}  // namespace

QString KeyNames::modifier(Qt::KeyboardModifier modifier) {
    switch (modifier) {
    case Qt::ControlModifier: return L("Strg");
    case Qt::AltModifier: return QStringLiteral("Alt");
    case Qt::ShiftModifier: return L("Umschalt");
    case Qt::MetaModifier: return QStringLiteral("Super");
    default: return QString();
    }
}

QString KeyNames::held(Qt::KeyboardModifiers modifiers) {
    QStringList names;
    for (const Qt::KeyboardModifier one : keyNamesOrder)
        if (modifiers.testFlag(one))
            names.append(modifier(one));
    return names.join(u'+');
}

QString KeyNames::combination(Qt::KeyboardModifiers modifiers, const QString& key) {
    const QString names = held(modifiers);
    // Without a named modifier the key stands alone, so "K" gets no leading "+". The explicit
    // QString gives both branches one type.
    return names.isEmpty() ? key : QString(names + u'+' + key);
}

std::optional<QString> KeyNames::word(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return: return L("Eingabe");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backspace: return L("Rücktaste");
    case Qt::Key_Escape: return QStringLiteral("Esc");
    case Qt::Key_Space: return L("Leertaste");
    default: return std::nullopt;
    }
}

}  // namespace kelto
