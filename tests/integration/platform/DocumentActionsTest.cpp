/*
 * Runs the shelf's document actions on real files in a temporary home and checks what they leave
 * on disk. A test builds its inputs below "in", has PdfJoin, ZipPack or FileActionWork write into
 * "work" or a small mounted volume, then compares the outcome, the reasons gathered in m_skipped
 * and the folder's remaining content. The fixture renews the home and the skip list around each
 * test, while the free helpers read results back independently of the code under test. Large
 * inputs have a class of their own.
 */
#include "model/shelf/FileActionWork.h"
#include "model/shelf/PdfJoin.h"
#include "model/shelf/ZipPack.h"
#include "platform/linux/imaging/LinuxFileOperations.h"
#include "support/HandWrittenPdf.h"
#include "support/SmallVolume.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/UmaskGuard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <zip.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelto;

namespace documents {

// Gives -1 when qpdf reports anything but success, which no expected count equals. A file that
// qpdf reads only with warnings, exit code 3, therefore fails the comparison too.
int pageCount(const QString& path) {
    QProcess qpdf;
    qpdf.start("qpdf", {"--show-npages", path});
    qpdf.waitForFinished(60000);
    return qpdf.exitCode() == 0 ? qpdf.readAllStandardOutput().trimmed().toInt() : -1;
}

// The entry names of an archive, in its order.
QStringList zipEntries(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {"unreadable"};
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS));
    // The names were copied into QStrings above, as libzip's own strings do not outlive the
    // archive.
    zip_close(archive);
    return names;
}

// Unpacks one entry into memory. A missing entry gives empty bytes just as an empty one does, so
// callers compare with content that is not empty.
QByteArray zipEntry(const QString& path, const QString& name) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    QByteArray bytes;
    if (zip_file_t* entry = zip_fopen(archive, name.toUtf8().constData(), 0)) {
        char buffer[4096];
        // zip_fread gives 0 at the end and -1 on an error; either ends the loop.
        for (zip_int64_t got; (got = zip_fread(entry, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, qsizetype(got));
        zip_fclose(entry);
    }
    zip_close(archive);
    return bytes;
}

// Each entry's type and permission bits as the archive stores them for Unix.
QHash<QString, int> zipModes(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    QHash<QString, int> modes;
    // An archive that cannot be opened leaves the table empty, so the comparison with the expected
    // modes fails.
    for (zip_int64_t index = 0; archive && index < zip_get_num_entries(archive, 0); ++index) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive, zip_uint64_t(index), 0, &system, &attributes);
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS));
        // For Unix entries the upper 16 bits hold the file mode: a plain file with 0640 is stored
        // as 0100640 shifted left by 16. Entries marked for another system become -1, so a wrong
        // mark shows up as a wrong mode.
        modes.insert(name, system == ZIP_OPSYS_UNIX ? int(attributes >> 16) : -1);
    }
    if (archive)
        zip_close(archive);
    return modes;
}

// Keeps the type bits along with the permissions, as zipModes does, so both can be held against
// the same expected values. lstat looks at a link itself, not at its target.
int modeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode) : -1;
}

}  // namespace documents

using namespace documents;

// Lowers the number of files the process may hold open while it lives.
class OpenFileLimit {
public:
    // Only the soft limit goes down, and never up: asking for 256 where 100 is set keeps 100. The
    // hard limit stays, so the destructor may raise the soft one again without privileges.
    explicit OpenFileLimit(rlim_t files) {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = std::min(files, m_saved.rlim_cur);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    // With a copy, whichever object ended first would lift the limit while the other still counted
    // on it.
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
    rlimit m_saved{};
};

// Joining images and PDFs into one PDF and packing files into one archive,
// with the inputs the shelf really meets: broken, locked, huge, vanished,
// oddly named; the results read back with qpdf and libzip.
class DocumentFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<test::TestHome> m_home;
    // Lives as long as the test object; init does not renew it, so the tests of a class share it.
    LinuxFileOperations m_operations{QString()};
    // Filled by PdfJoin::make and ZipPack::make with the inputs they left out and the reason for
    // each, in the order of the inputs.
    QList<FileActionFailure> m_skipped;
    std::vector<std::unique_ptr<test::SmallVolume>> m_volumes;

    QString work() const { return m_home->path("work"); }

