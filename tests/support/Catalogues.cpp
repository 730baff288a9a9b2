/*
 * Reads the Qt translation files of the source tree, whose root is taken from KELTO_SOURCE_DIR, so
 * that tests can check every language. The codes from addCatalogueRows() are the ones
 * catalogueTranslations() accepts.
 */
#include "support/Catalogues.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace kelto::test {

namespace {

QString cataloguesDir() { return qEnvironmentVariable("KELTO_SOURCE_DIR") + "/translations"; }

}  // namespace

QHash<QString, QString> catalogueTranslations(const QString& code) {
    QFile file(cataloguesDir() + "/kelto_" + code + ".ts");
    // A catalogue that cannot be opened looks the same to the caller as one without finished
    // texts.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            // Kept until the translation element inside this message is reached.
            id = xml.attributes().value("id").toString();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value("type") == u"unfinished";
            // Plural messages hold their forms in child elements, which readElementText() treats
            // as an error by default.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!unfinished && !text.isEmpty())
                translations.insert(id, text);
        }
    }
    return translations;
}

void addCatalogueRows() {
    QTest::addColumn<QString>("code");
    QDirIterator files(cataloguesDir(), {"kelto_*.ts"}, QDir::Files);
    // File names are cut down to the code: "kelto_de.ts" loses its first six and last three
    // characters and leaves "de".
    QStringList codes;
    while (files.hasNext())
        codes << files.next().section(u'/', -1).mid(6).chopped(3);
    // The iterator promises no order; sorting keeps the rows the same from run to run.
    codes.sort();
    for (const QString& code : std::as_const(codes))
        QTest::newRow(qPrintable(code)) << code;
}

}  // namespace kelto::test
