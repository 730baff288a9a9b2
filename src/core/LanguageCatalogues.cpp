#include "core/LanguageCatalogues.h"

#include "core/Localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstring>

namespace kelto {

namespace {

// Asked of the installed catalogues for the language they hold. Not a text
// id any catalogue can contain: ids are German source texts.
constexpr char shownCodeQuery[] = "\x01kelto-shown-language";

// A loaded catalogue that also answers which language it holds.
class Catalogue : public QTranslator {
public:
    explicit Catalogue(QString code) : m_code(std::move(code)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (sourceText && std::strcmp(sourceText, shownCodeQuery) == 0)
            return m_code;
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    QString m_code;
};

// The supported code for a language tag: the tag itself, or its shorter
// forms with trailing subtags dropped. Empty when none is supported.
QString supportedCode(QString tag) {
    tag.replace(u'_', u'-');
    const QStringList codes = Localization::supportedCodes();
    while (!tag.isEmpty()) {
        for (const QString& code : codes)
            if (code.compare(tag, Qt::CaseInsensitive) == 0)
                return code;
        const qsizetype dash = tag.lastIndexOf(u'-');
        tag = dash < 0 ? QString() : tag.left(dash);
    }
    return QString();
}

}  // namespace

LanguageCatalogues::LanguageCatalogues() = default;

LanguageCatalogues::~LanguageCatalogues() {
    remove();
}

QString LanguageCatalogues::install(const QStringList& languages, const QString& catalogPrefix) {
    remove();
    const QString english = QStringLiteral("en");
    const bool englishLoaded = installCatalogue(catalogPrefix + english + QStringLiteral(".qm"), english);
    const QString chosen = supportedCode(languages.value(0));
    if (!chosen.isEmpty() && chosen != english &&
        installCatalogue(catalogPrefix + chosen + QStringLiteral(".qm"), chosen))
        return chosen;
    return englishLoaded ? english : QString();
}

void LanguageCatalogues::remove() {
    for (const std::unique_ptr<QTranslator>& catalogue : m_catalogues)
        QCoreApplication::removeTranslator(catalogue.get());
    m_catalogues.clear();
}

QString LanguageCatalogues::shownCode() {
    const QString answer = qtTrId(shownCodeQuery);
    return answer == QLatin1String(shownCodeQuery) ? QString() : answer;
}

bool LanguageCatalogues::installCatalogue(const QString& path, const QString& code) {
    // QTranslator::load() tries shortened names when a file is missing and
    // could pick up another language's file; only an existing file is loaded.
    if (!QFile::exists(path))
        return false;
    auto catalogue = std::make_unique<Catalogue>(code);
    if (!catalogue->load(path))
        return false;
    QCoreApplication::installTranslator(catalogue.get());
    m_catalogues.push_back(std::move(catalogue));
    return true;
}

}  // namespace kelto