    QString pdf(const QString& name, int pages) {
        const QString path = m_home->path("in/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A6));
        // Declared after the writer, the painter is destroyed first and ends the document, so the
        // file is complete when the caller gets its path.
        QPainter painter(&writer);
        // The painter opens the first page by itself, so the loop adds one page fewer than asked
        // for: 3 pages take two calls.
        for (int page = 1; page < pages; ++page)
            writer.newPage();
        return path;
    }
    // The suffix of the name picks the encoder, so "a.png" and "a.jpg" give files of different
    // formats from the same picture.
    QString image(const QString& name, QSize size = {40, 30}) {
        const QString path = m_home->path("in/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path);
        return path;
    }
    // A picture of noise, which no encoder makes small.
    QString noise(const QString& name, QSize size) {
        const QString path = m_home->path("in/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(size, QImage::Format_RGB32);
        // A fixed seed gives the same noise, and so the same file size, in every run.
        QRandomGenerator random(7);
        // Setting the top byte keeps each pixel opaque, as Format_RGB32 wants it; the lower 24
        // bits stay random.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, random.generate() | 0xFF000000u);
        picture.save(path, nullptr, 100);
        return path;
    }
    QString file(const QString& name, const QByteArray& content = "text") {
        m_home->writeFile("in/" + name, content);
        return m_home->path("in/" + name);
    }
    // Nothing of a failed or finished run stays in the work folder but its result.
    QStringList leftInWork() const {
        // Hidden and System are listed as well, so a dot-named temporary file or a dangling link
        // counts as a leftover.
        return QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    // A small file system of its own at `relative`, or none where mounting is not allowed.
    bool mountSmall(const QString& relative, const char* options) {
        // The volume is kept even if it could not be mounted; cleanup drops it either way, and the
        // caller skips its test on false.
        m_volumes.push_back(std::make_unique<test::SmallVolume>(m_home->path(relative), options));
        return m_volumes.back()->isMounted();
    }

protected Q_SLOTS:
    // Qt Test finds init and cleanup by name and calls them around every test function and every
    // data row. Only private slots count as tests, so these protected ones are inherited without
    // being run as tests themselves.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        QDir().mkpath(work());
        m_skipped.clear();
    }
    void cleanup() {
        // The volumes sit on folders inside the home, so they have to go before the home does.
        m_volumes.clear();
        m_home.reset();
    }
};

class DocumentActionsTest : public DocumentFixture {
    Q_OBJECT

private Q_SLOTS:

    // The kinds are short words that joinsPagesInOrder turns into files, named by position: text,
    // broken, png become a.txt, b.pdf and c.png. The reasons list holds one text for each input
    // left out, in input order.
    void joinsPagesInOrder_data() {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("two PDFs") << QStringList{"pdf2", "pdf3"} << 5 << "a (5 Seiten).pdf" << QStringList{};
        // A single input gives a plain name. With several inputs the page count is added, even
        // when only one page comes out, as in the next row.
        QTest::newRow("one image, no suffix") << QStringList{"png"} << 1 << "a.pdf" << QStringList{};
        // a.txt cannot lend its name because its kind is wrong. b.pdf can, although it is
        // unreadable and adds no page; the one page is that of c.png.
        QTest::newRow("named after the first usable, broken or not")
            << QStringList{"text", "broken", "png"} << 1 << "b (1 Seiten).pdf"
            << QStringList{"weder Bild noch PDF", "nicht lesbar"};
        QTest::newRow("truncated PDF") << QStringList{"truncated", "png"} << 1 << "a (1 Seiten).pdf"
                                       << QStringList{"nicht lesbar"};
        QTest::newRow("locked PDF") << QStringList{"locked", "jpg"} << 1 << "a (1 Seiten).pdf"
                                    << QStringList{"nicht lesbar"};
        QTest::newRow("vanished file") << QStringList{"gone", "pdf2"} << 2 << "a (2 Seiten).pdf"
                                       << QStringList{"nicht lesbar"};
        // The content is plain text, yet the reason is the one for unreadable files, not the one
        // a.txt gets for its kind. The file also lends the result its name.
        QTest::newRow("image with a lying name") << QStringList{"fakepng", "pdf2"} << 2 << "a (2 Seiten).pdf"
                                                 << QStringList{"nicht lesbar"};
        QTest::newRow("HEIC photo") << QStringList{"heic", "pdf2"} << 3 << "a (3 Seiten).pdf" << QStringList{};
    }
    void joinsPagesInOrder() {
        QFETCH(QStringList, kinds);
        QFETCH(int, pages);
        QFETCH(QString, name);
        QFETCH(QStringList, reasons);
        QStringList paths;
        for (qsizetype index = 0; index < kinds.size(); ++index) {
            // Index 0 gives "a", index 1 gives "b", which is how the expected names can tell the
            // inputs apart.
            const QString base = QString(QChar(char16_t(u'a' + index)));
            const QString& kind = kinds.at(index);
            // The digits behind the prefix are the page count: "pdf3" asks for 3 pages.
            if (kind.startsWith("pdf"))
                paths << pdf(base + ".pdf", kind.mid(3).toInt());
            else if (kind == "png" || kind == "jpg")
                paths << image(base + "." + kind);
            else if (kind == "text")
                paths << file(base + ".txt");
            else if (kind == "heic") {
                // Writing HEIC depends on an encoder being installed, so without one the row is
                // skipped rather than failed.
                if (!m_operations.canWrite(FileOperations::ImageFormat::Heic))
                    QSKIP("no HEIF encoder here");
                // The PNG it is made from gets a "-source" name and is not among the paths, so it
                // adds no page of its own.
                paths << m_home->path("in/" + base + ".heic");
                QVERIFY(m_operations.convert(image(base + "-source.png"), FileOperations::ImageFormat::Heic, paths.last())
                            .ok());
            }
            else if (kind == "broken")
                paths << file(base + ".pdf", "%PDF-1.4\nnothing here\n");
            else if (kind == "fakepng")
                paths << file(base + ".png", "no picture");
            else if (kind == "gone")
                paths << m_home->path("in/" + base + ".pdf");
            else if (kind == "truncated") {
                // The last 200 bytes of a good PDF are cut away, and with them the end, where a
                // reader looks for the position of the cross-reference table.
                const QString whole = pdf(base + "-whole.pdf", 3);
                QFile source(whole);
                QVERIFY(source.open(QIODevice::ReadOnly));
                paths << file(base + ".pdf", source.readAll().chopped(200));
            } else if (kind == "locked") {
                const QString open = pdf(base + "-open.pdf", 2);
                paths << m_home->path("in/" + base + ".pdf");
                // The first password is the one asked for on opening, so the file is a sound PDF
                // that cannot be read without it.
                QCOMPARE(QProcess::execute("qpdf", {"--encrypt", "secret", "owner", "256", "--", open, paths.last()}),
                         0);
            }
        }
        const FileActionOutcome outcome = PdfJoin::make(m_operations, paths, work(), m_skipped);
        QVERIFY(outcome.ok());
        QCOMPARE(QFileInfo(outcome.output).fileName(), name);
        QCOMPARE(pageCount(outcome.output), pages);
        QStringList told;
        for (const FileActionFailure& failure : std::as_const(m_skipped))
            told << failure.reason;
        QCOMPARE(told, reasons);
        // The whole folder is compared, so a leftover temporary file fails the row just as a
        // missing result does.
        QCOMPARE(leftInWork(), QStringList{name});
    }

    void nothingToJoinIsAnError() {
        const FileActionOutcome outcome =
            PdfJoin::make(m_operations, {file("a.txt"), file("b.pdf", "junk")}, work(), m_skipped);
        QVERIFY(!outcome.ok());
        QCOMPARE(outcome.error->text(), "weder Bild noch PDF");
        QCOMPARE(m_skipped.size(), 2);
        QVERIFY(leftInWork().isEmpty());
        // An empty list must end in an error as well, not in a PDF without pages.
        QVERIFY(!PdfJoin::make(m_operations, {}, work(), m_skipped).ok());
    }

    // A folder that takes nothing: the error is told, nothing half-written
    // stays, the sources are untouched.
    void unwritableFolders_data() {
        QTest::addColumn<QString>("options");
        QTest::newRow("read-only") << "ro,size=1m";
        QTest::newRow("full") << "size=64k";
    }
    void unwritableFolders() {
        QFETCH(QString, options);
        const QString source = pdf("a.pdf", 40);
        // 400 KiB of one repeated byte would pack into far less than 64 KiB. It still fails on the
        // full volume, because the copy taken before packing does not fit.
        const QString zipped = file("big.bin", QByteArray(400 * 1024, 'x'));
        const QByteArray before = [&] {
            QFile in(source);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        if (!mountSmall("small", options.toLatin1().constData()))
            QSKIP("no small file system could be mounted here");
        const QString folder = m_home->path("small");
        const FileActionOutcome joined =
            PdfJoin::make(m_operations, {source, image("b.png", {900, 900})}, folder, m_skipped);
        const FileActionOutcome packed = ZipPack::make(m_operations, {zipped}, folder, m_skipped);
        // Whether the joined PDF fits into 64 KiB is left open; only the read-only volume must
        // refuse it.
        if (options.startsWith("ro")) {
            QVERIFY(!joined.ok());
            QVERIFY(joined.error->text().endsWith("lässt sich nicht schreiben"));
        }
        QVERIFY(!packed.ok());
        QVERIFY(!packed.error->text().isEmpty());
        // A file of another volume is copied in to be packed: a full disk is said as such, not as a file that
        // cannot be read; so is a picture that does not fit.
        const FileActionResult converted =
            FileActionWork(m_operations).perform(FileAction::Png, {noise("c.jpg", {300, 300})}, folder, false);
        // 300 x 300 pixels of 3 bytes are 270,000 bytes, and noise hardly shrinks as PNG, so the
        // picture cannot fit into 64 KiB.
        QCOMPARE(converted.failures.size(), 1);
        if (!options.startsWith("ro")) {
            QCOMPARE(packed.error->text(), "kein Speicherplatz frei");
            QCOMPARE(converted.failures.first().reason, "kein Speicherplatz frei");
        }
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // A join that did succeed may leave its result; anything else in the folder is a leftover.
        if (joined.ok())
            left.removeOne(QFileInfo(joined.output).fileName());
        QCOMPARE(left, QStringList{});
        QFile again(source);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), before);
    }

    void packsUnderOneFolder_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QStringList>("entries");
        // One file lends its base name to both the archive and the folder inside it. Several files
        // share "Ablage" with their count.
        QTest::newRow("one file") << QStringList{"Bericht.txt"} << "Bericht.zip"
                                  << QStringList{"Bericht/", "Bericht/Bericht.txt"};
        QTest::newRow("three files") << QStringList{"a.txt", "b.txt", "c"} << "Ablage (3 Dateien).zip"
                                     << QStringList{"Ablage (3 Dateien)/", "Ablage (3 Dateien)/a.txt",
                                                    "Ablage (3 Dateien)/b.txt", "Ablage (3 Dateien)/c"};
        // A repeated name gets its number before the suffix: the second x.txt becomes "x 2.txt",
        // the second x becomes "x 2". The last entry of a row must belong to its last file,
        // because the test compares their content.
        QTest::newRow("same names") << QStringList{"one/x.txt", "two/x.txt", "one/x", "two/x"}
                                    << "Ablage (4 Dateien).zip"
                                    << QStringList{"Ablage (4 Dateien)/", "Ablage (4 Dateien)/x.txt",
                                                   "Ablage (4 Dateien)/x 2.txt", "Ablage (4 Dateien)/x",
                                                   "Ablage (4 Dateien)/x 2"};
        QTest::newRow("quotes and line breaks") << QStringList{"\"Zitat\" 'x'.txt", "Zeile\nUmbruch.txt"}
                                                << "Ablage (2 Dateien).zip"
                                                << QStringList{"Ablage (2 Dateien)/",
                                                               "Ablage (2 Dateien)/\"Zitat\" 'x'.txt",
                                                               "Ablage (2 Dateien)/Zeile\nUmbruch.txt"};
        // The two names are cut differently: the archive's at the first dot, "a", the folder's at
        // the last one, "a.tar".
        QTest::newRow("a single double extension") << QStringList{"a.tar.gz"} << "a.zip"
                                                   << QStringList{"a.tar/", "a.tar/a.tar.gz"};
    }
    void packsUnderOneFolder() {
        QFETCH(QStringList, files);
        QFETCH(QString, archive);
        QFETCH(QStringList, entries);
        QStringList paths;
        // Each file contains its own relative name, so files that share a base name can still be
        // told apart in the archive.
        for (const QString& name : files)
            paths << file(name, name.toUtf8());
        const FileActionOutcome outcome = ZipPack::make(m_operations, paths, work(), m_skipped);
        QVERIFY(outcome.ok());
        QCOMPARE(QFileInfo(outcome.output).fileName(), archive);
        // The rows list entries in input order, but the archive must hold them sorted: x, "x 2",
        // "x 2.txt", x.txt, as a space sorts before a dot.
        QStringList sorted = entries;
        sorted.sort();
        QCOMPARE(zipEntries(outcome.output), sorted);
        QCOMPARE(zipEntry(outcome.output, entries.last()), files.last().toUtf8());
        QCOMPARE(m_skipped, QList<FileActionFailure>{});
        QCOMPARE(leftInWork(), QStringList{archive});
        // Packing copies; the shelved files must still be there.
        for (const QString& path : paths)
            QVERIFY(QFileInfo::exists(path));
    }

    // A shelved folder is the archive's top folder, under its own name. Each folder and file keeps its own
    // permission bits, and no more: unpacked as people do, under the usual mask, the folders are not open to
    // everyone and no set-user-id or set-group-id bit comes back.
    void aFolderIsPackedWithItsPermissions() {
        const QString project = m_home->path("in/proj.v2");
        QVERIFY(QDir().mkpath(project + "/sub"));
        file("proj.v2/a.txt");
        file("proj.v2/run.sh", "#!/bin/sh\n");
        file("proj.v2/sub/b.txt");
        // 02750 and 04755 carry a set-group-id and a set-user-id bit, which are expected to be
        // gone in the archive, leaving 0750 and 0755.
        const QList<std::pair<QString, int>> modes{{"", 02750}, {"/a.txt", 0640}, {"/run.sh", 04755},
                                                   {"/sub", 0700}, {"/sub/b.txt", 0600}};
        // chmod ignores the umask, so the modes are exactly these whatever mask the test runs
        // under. The folders stay open to their owner, so the files inside can still be reached.
        for (const auto& [name, mode] : modes)
            QCOMPARE(::chmod(QFile::encodeName(project + name).constData(), mode_t(mode)), 0);

        const FileActionOutcome outcome = ZipPack::make(m_operations, {project}, work(), m_skipped);

        QVERIFY(outcome.ok());
        QCOMPARE(QFileInfo(outcome.output).fileName(), "proj.zip");
        const QHash<QString, int> stored = zipModes(outcome.output);
        const QHash<QString, int> expected{{"proj.v2/", S_IFDIR | 0750}, {"proj.v2/a.txt", S_IFREG | 0640},
                                           {"proj.v2/run.sh", S_IFREG | 0755}, {"proj.v2/sub/", S_IFDIR | 0700},
                                           {"proj.v2/sub/b.txt", S_IFREG | 0600}};
        QCOMPARE(stored, expected);
        const QString unpacked = m_home->path("unpacked");
        QVERIFY(QDir().mkpath(unpacked));
        {
            // unzip inherits this mask. It takes away only write access for group and others,
            // which none of the expected modes grants, so the unpacked modes can be compared
            // exactly.
            const test::UmaskGuard mask(022);
            QCOMPARE(QProcess::execute("unzip", {"-q", outcome.output, "-d", unpacked}), 0);
        }
        for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry)
            QCOMPARE(modeOf(unpacked + '/' + entry.key()), entry.value());
    }

