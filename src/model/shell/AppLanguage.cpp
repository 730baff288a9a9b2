/*
 * Reads and writes the interface language as a list of codes in the settings. Writing stores a
 * single code; reading looks at the first one and turns it into a language, with English as the
 * fallback throughout.
 */
#include "model/shell/AppLanguage.h"

#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"

#include <QStringList>
#include <QVariant>

namespace kelto {

namespace {

// The stored list of language codes; empty unless a list of texts is stored.
QStringList storedLanguages(const Defaults& defaults) {
    return ShellSettings::languages.stored(defaults).value_or(QStringList());
}

// The language of a code or of its shorter forms, trailing subtags dropped
// one at a time.
std::optional<AppLanguage> languageOfTag(QString tag) {
    // Locale names such as "de_AT" use underscores, while the codes compared here use hyphens.
    tag.replace(u'_', u'-');
    while (!tag.isEmpty()) {
        // "de-AT" matches nothing, loses "-AT" and then matches "de". Only the tag is shortened,
        // not the codes, so "pt-PT" ends at "pt" and does not find "pt-BR".
        for (const AppLanguage language : allCases<AppLanguage>())
            if (toRaw(language).compare(tag, Qt::CaseInsensitive) == 0)
                return language;
        const qsizetype dash = tag.lastIndexOf(u'-');
        // Without a hyphen left the tag becomes empty, which ends the loop.
        tag = dash < 0 ? QString() : tag.left(dash);
    }
    return std::nullopt;
}

}  // namespace

QString nativeName(AppLanguage language) {
    switch (language) {
    case AppLanguage::English: return QStringLiteral("English");
    case AppLanguage::German: return QStringLiteral("Deutsch");
    case AppLanguage::French: return QStringLiteral("Français");
    case AppLanguage::Spanish: return QStringLiteral("Español");
    case AppLanguage::Italian: return QStringLiteral("Italiano");
    case AppLanguage::Portuguese: return QStringLiteral("Português (Brasil)");
    case AppLanguage::Dutch: return QStringLiteral("Nederlands");
    case AppLanguage::Polish: return QStringLiteral("Polski");
    case AppLanguage::Japanese: return QStringLiteral("日本語");
    case AppLanguage::Korean: return QStringLiteral("한국어");
    case AppLanguage::SimplifiedChinese: return QStringLiteral("简体中文");
    case AppLanguage::TraditionalChinese: return QStringLiteral("繁體中文");
    }
    return {};
}

void prepareAppLanguage(Defaults& defaults) {
    // Asks whether a value is stored rather than reading it as a list, since a value of another
    // type would also read as empty and be overwritten.
    if (ShellSettings::languages.isStored(defaults))
        return;
    ShellSettings::languages.set(defaults, {toRaw(AppLanguage::English)});
}

void chooseAppLanguage(Defaults& defaults, AppLanguage language) {
    ShellSettings::languages.set(defaults, {toRaw(language)});
}

AppLanguage selectedAppLanguage(const Defaults& defaults) {
    const QStringList codes = storedLanguages(defaults);
    // first() needs a non-empty list.
    if (codes.isEmpty())
        return AppLanguage::English;
    // Later codes are not tried: "xx", "de" gives English.
    return languageOfTag(codes.first()).value_or(AppLanguage::English);
}

}  // namespace kelto
