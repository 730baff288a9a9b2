/*
 * Finds the language to show for a keyboard layout by parsing the XML keyboard rules into a table
 * from layout name to two-letter code. inputLanguage looks the current layout up in a table built
 * once from the installed rules, while languageOfLayout parses the device it is given on each
 * call. Both fall back to the en dash.
 */
#include "model/pages/MacReadings.h"

#include "platform/KeyboardLayout.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

namespace kelto::MacReadings {

namespace {

const QString unknown = QStringLiteral("\u2013");
const QString rulesFile = QStringLiteral("/usr/share/X11/xkb/rules/evdev.xml");

// The two-letter code of a three-letter language code as the keyboard rules
// write them ("ger", "eng"); empty when there is none.
QString twoLetterCode(const QString& threeLetters) {
    // ISO639Part2 accepts both three-letter forms of a language, so "ger" and "deu" both give
    // "DE".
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
                // A code without a two-letter form leaves language empty, so the next iso639Id
                // gets its turn.
                if (xml.name() == u"iso639Id" && language.isEmpty())
                    language = twoLetterCode(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
        } else {
            // Each child must be consumed to its end tag; otherwise the next readNextStartElement
            // would descend into it and the loop would stop at the wrong end tag.
            xml.skipCurrentElement();
        }
    }
    return language;
}

QHash<QString, QString> languagesOfLayouts(QIODevice& rules) {
    QHash<QString, QString> languages;
    QXmlStreamReader xml(&rules);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"layout")
            continue;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"configItem") {
                // Skipping every other child whole keeps the configItem elements nested in the
                // variants out of reach.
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

const QHash<QString, QString>& installedLanguages() {
    // Initialised once per process; if the file does not open, the empty table is kept as well and
    // lookups give the dash.
    static const QHash<QString, QString> languages = [] {
        QFile file(rulesFile);
        return file.open(QIODevice::ReadOnly) ? languagesOfLayouts(file) : QHash<QString, QString>{};
    }();
    return languages;
}

}  // namespace

QString inputLanguage(KeyboardLayout& keyboard) {
    const std::optional<QString> layout = keyboard.currentLayout();
    return layout ? installedLanguages().value(*layout, unknown) : unknown;
}

QString languageOfLayout(QStringView layout, QIODevice& rules) {
    return languagesOfLayouts(rules).value(layout.toString(), unknown);
}

}  // namespace kelto::MacReadings
