#include "support/DeveloperRuns.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTest>

using namespace kelto;

namespace {

// The open card with the shelf alone on a 1920 × 1080 screen: the shelf's
// first tile, the bar's "PNG" chip and, once the run's notice has gone, its
// more-actions chip and the last entry ("Komprimieren") of the menu that
// chip opens at the pointer, where the card lies beneath it.
const char* const shelfSession =
    "open; wait 1;"
    "click 770 111; wait 0.5;"
    "click 817 68; wait 7;"
    "click 1148 68; wait 1; click 1200 228; wait 5;"
    "close";

}  // namespace

// The real program on a private X display: a photo on the shelf is
// converted through the bar's chip and packed through its action menu, and
// both results land on the shelf.
class ShelfActionBarSessionTest : public QObject {
    Q_OBJECT

    static QString writePhoto(const test::TestHome& home) {
        QImage photo(600, 400, QImage::Format_RGB32);
        photo.fill(Qt::darkBlue);
        QPainter(&photo).fillRect(200, 100, 200, 200, Qt::red);
        const QString path = home.path(QStringLiteral("Urlaub.jpg"));
        return photo.save(path, "JPEG") ? path : QString();
    }

    static void writeDefaults(const test::TestHome& home, const QString& photo) {
        QJsonObject defaults{{"keltoLaunchedBefore", true},
                             {"keltoOnboardingStarted", true},
                             {"keltoOnboardingDone", true},
                             {"notchShelfPaths", QJsonArray{photo}}};
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       QJsonDocument(defaults).toJson());
    }

    static int run(const QString& log) {
        QProcessEnvironment settings;
        settings.insert("KELTO_PAGES", R"([{"id":"start","widgets":["shelf"]}])");
        settings.insert("KELTO_SCRIPT", QString::fromLatin1(shelfSession));
        settings.insert("KELTO_DRAGLOG", log);
        return test::runScriptedProgram(settings);
    }

    // The shelved file of that name, in any item folder.
    static QString shelved(const test::TestHome& home, const QString& name) {
        QDirIterator files(home.dataHome() + QStringLiteral("/kelto/Ablage"), {name}, QDir::Files,
                           QDirIterator::Subdirectories);
        return files.hasNext() ? files.next() : QString();
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void chipAndMenuActionsShelveTheirResults() {
        test::TestHome home;
        test::PrivateBus bus;
        const QString photo = writePhoto(home);
        QVERIFY(!photo.isEmpty());
        writeDefaults(home, photo);
        const QString log = home.path(QStringLiteral("drag.log"));

        QCOMPARE(run(log), 0);

        const QString png = shelved(home, QStringLiteral("Urlaub.png"));
        QVERIFY2(!png.isEmpty(), read(log).constData());
        QImageReader reader(png);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(600, 400));
        const QString zip = shelved(home, QStringLiteral("Urlaub.zip"));
        QVERIFY2(!zip.isEmpty(), read(log).constData());
        const QByteArray archive = read(zip);
        QVERIFY(archive.startsWith("PK\x03\x04"));
        QVERIFY(archive.contains("Urlaub/Urlaub.jpg"));
    }
};

KELTO_TEST_X11(ShelfActionBarSessionTest)
#include "ShelfActionBarSessionTest.moc"
