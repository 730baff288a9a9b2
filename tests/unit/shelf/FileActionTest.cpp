/*
 * Checks the rules that file actions share: which actions are offered for a list of paths, which
 * kind a file name stands for, how an output file is named, and how a result is put into words. No
 * action is carried out here. The tests for kinds and output names use a temporary home, where
 * files are created so that names count as taken; the others work on plain values.
 */
#include "model/shelf/FileAction.h"
#include "model/shelf/FileActionError.h"
#include "model/shelf/FileActionResult.h"
#include "model/shelf/FileType.h"
#include "model/shelf/OutputName.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kelto;

// Lets a FileActionResult be a column type for addColumn and QFETCH, which handle values through
// their metatype. The macro has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(kelto::FileActionResult)

// What the file actions offer for which files, the names their outputs
// get, and the line that sums up a run.
class FileActionTest : public QObject {
    Q_OBJECT

private:
    // Lists the accepted actions in the order allCases gives them, so the expected lists below
    // have to follow that order too.
    static QStringList offered(const QStringList& paths) {
        QStringList names;
        for (const FileAction action : allCases<FileAction>())
            if (accepts(action, paths))
                names << toRaw(action);
        return names;
    }

private Q_SLOTS:
    void acceptsByKinds_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("actions");
        // The image actions without "jpeg", for lists in which all files are JPEGs already.
        const QStringList imageActions{"png",    "heic",          "shrink", "stripLocation",
                                       "cutout", "recognizeText", "pdf",    "zip"};
        QTest::newRow("one JPEG") << QStringList{"/f/a.jpg"} << imageActions;
        QTest::newRow("two JPEGs, no JPEG again") << QStringList{"/f/a.jpeg", "/f/b.JPG"} << imageActions;
        // A lone PDF is not offered "pdf", though a lone image is; from two PDFs on it appears.
        QTest::newRow("one PDF") << QStringList{"/f/a.pdf"} << QStringList{"zip"};
        QTest::newRow("two PDFs") << QStringList{"/f/a.pdf", "/f/b.pdf"} << QStringList{"pdf", "zip"};
        QTest::newRow("PDF and image")
            << QStringList{"/f/a.pdf", "/f/b.png"}
            << QStringList{"jpeg", "png", "heic", "shrink", "stripLocation", "cutout", "recognizeText", "pdf", "zip"};
        // One image in the list is enough for the image actions. "jpeg" is back because the text
        // file is no JPEG, so the list is no longer made up of JPEGs alone.
        QTest::newRow("JPEG and text: JPEG offered")
            << QStringList{"/f/a.jpg", "/f/b.txt"}
            << QStringList{"jpeg", "png", "heic", "shrink", "stripLocation", "cutout", "recognizeText", "pdf", "zip"};
        QTest::newRow("HEIC alone, no HEIC again")
            << QStringList{"/f/a.heic"}
            << QStringList{"jpeg", "png", "shrink", "stripLocation", "cutout", "recognizeText", "pdf", "zip"};
        QTest::newRow("no image") << QStringList{"/f/a.txt", "/f/b"} << QStringList{"zip"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void acceptsByKinds() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, actions);
        QCOMPARE(offered(files), actions);
    }

    // Told by the name alone: a PDF is a PDF before it is anything else, a
    // name without a known type is "other" whatever the file holds.
    void kindsFromNames_data() {
        QTest::addColumn<QString>("name");
        // The kind is stored as an int, so the enum needs no metatype of its own.
        QTest::addColumn<int>("kind");
        QTest::newRow("pdf") << "Scan.PDF" << int(FileType::Kind::Pdf);
        QTest::newRow("heic") << "IMG_1.heic" << int(FileType::Kind::Image);
        QTest::newRow("tiff") << "a.tiff" << int(FileType::Kind::Image);
        QTest::newRow("gif") << "a.gif" << int(FileType::Kind::Image);
        QTest::newRow("no extension") << "README" << int(FileType::Kind::Other);
        QTest::newRow("unknown extension") << "a.kelto-unknown" << int(FileType::Kind::Other);
        QTest::newRow("text") << "a.txt" << int(FileType::Kind::Other);
    }
    void kindsFromNames() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        test::TestHome home;
        // A real PNG under a name that says nothing: still "other".
        home.writeFile(name, QByteArray::fromHex("89504e470d0a1a0a"));
        QCOMPARE(int(FileType::kindOf(home.path(name))), kind);
    }

    // Taken names get " 2", " 3" … before the extension; the written
    // type's extension replaces the source's.
    void outputNamesAvoidTakenOnes() {
        // The steps build on each other: each file written takes a name that the next expected
        // number depends on, so lines cannot be moved or dropped singly.
        test::TestHome home;
        const QString folder = home.path("work");
        home.writeFile("work/keep", {});
        const QString png = FileType::extension(FileType::named("image/png"));
        const QString first = OutputName::path("/a/a.png", std::nullopt, png, folder);
        QCOMPARE(first, folder + "/a.png");
        home.writeFile("work/a.png", {});
        // The source is a TIFF, but the clash is judged by the output's name: a.tiff becomes
        // a.png, which is taken, and so "a 2.png".
        QCOMPARE(OutputName::path("/b/a.tiff", std::nullopt, png, folder), folder + "/a 2.png");
        home.writeFile("work/a 2.png", {});
        QCOMPARE(OutputName::path("/b/a.png", std::nullopt, png, folder), folder + "/a 3.png");
        // The suffix goes in brackets behind the base name, and a number goes behind the suffix:
        // "Foto (klein)", then "Foto (klein) 2".
        QCOMPARE(OutputName::path("/b/Foto.png", QString("klein"), png, folder), folder + "/Foto (klein).png");
        home.writeFile("work/Foto (klein).png", {});
        QCOMPARE(OutputName::path("/c/Foto.png", QString("klein"), png, folder), folder + "/Foto (klein) 2.png");
        // Only the last extension is replaced, so a.tar.gz keeps its ".tar".
        QCOMPARE(OutputName::path("/c/a.tar.gz", std::nullopt, "zip", folder), folder + "/a.tar.zip");
        QCOMPARE(FileType::extension(FileType::named("image/jpeg")), "jpeg");
        QCOMPARE(FileType::extension(FileType::named("image/heic")), "heic");
        // A type that is not known still gets an extension, "dat", so an output name is never left
        // without one.
        QCOMPARE(FileType::extension(FileType::named("application/x-kelto-nothing")), "dat");
    }

    // A name of nearly the longest a file may have still fits with its suffix, number and extension, and with the
    // writers' temporary files beside it: the source's base name is cut at a character's end, never the rest.
    void longOutputNamesAreCutShort_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        const QString accented = QStringLiteral("e\u0301");  // three bytes, one character
        // The base name gets 232 bytes in these rows: 232 letters of one byte, 116 of two, or 77
        // of three, which is 231, as a 78th would need 234. Suffix and extension add 11 + 5 bytes,
        // so the longest name here has 248.
        QTest::newRow("letters of one byte") << QString(251, u'x') << QString(232, u'x') + " (ohne Ort).jpeg";
        QTest::newRow("letters of two bytes") << QString(126, u'ö') << QString(116, u'ö') + " (ohne Ort).jpeg";
        QTest::newRow("an accent stays with its letter")
            << accented.repeated(90) << accented.repeated(77) + " (ohne Ort).jpeg";
        // Exactly 232 bytes is the border: nothing is cut.
        QTest::newRow("short enough") << QString(232, u'x') << QString(232, u'x') + " (ohne Ort).jpeg";
    }
    void longOutputNamesAreCutShort() {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        test::TestHome home;
        const QString folder = home.path("work");

        const QString written = OutputName::path("/a/" + base + ".jpg", QString("ohne Ort"), "jpeg", folder);

        QCOMPARE(written, folder + '/' + expected);
        // The limit counts encoded bytes, not QChars: the accented base has 154 QChars but 231
        // bytes.
        QVERIFY(QFile::encodeName(QFileInfo(written).fileName()).size() <= OutputName::maxNameBytes);
    }

    void summaries_data() {
        QTest::addColumn<FileActionResult>("result");
        QTest::addColumn<QString>("summary");
        const FileActionFailure noPicture{"b.txt", "kein Bild"};
        const FileActionFailure small{"c.png", "schon kleiner als 1600 px"};
        // The values stand for outputs, failures, recognised text and the cancelled flag, in this
        // order. The flag outweighs the other three.
        QTest::newRow("cancelled, whatever was written")
            << FileActionResult{{"/w/a.png"}, {noPicture}, QString("x"), true} << "Abgebrochen";
        QTest::newRow("nothing") << FileActionResult{} << "Nichts zu tun";
        QTest::newRow("one output, one failure")
            << FileActionResult{{"/w/a.png"}, {noPicture}, std::nullopt, false}
            << "1 neue Datei · 1 übersprungen – kein Bild";
        QTest::newRow("two failures name no reason")
            << FileActionResult{{"/w/a.png"}, {noPicture, small}, std::nullopt, false}
            << "1 neue Datei · 2 übersprungen";
        QTest::newRow("several outputs") << FileActionResult{{"/w/a", "/w/b", "/w/c"}, {}, std::nullopt, false}
                                         << "3 neue Dateien";
        // The breaks are CR LF, LF, LF and a lone CR. They leave "eins", "zwei", an empty line,
        // "drei" and "vier", of which four count.
        QTest::newRow("text: non-empty lines, CR LF one break")
            << FileActionResult{{}, {}, QString("eins\r\nzwei\n\ndrei\rvier"), false} << "Text kopiert (4 Zeilen)";
    }
    void summaries() {
        QFETCH(FileActionResult, result);
        QFETCH(QString, summary);
        QCOMPARE(result.summary(), summary);
    }

    void errorTexts() {
        QCOMPARE(FileActionError::alreadySmall(1600).text(), "schon kleiner als 1600 px");
        QCOMPARE(FileActionError::cannotWrite("HEIF-Bild").text(), "HEIF-Bild lässt sich nicht schreiben");
        // An empty path gives an empty file name. The brackets around the expected value keep its
        // comma from splitting the macro's arguments.
        QCOMPARE(FileActionFailure::of({}, FileActionError::of(FileActionError::Cause::NotForPdf)),
                 (FileActionFailure{"", "weder Bild noch PDF"}));
        // Only the file name is kept from the path, and a library's message is passed on word for
        // word.
        QCOMPARE(FileActionFailure::of("/x/y/Bild.png", FileActionError::library("Zugriff verweigert")),
                 (FileActionFailure{"Bild.png", "Zugriff verweigert"}));
    }
};

KELTO_TEST(FileActionTest)
#include "FileActionTest.moc"
