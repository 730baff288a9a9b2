#include "support/Catalogues.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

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

QHash<QString, QString> englishTranslations() { return kelto::test::catalogueTranslations(QStringLiteral("en")); }

// The translations in which `pattern` matches, sorted.
QStringList textsMatching(const QHash<QString, QString>& translated, const QRegularExpression& pattern) {
    QStringList found;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        if (pattern.match(it.value()).hasMatch())
            found << it.value();
    }
    found.sort();
    return found;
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
        const QStringList found = textsMatching(translated, foreign);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
    }

    // Whatever the language, no text names another system's devices, its
    // keys or its names for things: examples are ones a Linux user meets.
    void noCatalogueSpeaksOfAnotherSystemsThings_data() { kelto::test::addCatalogueRows(); }
    void noCatalogueSpeaksOfAnotherSystemsThings() {
        QFETCH(QString, code);
        static const QRegularExpression foreign(QStringLiteral(
            R"re(\b(Mac|macOS|Apple|AirPods|HomePod|AirTag|iPhone|iPad|FaceTime|Force[- ]Touch|Bundle)\b|⌘|⌥|⇧|⌃)re"));
        const QHash<QString, QString> translated = kelto::test::catalogueTranslations(code);
        QVERIFY(!translated.isEmpty());
        const QStringList found = textsMatching(translated, foreign);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
    }

    // A note that quotes a choice quotes it as the choice reads.
    void notesQuoteChoicesAsTheyRead_data() { kelto::test::addCatalogueRows(); }
    void notesQuoteChoicesAsTheyRead() {
        QFETCH(QString, code);
        const QHash<QString, QString> translated = kelto::test::catalogueTranslations(code);
        const QString choice = translated.value(QStringLiteral("Wie das System"));
        QVERIFY(!choice.isEmpty());
        for (const QString& note : {QStringLiteral("„Wie das System“ folgt der Einstellung des Desktops, Animationen zu "
                                                  "verringern."),
                                   QStringLiteral("„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.")})
            QVERIFY2(translated.value(note).contains(choice), qPrintable(translated.value(note)));
    }
};

KELTO_TEST(TranslationCoverageTest)
#include "TranslationCoverageTest.moc"