    // The longest name a folder can have still makes an archive: its top folder keeps the name, the archive's
    // name is cut short at a character's end.
    void aFolderOfTheLongestNameIsPacked() {
        // 127 letters of 2 bytes and one of 1 byte make 255 bytes, the most a file name may have
        // on common Linux file systems.
        const QString name = QString(127, u'ä') + 'a';
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const QString folder = m_home->path("in/" + name);
        QVERIFY(QDir().mkpath(folder));
        file(name + "/a.txt", "inside");

        const FileActionOutcome outcome = ZipPack::make(m_operations, {folder}, work(), m_skipped);

        QVERIFY2(outcome.ok(), qPrintable(outcome.error ? outcome.error->text() : QString()));
        // 122 letters and ".zip" are 248 bytes; one more letter would make 250. The numbered name
        // below gives up another letter for " 2" and comes to 248 again.
        QCOMPARE(QFileInfo(outcome.output).fileName(), QString(122, u'ä') + ".zip");
        QCOMPARE(zipEntries(outcome.output), (QStringList{name + '/', name + "/a.txt"}));
        QCOMPARE(zipEntry(outcome.output, name + "/a.txt"), "inside");
        QCOMPARE(ZipPack::make(m_operations, {folder}, work(), m_skipped).output,
                 work() + '/' + QString(121, u'ä') + " 2.zip");
    }

