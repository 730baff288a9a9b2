#include "core/Localization.h"
#include "core/ShownLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <vector>

namespace kelto {

LocalizedArgument::LocalizedArgument(double value)
    : m_text(QString::number(value, 'f', QLocale::FloatingPointShortest)) {}

QString L(const char* key) {
    return qtTrId(key);
}

namespace Localization {

namespace {

const QStringList kCodes = {
    QStringLiteral("en"), QStringLiteral("de"),    QStringLiteral("fr"),      QStringLiteral("es"),
    QStringLiteral("it"), QStringLiteral("pt-BR"), QStringLiteral("nl"),      QStringLiteral("pl"),
    QStringLiteral("ja"), QStringLiteral("ko"),    QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
};

// The language of the shown texts; read by background readers too.
std::mutex shownLanguageLock;
QString shownCode;

void setShownLanguage(const QString& code) {
    const std::lock_guard<std::mutex> guard(shownLanguageLock);
    shownCode = code;
}

// The catalogues belong to the application object and go with it.
std::vector<QPointer<QTranslator>>& installedCatalogues() {
    static std::vector<QPointer<QTranslator>> catalogues;
    return catalogues;
}

void removeInstalledCatalogues() {
    for (const QPointer<QTranslator>& catalogue : installedCatalogues()) {
        if (catalogue) {
            QCoreApplication::removeTranslator(catalogue);
            delete catalogue;
        }
    }
    installedCatalogues().clear();
}

bool installCatalogue(const QString& path) {
    // QTranslator::load() tries shortened names when a file is missing and
    // could pick up another language's file; only an existing file is loaded.
    if (!QFile::exists(path))
        return false;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(path))
        return false;
    catalogue->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(catalogue.get());
    installedCatalogues().push_back(catalogue.release());
    return true;
}

// The supported code for a language tag: the tag itself, or its shorter
// forms with trailing subtags dropped. Empty when none is supported.
QString supportedCode(QString tag) {
    tag.replace(u'_', u'-');
    while (!tag.isEmpty()) {
        for (const QString& code : kCodes)
            if (code.compare(tag, Qt::CaseInsensitive) == 0)
                return code;
        const qsizetype dash = tag.lastIndexOf(u'-');
        tag = dash < 0 ? QString() : tag.left(dash);
    }
    return QString();
}

struct Placeholder {
    qsizetype length = 0;           // of the whole placeholder, 0 when none starts here
    std::optional<qsizetype> position;  // 1-based, for "%2$@"
};

// Reads a placeholder at `start`, which holds a '%'.
Placeholder readPlaceholder(QStringView format, qsizetype start) {
    qsizetype at = start + 1;
    std::optional<qsizetype> position;
    qsizetype digitsEnd = at;
    while (digitsEnd < format.size() && format[digitsEnd].isDigit() && format[digitsEnd].unicode() < 0x80)
        ++digitsEnd;
    if (digitsEnd > at && digitsEnd < format.size() && format[digitsEnd] == u'$') {
        bool ok = false;
        const qsizetype value = format.mid(at, digitsEnd - at).toLongLong(&ok);
        position = ok ? value : 0;
        at = digitsEnd + 1;
    }
    const QStringView rest = format.mid(at);
    for (const QStringView conversion : {u"@", u"lld", u"ld", u"d"}) {
        if (rest.startsWith(conversion))
            return {at + conversion.size() - start, position};
    }
    return {};
}

int pluralCount(const QList<LocalizedArgument>& arguments) {
    for (const LocalizedArgument& argument : arguments) {
        if (const std::optional<qint64> value = argument.integer()) {
            const qint64 magnitude = *value == std::numeric_limits<qint64>::min() ? INT_MAX : qAbs(*value);
            return int(std::min<qint64>(magnitude, INT_MAX));
        }
    }
    return -1;
}

}  // namespace

QStringList supportedCodes() {
    return kCodes;
}

QString install(const QStringList& languages, const QString& catalogPrefix) {
    removeInstalledCatalogues();
    const QString english = QStringLiteral("en");
    const bool englishLoaded = installCatalogue(catalogPrefix + english + QStringLiteral(".qm"));
    const QString chosen = supportedCode(languages.value(0));
    QString first = englishLoaded ? english : QString();
    if (!chosen.isEmpty() && chosen != english && installCatalogue(catalogPrefix + chosen + QStringLiteral(".qm")))
        first = chosen;
    setShownLanguage(first);
    return first;
}

QString shownLanguage() {
    const std::lock_guard<std::mutex> guard(shownLanguageLock);
    return shownCode;
}

QLocale locale() {
    QString code = shownLanguage();
    if (code.isEmpty())
        return QLocale(QLocale::German, QLocale::Germany);
    // QLocale reads "zh-Hans" and "pt-BR" with an underscore.
    return QLocale(code.replace(u'-', u'_'));
}

QString substitute(const QString& format, const QList<LocalizedArgument>& arguments) {
    QString out;
    out.reserve(format.size());
    qsizetype nextInOrder = 0;
    qsizetype i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            out.append(format[i]);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out.append(u'%');
            i += 2;
            continue;
        }
        const Placeholder placeholder = readPlaceholder(format, i);
        if (placeholder.length == 0) {
            out.append(u'%');
            ++i;
            continue;
        }
        const qsizetype index = placeholder.position ? *placeholder.position - 1 : nextInOrder++;
        if (index >= 0 && index < arguments.size())
            out.append(arguments[index].text());
        else
            out.append(QStringView(format).mid(i, placeholder.length));
        i += placeholder.length;
    }
    return out;
}

QString translate(const char* key, const QList<LocalizedArgument>& arguments) {
    return substitute(qtTrId(key, pluralCount(arguments)), arguments);
}

}  // namespace Localization
}  // namespace kelto
