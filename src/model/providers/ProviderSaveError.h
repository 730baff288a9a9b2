#pragma once

#include <QString>

namespace kelto {

// Why a user-defined provider could not be saved.
struct ProviderSaveError {
    enum class Kind {
        Write,     // the folder or file could not be written; `reason` says why
        NoName,    // the name is empty or blank
        Keychain,  // the secret service did not take the token
    };

    Kind kind = Kind::Write;
    QString reason;  // for Write

    // The text shown to the user, in the interface language.
    QString description() const;

    bool operator==(const ProviderSaveError&) const = default;
};

}  // namespace kelto