    void secondArchiveOfTheNameIsNumbered() {
        const QString report = file("Bericht.txt");
        QVERIFY(ZipPack::make(m_operations, {report}, work(), m_skipped).ok());
        // The first archive still lies in the folder and must not be overwritten.
        const FileActionOutcome second = ZipPack::make(m_operations, {report}, work(), m_skipped);
        QCOMPARE(QFileInfo(second.output).fileName(), "Bericht 2.zip");
    }

    // A vanished file, or one whose name is no valid UTF-8, is skipped alone.
    void unusableFilesAreSkipped() {
        const QString kept = file("kept.txt");
        const QByteArray invalid = QFile::encodeName(m_home->path("in/")) + "bad\xff\xfe.txt";
        // Created by the system call from raw bytes, as QFile takes a QString, which cannot carry
        // this name.
        const int descriptor = ::open(invalid.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(descriptor >= 0);
        ::close(descriptor);
        // Decoding loses the invalid bytes, so the path handed over leads to no file on disk.
        const QString undecodable = QFile::decodeName(invalid);
        const FileActionOutcome outcome =
            ZipPack::make(m_operations, {m_home->path("in/gone.txt"), kept, undecodable}, work(), m_skipped);
        QVERIFY(outcome.ok());
        // The folder's name counts the files handed in, 3, not the single one that was packed.
        QCOMPARE(zipEntries(outcome.output),
                 (QStringList{"Ablage (3 Dateien)/", "Ablage (3 Dateien)/kept.txt"}));
        QCOMPARE(m_skipped.size(), 2);
        QCOMPARE(m_skipped.at(0), (FileActionFailure{"gone.txt", "nicht lesbar"}));
        // Only the reason is fixed here; how the undecodable name is shown is left open.
        QCOMPARE(m_skipped.at(1).reason, "nicht lesbar");
    }

    void nothingLeftToPack() {
        const FileActionOutcome outcome =
            ZipPack::make(m_operations, {m_home->path("in/a.txt"), m_home->path("in/b.txt")}, work(), m_skipped);
        QVERIFY(!outcome.ok());
        QCOMPARE(outcome.error->cause, FileActionError::Cause::NothingLeft);
        QCOMPARE(m_skipped, (QList<FileActionFailure>{{"a.txt", "nicht lesbar"}, {"b.txt", "nicht lesbar"}}));
        QVERIFY(leftInWork().isEmpty());
    }

};

// The same on large inputs, in a run of their own.
class LargeDocumentActionsTest : public DocumentFixture {
    Q_OBJECT

private Q_SLOTS:
    void joinsALongDocument() {
        // Written by hand: Qt's writer takes minutes for this many pages under the address sanitizer.
        const QString longOne = file("long.pdf", test::pdfOfPages(QList<QByteArray>(2000, "0 0 298 420")));
        const FileActionOutcome outcome = PdfJoin::make(m_operations, {longOne, image("b.png")}, work(), m_skipped);
        QVERIFY(outcome.ok());
        // 2000 pages of the PDF and one for the image.
        QCOMPARE(pageCount(outcome.output), 2001);
        QCOMPARE(QFileInfo(outcome.output).fileName(), "long (2001 Seiten).pdf");
    }

