/*
 * Answers two separate questions about X keyboard layouts, with no shared state. One function
 * picks a layout name out of the server's rules names by group number; the other streams the XML
 * layout list once and builds a table from layout name to language code. The XML helpers pass one
 * reader along, so each must consume its element to the end before returning.
 */
#include "platform/KeyboardRules.h"

#include <QList>
#include <QLocale>
#include <QXmlStreamReader>

namespace kelto::KeyboardRules {

namespace {

constexpr int layoutsField = 2;

// The two-letter code of a three-letter language code as the keyboard rules
// write them ("ger", "eng"); empty when there is none.
QString twoLetterCode(const QString& threeLetters) {
    // Part 2 covers both three-letter forms, so "ger" and "deu" alike give German and then "DE".
    const QLocale::Language language = QLocale::codeToLanguage(threeLetters, QLocale::ISO639Part2);
    if (language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language, QLocale::ISO639Part1).toUpper();
}

// The first language of the layout whose <configItem> the reader is in;
// the variants of a layout are skipped.
QString firstLanguageOfItem(QXmlStreamReader& xml, QString& name) {
    QString language;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name")
            name = xml.readElementText();
        else if (xml.name() == u"languageList" && language.isEmpty()) {
            while (xml.readNextStartElement()) {
                // An id without a two-letter code leaves `language` empty, so the next id is
                // tried.
                if (xml.name() == u"iso639Id" && language.isEmpty())
                    language = twoLetterCode(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return language;
}

}  // namespace

QHash<QString, QString> languagesOfLayouts(QIODevice& rules) {
    QHash<QString, QString> languages;
    QXmlStreamReader xml(&rules);
    // A parse error ends the loop too; layouts read before it stay in the result.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"layout")
            continue;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"configItem") {
                // Skipping other children whole keeps the configItems nested in a variant list
                // from being read as layouts.
                xml.skipCurrentElement();
                continue;
            }
            QString name;
            const QString language = firstLanguageOfItem(xml, name);
            if (!name.isEmpty() && !language.isEmpty())
                languages.insert(name, language);
        }
    }
    return languages;
}

std::optional<QString> layoutOfGroup(const QByteArray& rulesNames, int group) {
    const QList<QByteArray> fields = rulesNames.split('\0');
    if (fields.size() <= layoutsField || group < 0)
        return std::nullopt;
    // With "us,de" here, group 1 gives "de"; with "us,,de" it is empty and gives none.
    const QList<QByteArray> layouts = fields.at(layoutsField).split(',');
    if (group >= layouts.size() || layouts.at(group).trimmed().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(layouts.at(group).trimmed());
}

}  // namespace kelto::KeyboardRules
