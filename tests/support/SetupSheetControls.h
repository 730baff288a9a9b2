#pragma once

#include "ui/settings/accounts/setup/ProviderSetupSheet.h"

#include <QLineEdit>
#include <QPushButton>

namespace kelto::test {

// The controls of a provider setup sheet as a person finds them: a shown
// field by the name a screen reader says, a button by its text.
inline QLineEdit* setupField(const ProviderSetupSheet& sheet, const QString& name) {
    for (QLineEdit* edit : sheet.findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == name && edit->isVisible())
            return edit;
    }
    qFatal("no field %s", qPrintable(name));
}

inline QPushButton* setupButton(const ProviderSetupSheet& sheet, const QString& text) {
    for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
}

}  // namespace kelto::test
