/*
 * Turns a save failure into the user's text; only Write puts `reason` into it, the other kinds
 * have fixed sentences.
 */
#include "model/providers/ProviderSaveError.h"

#include "core/Localization.h"

namespace kelto {

QString ProviderSaveError::description() const {
    switch (kind) {
    case Kind::Write: return L("Die Datei ließ sich nicht schreiben: %@", reason);
    case Kind::NoName: return L("Der Anbieter braucht einen Namen.");
    case Kind::Keychain: return L("Der Schlüsselbund hat den Schlüssel nicht angenommen.");
    }
    return {};
}

}  // namespace kelto
