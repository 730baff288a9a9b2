#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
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

// The finished translations of the English catalogue by id (the forms of a
// plural message run together).
QHash<QString, QString> englishTranslations() {
    QFile file(sourceDir() + "/translations/kelto_en.ts");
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
            id = xml.attributes().value("id").toString();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value("type") == u"unfinished";
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!unfinished && !text.isEmpty())
                translations.insert(id, text);
        }
    }
    return translations;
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
        const QHash<QString, QString> translated = englishTranslations();
        QStringList missing;
        for (const QString& key : used) {
            if (!translated.contains(key))
                missing << key;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable("run scripts/update-translations and translate: " + missing.join(" | ")));
    }

    // The German source texts keep the wording they were written with; the
    // English ones speak of what this program runs on: a computer, the
    // desktop's secret store and its settings, not another system's.
    void englishTextsUseTheDesktopsOwnWords() {
        static const QRegularExpression foreign(QStringLiteral(
            R"re(\b(Mac|macOS|Apple|Keychain|Finder|Dock|Spotlight|Launchpad|Quick Look|Control Cent(er|re)|)re"
            R"re(System (Settings|Preferences)|menu bar|Cmd)\b|⌘|⌥)re"));
        const QHash<QString, QString> translated = englishTranslations();
        QVERIFY(!translated.isEmpty());
        QStringList found;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            if (foreign.match(it.value()).hasMatch())
                found << it.value();
        }
        found.sort();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
    }
};

KELTO_TEST(TranslationCoverageTest)
#include "TranslationCoverageTest.moc"