    // A shelved folder goes in whole, links inside it kept as links: more files
    // than the process may hold open at once.
    void packsAFolderOfManyFiles() {
        const QString folder = m_home->path("in/Fotos");
        QDir().mkpath(folder + "/Unterordner");
        // Holds for the rest of the test. The loop below closes each file before opening the next,
        // so only packing that keeps its files open could reach the limit.
        const OpenFileLimit limit(256);
        for (int index = 0; index < 2500; ++index) {
            QFile entry(QString("%1/Unterordner/%2.txt").arg(folder).arg(index));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write(QByteArray::number(index));
        }
        // The target is relative to the link's own folder, Fotos, and is stored as this very text.
        QVERIFY(QFile::link("Unterordner/1.txt", folder + "/Verweis"));
        const FileActionOutcome outcome = ZipPack::make(m_operations, {folder}, work(), m_skipped);
        QVERIFY(outcome.ok());
        const QStringList entries = zipEntries(outcome.output);
        // 2500 files, the two folders Fotos and Unterordner, and the link.
        QCOMPARE(entries.size(), 2503);
        QVERIFY(entries.contains("Fotos/Unterordner/2499.txt"));
        QCOMPARE(zipEntry(outcome.output, "Fotos/Unterordner/2499.txt"), "2499");
        // A link's entry holds its target's path. Had the link been followed, the content would be
        // "1".
        QCOMPARE(zipEntry(outcome.output, "Fotos/Verweis"), "Unterordner/1.txt");
        QCOMPARE(leftInWork(), QStringList{"Fotos.zip"});
    }
};

KELTO_TEST(DocumentActionsTest)
KELTO_TEST(LargeDocumentActionsTest)
#include "DocumentActionsTest.moc"
