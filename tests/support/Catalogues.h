#pragma once

#include <QHash>
#include <QString>

namespace kelto::test {

// The finished translations of the catalogue translations/kelto_<code>.ts
// of the sources, by id (the forms of a plural message run together).
QHash<QString, QString> catalogueTranslations(const QString& code);

// For a data function: the column "code" and one row per catalogue of the
// sources, named by its language code.
void addCatalogueRows();

}  // namespace kelto::test
