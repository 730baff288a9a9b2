// How long the shelf's image actions take on a 12-megapixel photo (with a
// location written into its Exif block) and on a page of text, beside the
// libraries' own command-line tools where there is one: heif-enc for HEIC,
// exiv2 and exiftool for metadata, tesseract for text. Each figure is the
// median of a few runs of the whole action (reading the file, the work,
// writing the output); the ratio is ours divided by the tool's. Then the
// shelf's thumbnails of a PDF page and of the HEIC photo, drawn by the
// thumbnailer (as the program draws them) beside the same drawing in this
// process.
#include "platform/linux/imaging/LinuxFileOperations.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kelto;

namespace {

// An odd number leaves one middle value: of 12, 10 and 40 ms the median is 12, so a single slow
// run does not count. An even number would pick the higher of the two middle values.
constexpr int runs = 3;

// Measures elapsed time, not processor time, and has no warm-up run, so the first run's loading
// costs are among the values sorted.
double medianMilliseconds(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A landscape: sky, ground, a sun and a grain that keeps the encoders honest.
QImage photo() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 1800);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(200, 220, 240));
    painter.fillRect(0, 0, 4000, 1800, sky);
    painter.fillRect(0, 1800, 4000, 1200, QColor(90, 130, 60));
    painter.setBrush(QColor(250, 210, 80));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(2000, 1500), 600, 600);
    // The loop below writes to the image's memory directly, so painting must have ended by then.
    painter.end();
    // The fixed seed gives the same grain in every run of the program, which keeps its figures
    // comparable.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // From -8 to 8, and the same for all three channels of a pixel. The bounds below
            // matter at the edges: the sun's red of 250 with a grain of 8 would be 258 and is held
            // at 255.
            const int grain = int(random.bounded(17)) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + grain, 255), qBound(0, qGreen(pixel) + grain, 255),
                           qBound(0, qBlue(pixel) + grain, 255));
        }
    }
    return image;
}

void writeLocation(const QString& path) {
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    // Reads what the file already holds first, so that writing adds these tags to it.
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = "Kelto";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Degrees, minutes and seconds as fractions: 1234/100 stands for 12.34 seconds.
    exif["Exif.GPSInfo.GPSLatitude"] = "52/1 30/1 1234/100";
    exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    exif["Exif.GPSInfo.GPSLongitude"] = "13/1 24/1 5678/100";
    image->writeMetadata();
}

QImage page() {
    QImage image(2480, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Serif"));
    // A size in pixels does not depend on the resolution the platform reports, so the text to be
    // recognised keeps its height.
    font.setPixelSize(42);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList lines = {
        QStringLiteral("Sehr geehrte Damen und Herren, anbei die Unterlagen für Köln."),
        QStringLiteral("Die Lieferung erfolgt voraussichtlich am Donnerstag früh."),
        QStringLiteral("The shipment is expected to arrive early on Thursday."),
        QStringLiteral("Mit freundlichen Grüßen, Ihr Versandteam"),
    };
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(120, 200 + 160 * i, lines.at(i));
    return image;
}

// The time covers starting the program and waiting for its end, without a time limit. `before`
// runs ahead of the timer, so preparing files is not counted.
double tool(const QString& program, const QStringList& arguments, const std::function<void()>& before = {}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QProcess process;
        // Passes on only the error output; what the tool prints normally stays in the process
        // object and does not mix with the table.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        process.waitForFinished(-1);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // A failed run is reported, but its time still enters the median, so the row's figure then
        // says nothing about the tool.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            std::fprintf(stderr, "%s failed\n", qPrintable(program));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A time of 0 for the other side means there is none. Otherwise a ratio below 1 means ours was
// faster: 50 ms against 200 ms gives 0.25.
void report(const char* action, double ours, double theirs = 0, const char* toolName = "") {
    if (theirs > 0)
        std::printf("%-26s %10.1f ms   %-14s %10.1f ms   ratio %.2f\n", action, ours, toolName, theirs, ours / theirs);
    else
        std::printf("%-26s %10.1f ms   (no tool to compare with)\n", action, ours);
    // Shows each row as soon as it is measured, even through a pipe, and keeps it in step with the
    // messages on the error output.
    std::fflush(stdout);
}

void expectDrawn(const QImage& thumbnail) {
    if (thumbnail.isNull())
        std::fprintf(stderr, "no thumbnail\n");
}

// A page of a letter: text and a few shapes, as an office program writes it.
void writePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Declared after the writer and so destroyed before it: the painting ends first, and the
    // document is complete when the function returns.
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(11);
    painter.setFont(font);
    for (int line = 0; line < 40; ++line)
        painter.drawText(600, 800 + line * 220,
                         QStringLiteral("Zeile %1: Die Lieferung erfolgt voraussichtlich am Donnerstag.").arg(line));
    painter.setBrush(QColor(70, 120, 200));
    painter.drawEllipse(QPoint(7000, 600), 400, 400);
}

// A failure does not stop the program. The message goes to the error output while the row is still
// printed and the exit code stays 0.
void expectOk(const FileOperations::Outcome& outcome, const char* action) {
    if (!outcome.ok())
        std::fprintf(stderr, "%s failed: %d %s\n", action, int(outcome.failure), qPrintable(outcome.detail));
}

}  // namespace

