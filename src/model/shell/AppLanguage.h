#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// The interface languages. The raw text is the language code, stored as the
// one-element list under "AppleLanguages"; a language has no label of its
// own (the language page shows each by its own name).
enum class AppLanguage {
    English,             // "en"
    German,              // "de"
    French,              // "fr"
    Spanish,             // "es"
    Italian,             // "it"
    Portuguese,          // "pt-BR"
    Dutch,               // "nl"
    Polish,              // "pl"
    Japanese,            // "ja"
    Korean,              // "ko"
    SimplifiedChinese,   // "zh-Hans"
    TraditionalChinese,  // "zh-Hant"
};

// Each case with its code, in the order the language page offers them, English first.
template <>
struct RawCases<AppLanguage> {
    static constexpr RawCase<AppLanguage> table[] = {
        {AppLanguage::English, "en"},
        {AppLanguage::German, "de"},
        {AppLanguage::French, "fr"},
        {AppLanguage::Spanish, "es"},
        {AppLanguage::Italian, "it"},
        {AppLanguage::Portuguese, "pt-BR"},
        {AppLanguage::Dutch, "nl"},
        {AppLanguage::Polish, "pl"},
        {AppLanguage::Japanese, "ja"},
        {AppLanguage::Korean, "ko"},
        {AppLanguage::SimplifiedChinese, "zh-Hans"},
        {AppLanguage::TraditionalChinese, "zh-Hant"},
    };
};

// The language's name in itself ("Deutsch", "日本語"), as the language page
// offers it; never translated.
QString nativeName(AppLanguage language);

// Makes English the interface language when the store holds no
// "AppleLanguages" value at all; any stored value, even one that is not a
// list, is left as it is. Call before any text is made.
void prepareAppLanguage(Defaults& defaults);

// The language now in force: the first code of the stored "AppleLanguages"
// list, matched as the catalogue loader matches it (the code itself, else
// its shorter forms: "de-AT" is German, "zh-Hant-TW" Traditional Chinese).
// English when nothing, a non-list or a list with a non-text is stored, when
// the list is empty, and when its first code matches no language.
AppLanguage selectedAppLanguage(const Defaults& defaults);
// Stores `language` as the only code of the list, used from the next start.
void chooseAppLanguage(Defaults& defaults, AppLanguage language);

}  // namespace kelto
