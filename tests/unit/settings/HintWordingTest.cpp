#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// The note of the pages' settings and the clipboard card's notice while the
// clipboard is off, by their keys.
const char* const pagesNote =
    "Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer "
    "Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer.";
const char* const clipboardOffNotice = "Einstellungen → Notch";

}  // namespace

// A hint that sends the user somewhere names the way as the control there is
// called in the same language: the pages are edited through the page's
// context menu, the empty page's chip and the tab's screen-reader action;
// the clipboard is switched on on its own settings page.
class HintWordingTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:

    void hintsNameTheirControls_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : Localization::supportedCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void hintsNameTheirControls() {
        QFETCH(QString, code);
        QCOMPARE(m_language.install({code}), code);
        const QString note = L(pagesNote, QStringLiteral("Ctrl"));
        for (const QString& way : {L("Widgets bearbeiten …"), L("Widgets wählen"), L("Seite bearbeiten")})
            QVERIFY2(note.contains(way), qPrintable(way + " | " + note));
        QVERIFY2(L(clipboardOffNotice).startsWith(L("Einstellungen")), qPrintable(L(clipboardOffNotice)));
        QVERIFY2(L(clipboardOffNotice).endsWith(L("Zwischenablage")), qPrintable(L(clipboardOffNotice)));
    }
};

KELTO_TEST(HintWordingTest)
#include "HintWordingTest.moc"
