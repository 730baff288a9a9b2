#include "support/Catalogues.h"
#include "support/TestRegistry.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// The characters of a catalogue's translations.
QSet<char32_t> catalogueCharacters(const QString& code) {
    QSet<char32_t> characters;
    for (const QString& text : kelto::test::catalogueTranslations(code))
        for (const char32_t character : text.toUcs4())
            characters.insert(character);
    return characters;
}

// What no font draws by itself: blanks, line breaks, joiners and the
// selectors that choose how the character before them is drawn.
bool drawnAlone(char32_t character) {
    const QChar::Category category = QChar::category(character);
    return category != QChar::Separator_Space && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph && category != QChar::Other_Control &&
           category != QChar::Other_Format && category != QChar::Mark_NonSpacing;
}

}  // namespace

// Every character of every catalogue is drawn by an installed font: no
// text shows an empty box for a letter, a sign or an emoji the fonts lack.
class CatalogueGlyphsTest : public QObject {
    Q_OBJECT

    QList<QRawFont> m_fonts;

private Q_SLOTS:
    void initTestCase() {
        for (const QString& family : QFontDatabase::families()) {
            const QRawFont font = QRawFont::fromFont(QFont(family));
            if (font.isValid())
                m_fonts.append(font);
        }
        QVERIFY(!m_fonts.isEmpty());
    }

    void everyCharacterHasAGlyph_data() { kelto::test::addCatalogueRows(); }
    void everyCharacterHasAGlyph() {
        QFETCH(QString, code);
        const QSet<char32_t> characters = catalogueCharacters(code);
        QVERIFY(!characters.isEmpty());
        QStringList missing;
        for (const char32_t character : characters) {
            if (!drawnAlone(character))
                continue;
            const bool drawn = std::any_of(m_fonts.cbegin(), m_fonts.cend(), [character](const QRawFont& font) {
                return font.supportsCharacter(uint(character));
            });
            if (!drawn)
                missing << QString::fromUcs4(&character, 1) + QStringLiteral(" U+%1").arg(uint(character), 4, 16);
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }
};

KELTO_TEST(CatalogueGlyphsTest)
#include "CatalogueGlyphsTest.moc"
