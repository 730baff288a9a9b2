#pragma once

#include <QString>

namespace kelto::Localization {

// The code of the language the installed catalogues show the texts in (see
// LanguageCatalogues). Empty while no catalogue is installed. Any thread.
// (Defined with Localization; declared apart from its header, which nearly
// every file includes, since only the language page asks.)
QString shownLanguage();

}  // namespace kelto::Localization
