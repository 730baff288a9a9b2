#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace kelto {

// The translation catalogues the program's texts are shown from. The English
// catalogue is installed first and, when the first of the languages asked
// for is another supported one, that language's catalogue over it, so texts
// it lacks fall back to English.
//
// Qt looks texts up in the translators installed on the application, which
// are process-wide; the installed catalogues also answer which language they
// hold, so the shown language is read from the same lookup as the texts and
// cannot disagree with them (Localization::shownLanguage). The program keeps
// no copy of its own: whoever owns this object owns the shown language, and
// its catalogues go with it. While two of these live, the one installed last
// is consulted first; removing it brings back the earlier one.
class LanguageCatalogues {
public:
    LanguageCatalogues();
    ~LanguageCatalogues();  // removes its catalogues
    LanguageCatalogues(const LanguageCatalogues&) = delete;
    LanguageCatalogues& operator=(const LanguageCatalogues&) = delete;

    // Installs the catalogues for `languages` in place of those this object
    // installed before. A code with a region or script the program does not
    // know falls back to its shorter form ("de-AT" to "de", "zh-Hans-CN" to
    // "zh-Hans"). Returns the code whose catalogue now comes first: that
    // language, "en", or an empty text when not even English could be
    // loaded. Call on the main thread. The catalogues are `catalogPrefix` +
    // code + ".qm".
    QString install(const QStringList& languages, const QString& catalogPrefix = QStringLiteral(":/i18n/kelto_"));

    // Removes the catalogues this object installed.
    void remove();

    // The code of the language the installed catalogues show, as the first
    // one Qt consults answers it; empty while none is installed. Any thread.
    static QString shownCode();

private:
    bool installCatalogue(const QString& path, const QString& code);

    std::vector<std::unique_ptr<QTranslator>> m_catalogues;
};

}  // namespace kelto
