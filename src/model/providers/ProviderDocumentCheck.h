#pragma once

#include "model/providers/CustomProvider.h"
#include "model/providers/ProviderDocumentProblem.h"

#include <QJsonObject>
#include <QList>

namespace kelto {

class JsonKeyLines;

// The parts of a loaded provider document that do nothing: keys the program
// does not know (a misspelt "comand" is ignored when the document is read)
// and commands whose program is found in none of the tool folders.
namespace ProviderDocumentCheck {

QList<ProviderDocumentProblem> unusedParts(const QString& file, const QJsonObject& document,
                                           const CustomProvider& provider, const JsonKeyLines& lines);

}  // namespace ProviderDocumentCheck
}  // namespace kelto
