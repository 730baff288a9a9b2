/*
 * Turns an error's cause into the localised reason shown to the user, filling in the stored value
 * for the causes whose sentence has a place for it.
 */
#include "model/shelf/FileActionError.h"

#include "core/Localization.h"

namespace kelto {

QString FileActionError::text() const {
    switch (cause) {
    case Cause::CannotWrite: return L("%@ lässt sich nicht schreiben", value);
    case Cause::AlreadySmall: return L("schon kleiner als %@ px", value);
    case Cause::NotAPicture: return L("kein Bild");
    case Cause::NoSubject: return L("kein Motiv gefunden");
    case Cause::NoText: return L("kein Text gefunden");
    case Cause::Unreadable: return L("nicht lesbar");
    case Cause::NotForPdf: return L("weder Bild noch PDF");
    case Cause::NothingLeft: return L("keine Datei lesbar");
    // The library's message passes through as it came, without translation.
    case Cause::Library: return value;
    case Cause::DiskFull: return L("kein Speicherplatz frei");
    }
    return {};
}

}  // namespace kelto
