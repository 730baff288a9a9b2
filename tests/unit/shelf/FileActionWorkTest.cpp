/*
 * Runs FileActionWork on files in a temporary home, with a fake in place of the real file
 * operations, so that no picture has to be decoded. A test first tells the fake which file names
 * fail or hold text, then creates the inputs and performs an action into the "work" folder. It
 * checks the outputs, failures and text of the result, and in places what the fake was asked to
 * do. The cancel flag is a member, so a test can set it before the run.
 */
#include "model/shelf/FileActionWork.h"
#include "platform/fake/FakeFileOperations.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kelto;

// How a per-file action goes through its files: output names, the causes
// of skipped files, recognised text, and cancellation.
class FileActionWorkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<FakeFileOperations> m_operations;
    std::atomic_bool m_cancelled{false};

    // Creates an input file and returns its full path. The content is just the relative path as
    // text, so whether a file counts as a picture is up to the fake and not to its bytes.
    QString file(const QString& relative) {
        m_home->writeFile(relative, relative.toUtf8());
        return m_home->path(relative);
    }
    // May be called repeatedly, since mkpath also succeeds when the folder is already there.
    QString folder() {
        QDir().mkpath(m_home->path("work"));
        return m_home->path("work");
    }
    // Makes a new FileActionWork for each run, while the fake and the "work" folder live on: a
    // second run in one test would find the names of the first one's files and the calls it made.
    FileActionResult run(FileAction action, const QStringList& paths) {
        return FileActionWork(*m_operations).perform(action, paths, folder(), m_cancelled);
    }
    static QStringList names(const QStringList& paths) {
        QStringList names;
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        return names;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The flag is reset here as
    // well, because a test that fails midway would leave it set.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_operations = std::make_unique<FakeFileOperations>();
        m_cancelled = false;
    }
    void cleanup() {
        m_operations.reset();
        m_home.reset();
    }

    void outputsAreNamedInTheWorkFolder_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("outputs");
        // Both sources turn into a.png. The second one gets the number, in the order of the list.
        QTest::newRow("two to PNG") << int(FileAction::Png) << QStringList{"a/a.png", "a/a.tiff"}
                                    << QStringList{"a.png", "a 2.png"};
        QTest::newRow("to JPEG") << int(FileAction::Jpeg) << QStringList{"a/Foto.heic"} << QStringList{"Foto.jpeg"};
        // The sources lie in different folders but share a name, and the outputs meet in one
        // folder.
        QTest::newRow("shrink keeps a writable type, twice the name")
            << int(FileAction::Shrink) << QStringList{"a/Foto.png", "b/Foto.png"}
            << QStringList{"Foto (klein).png", "Foto (klein) 2.png"};
        QTest::newRow("shrink writes JPEG for what cannot be written")
            << int(FileAction::Shrink) << QStringList{"a/Raw.cr2"} << QStringList{"Raw (klein).jpeg"};
        // The extension comes from the written type and not from the source, so ".jpg" turns into
        // ".jpeg".
        QTest::newRow("location") << int(FileAction::StripLocation) << QStringList{"a/Urlaub.jpg"}
                                  << QStringList{"Urlaub (ohne Ort).jpeg"};
        QTest::newRow("cutout is a PNG") << int(FileAction::Cutout) << QStringList{"a/Person.jpg"}
                                         << QStringList{"Person (freigestellt).png"};
    }
    void outputsAreNamedInTheWorkFolder() {
        QFETCH(int, action);
        QFETCH(QStringList, files);
        QFETCH(QStringList, outputs);
        QStringList paths;
        for (const QString& relative : files)
            paths << file(relative);
        const FileActionResult result = run(FileAction(action), paths);
        QCOMPARE(result.failures, QList<FileActionFailure>{});
        QCOMPARE(names(result.outputs), outputs);
        // names() drops the folder, so the place of the outputs is checked on its own.
        for (const QString& output : result.outputs)
            QCOMPARE(QFileInfo(output).path(), folder());
        // The actions write new files; the sources have to be there afterwards.
        for (const QString& path : paths)
            QVERIFY(QFileInfo::exists(path));
    }

    // Each cause as the reason of its file; the library's own words when it
    // gave some; the run goes on after a failure.
    void failuresNameTheirCause_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("reason");
        using F = FileOperations::Failure;
        QTest::newRow("no picture") << int(F::NotAPicture) << "" << "kein Bild";
        QTest::newRow("small") << int(F::AlreadySmall) << "" << "schon kleiner als 1600 px";
        QTest::newRow("no subject") << int(F::NoSubject) << "" << "kein Motiv gefunden";
        QTest::newRow("unreadable") << int(F::Unreadable) << "" << "nicht lesbar";
        QTest::newRow("unreadable, told") << int(F::Unreadable) << "Not a JPEG file" << "Not a JPEG file";
        // Without words from the library, a picture that is too large reads the same as one that
        // is unreadable.
        QTest::newRow("too large") << int(F::TooLarge) << "" << "nicht lesbar";
        QTest::newRow("cannot write, told") << int(F::CannotWrite) << "No space left on device"
                                            << "No space left on device";
    }
    void failuresNameTheirCause() {
        QFETCH(int, failure);
        QFETCH(QString, detail);
        QFETCH(QString, reason);
        // The fake is told the bare file name. The failing file stands in the middle, so "c.png"
        // shows that the run went on after it.
        m_operations->fail("b.png", FileOperations::Failure(failure), detail);
        const FileActionResult result = run(FileAction::Shrink, {file("a.png"), file("b.png"), file("c.png")});
        QCOMPARE(names(result.outputs), (QStringList{"a (klein).png", "c (klein).png"}));
        QCOMPARE(result.failures, (QList<FileActionFailure>{{"b.png", reason}}));
        // The limit handed to the operations has to match the number in the "schon kleiner als"
        // text.
        QCOMPARE(m_operations->lastLimit(), 1600);
    }

    // The two files fail for different reasons, so the line gives their count and names neither
    // reason.
    void shrinkSummary() {
        m_operations->fail("small.png", FileOperations::Failure::AlreadySmall);
        m_operations->fail("notes.png", FileOperations::Failure::NotAPicture);
        const FileActionResult result =
            run(FileAction::Shrink, {file("big.png"), file("small.png"), file("notes.png")});
        QCOMPARE(result.summary(), "1 neue Datei · 2 übersprungen");
    }

    void heicWithoutEncoderCannotBeWritten() {
        m_operations->setWritable(FileOperations::ImageFormat::Heic, false);
        const FileActionResult result = run(FileAction::Heic, {file("a.png")});
        QVERIFY(result.outputs.isEmpty());
        QCOMPARE(result.failures.size(), 1);
        QVERIFY(result.failures.first().reason.endsWith("lässt sich nicht schreiben"));
        // The missing encoder is noticed before any work starts: the file is reported as failed,
        // yet the fake was not called once.
        QVERIFY(m_operations->calls().isEmpty());
    }

    void recognisedTextIsJoinedByAnEmptyLine() {
        m_operations->setText("a.png", "Erste Zeile\nZweite Zeile");
        m_operations->setText("b.png", "Third line\nFourth line");
        // Two files give text and two do not. "c.pdf" is refused for its kind, while "d.png" is a
        // picture for which the fake was given no text.
        const FileActionResult result =
            run(FileAction::RecognizeText, {file("a.png"), file("b.png"), file("c.pdf"), file("d.png")});
        // The two texts are joined by an empty line. It is not counted, so the summary below says
        // 2 + 2 = 4 lines.
        QCOMPARE(result.text, QString("Erste Zeile\nZweite Zeile\n\nThird line\nFourth line"));
        QCOMPARE(result.failures,
                 (QList<FileActionFailure>{{"c.pdf", "kein Bild"}, {"d.png", "kein Text gefunden"}}));
        QVERIFY(result.outputs.isEmpty());
        // The languages are compared as a list, so their order counts as well.
        QCOMPARE(m_operations->languageTags(), (QStringList{"de", "en"}));
        QCOMPARE(result.summary(), "Text kopiert (4 Zeilen) · 2 übersprungen");
    }

    void cancelledRunListsNothing() {
        m_cancelled = true;
        const FileActionResult result = run(FileAction::Png, {file("a.jpg")});
        QVERIFY(result.cancelled);
        QVERIFY(result.outputs.isEmpty());
        QVERIFY(m_operations->calls().isEmpty());
        QCOMPARE(result.summary(), "Abgebrochen");
        // Cancelling also outweighs an empty list, which would otherwise read "Nichts zu tun", as
        // the last line shows once the flag is cleared.
        QCOMPARE(run(FileAction::Shrink, {}).summary(), "Abgebrochen");
        m_cancelled = false;
        QCOMPARE(run(FileAction::Shrink, {}).summary(), "Nichts zu tun");
    }
};

KELTO_TEST(FileActionWorkTest)
#include "FileActionWorkTest.moc"
