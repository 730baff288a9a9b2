#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString sourceDir() { return qEnvironmentVariable("KELTO_SOURCE_DIR"); }

// Every text the program looks up with L("…"), from its sources.
QSet<QString> keysUsedInCode() {
    // A key may be split into adjacent literals over several lines.
    static const QRegularExpression call(QStringLiteral(R"re(\bL\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QSet<QString> keys;
    QDirIterator files(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : call.globalMatch(text)) {
            QString key;
            for (const auto& literal : piece.globalMatch(match.captured(1)))
                key += literal.captured(1);
            keys.insert(key.replace(QStringLiteral("\\\""), QStringLiteral("\"")));
        }
    }
    return keys;
}

// The ids of the English catalogue that carry a finished translation.
QSet<QString> translatedIds() {
    QFile file(sourceDir() + "/translations/kelto_en.ts");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> ids;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value("id").toString();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value("type") == u"unfinished";
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!unfinished && !text.isEmpty())
                ids.insert(id);
        }
    }
    return ids;
}

}  // namespace

// English is the default interface language: every text of the program
// needs its English translation, or German would show through.
class TranslationCoverageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextInCodeHasItsEnglishTranslation() {
        QVERIFY(!sourceDir().isEmpty());
        const QSet<QString> used = keysUsedInCode();
        QVERIFY(!used.isEmpty());
        const QSet<QString> translated = translatedIds();
        QStringList missing;
        for (const QString& key : used) {
            if (!translated.contains(key))
                missing << key;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable("run scripts/update-translations and translate: " + missing.join(" | ")));
    }
};

KELTO_TEST(TranslationCoverageTest)
#include "TranslationCoverageTest.moc"
