#pragma once

#include <QString>

namespace kelto {

// Something wrong in one provider document, with where it is: a document
// that could not be loaded, or a loaded one with a part that does nothing
// (a key the program does not know, a command that is not installed).
struct ProviderDocumentProblem {
    QString file;       // the document's file name in the providers folder
    int line = 0;       // from 1; 0 when no line is to blame (an unreadable file)
    QString text;       // localised, beginning with the file name
    bool loaded = false;  // the provider was loaded all the same

    bool operator==(const ProviderDocumentProblem&) const = default;
};

}  // namespace kelto