int main(int argc, char** argv) {
    // Must happen before the application object is made, which reads the variable. A platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("photo.jpg"));
    // Saving comes first, because it creates the file anew; the location is then added to the
    // finished JPEG.
    photo().save(source, "jpeg", 90);
    writeLocation(source);
    const QString text = dir.filePath(QStringLiteral("page.png"));
    page().save(text, "png");
    std::printf("12-megapixel photo: %lld bytes; median of %d runs\n\n", QFile(source).size(), runs);

    // The actions themselves; thumbnails drawn in this process.
    LinuxFileOperations operations{QString()};
    const auto out = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };

    // Must stay ahead of the rows that read ours.heic: the conversion back to JPEG, the removal of
    // the location from a HEIC and the HEIC thumbnail.
    const double heic = medianMilliseconds([&] {
        expectOk(operations.convert(source, FileOperations::ImageFormat::Heic, out("ours.heic")), "HEIC");
    });
    report("convert JPEG to HEIC", heic,
           tool(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("90"), source, QStringLiteral("-o"),
                                             out("tool.heic")}),
           "heif-enc");
    report("convert JPEG to PNG", medianMilliseconds([&] {
               expectOk(operations.convert(source, FileOperations::ImageFormat::Png, out("ours.png")), "PNG");
           }));
    report("convert HEIC to JPEG", medianMilliseconds([&] {
               expectOk(operations.convert(out("ours.heic"), FileOperations::ImageFormat::Jpeg, out("back.jpeg")),
                        "JPEG");
           }));
    report("shrink to 1600 px", medianMilliseconds([&] {
               expectOk(operations.shrink(source, 1600, out("ours (klein).jpeg")), "shrink");
           }));
    // exiv2 changes the file in place, so it works on a copy and the photo keeps its location for
    // the other rows.
    const QString copy = out("tool.jpg");
    report("remove location", medianMilliseconds([&] {
               expectOk(operations.stripLocation(source, out("ours (ohne Ort).jpeg")), "location");
           }),
           tool(QStringLiteral("exiv2"), {QStringLiteral("-d"), QStringLiteral("a"), copy},
                [&] {
                    // QFile::copy does not overwrite, so the old copy has to go first. Without a
                    // fresh one, the second run would find nothing left to delete.
                    QFile::remove(copy);
                    QFile::copy(source, copy);
                }),
           "exiv2 -d a");
    const QString toolHeic = out("tool (ohne Ort).heic");
    report("remove location (HEIC)", medianMilliseconds([&] {
               expectOk(operations.stripLocation(out("ours.heic"), out("ours (ohne Ort).heic")), "HEIC location");
           }),
           tool(QStringLiteral("exiftool"),
                {QStringLiteral("-config"), QString(), QStringLiteral("-gps:all="), QStringLiteral("-o"), toolHeic,
                 out("ours.heic")},
                [&] { QFile::remove(toolHeic); }),
           "exiftool");
    report("cut out the subject", medianMilliseconds([&] {
               expectOk(operations.cutout(source, out("ours (freigestellt).png")), "cutout");
           }));
    // Both sides look for German and English, which tesseract calls deu and eng. It writes the
    // text to its standard output, so no file is left behind.
    report("recognise text", medianMilliseconds([&] {
               expectOk(operations.recognizeText(text, {QStringLiteral("de"), QStringLiteral("en")}), "text");
           }),
           tool(QStringLiteral("tesseract"),
                {text, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("deu+eng")}),
           "tesseract");

    const QString pdf = out("page.pdf");
    writePdf(pdf);
    const QSize box(280, 290);
    // The build has to define KELTO_THUMBNAILER as a string literal, which QStringLiteral
    // requires.
    LinuxFileOperations drawnByTheThumbnailer{QStringLiteral(KELTO_THUMBNAILER)};
    // Here the second figure comes from the same drawing within this process, so a ratio above 1
    // shows what the detour through the thumbnailer costs.
    report("PDF thumbnail", medianMilliseconds([&] { expectDrawn(drawnByTheThumbnailer.pdfFirstPage(pdf, box)); }),
           medianMilliseconds([&] { expectDrawn(operations.pdfFirstPage(pdf, box)); }), "in process");
    report("HEIC thumbnail", medianMilliseconds([&] {
               expectDrawn(drawnByTheThumbnailer.heifPicture(out("ours.heic"), box));
           }),
           medianMilliseconds([&] { expectDrawn(operations.heifPicture(out("ours.heic"), box)); }), "in process");
    return 0;
}
