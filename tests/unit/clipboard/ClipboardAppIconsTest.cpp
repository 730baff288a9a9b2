/*
 * Checks the lookup of application icons against a fake directory and real image files in a
 * temporary home. A first request returns nothing and starts background work; the ready signal
 * then announces the icon, and a repeated request returns it. The tests therefore wait for the
 * signal before they read an image, and drain the pool before they claim that no further signal
 * came. The last test calls the static search through icon theme folders, which needs neither a
 * directory nor a pool.
 */
#include "core/WorkPool.h"
#include "model/clipboard/ClipboardAppIcons.h"
#include "platform/fake/FakeAppDirectory.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// An application whose desktop file names an icon file of its own.
QString iconFile(const test::TestHome& home, const QString& name, int side) {
    // Writes a real square PNG, so decoding runs on an actual file. The side length later
    // identifies the icon by its size.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::green);
    const QString path = home.home() + u'/' + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

}  // namespace

// The source applications' icons: found once per run by id or name, a miss
// remembered, decoded in the background at 64 pixels.
class ClipboardAppIconsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void iconsAreFoundOnce() {
        test::TestHome home;
        FakeAppDirectory applications;
        // The two sizes lie on either side of the 64-pixel bound: 256 is scaled down to 64, while
        // the 32 of the second icon stays as it is, since small icons are not enlarged.
        applications.install(QStringLiteral("org.example.Editor"),
                             {QStringLiteral("Editor"), iconFile(home, QStringLiteral("editor"), 256), {}});
        applications.install(QStringLiteral("Notes"),
                             {QStringLiteral("Notes"), iconFile(home, QStringLiteral("notes"), 32), {}});
        WorkPool pool(QStringLiteral("test"), 2);
        ClipboardAppIcons icons(applications, pool);
        QSignalSpy ready(&icons, &ClipboardAppIcons::ready);

        // By id; an id the directory does not know falls back to the name.
        QVERIFY(!icons.image(QStringLiteral("org.example.Editor"), QStringLiteral("Editor")));
        QVERIFY(!icons.image(QStringLiteral("org.unknown"), QStringLiteral("Notes")));
        // One signal for each of the two icons. Before it arrives, image() has nothing to return,
        // and dereferencing the result below would be invalid.
        QTRY_COMPARE(ready.size(), 2);
        QCOMPARE(icons.image(QStringLiteral("org.example.Editor"), std::nullopt)->size(), QSize(64, 64));
        QCOMPARE(icons.image(QStringLiteral("org.unknown"), QStringLiteral("Notes"))->size(), QSize(32, 32));

        // A miss is remembered and not looked for again, even once installed.
        QVERIFY(!icons.image(std::nullopt, QStringLiteral("Missing")));
        QVERIFY(icons.isKnown(QStringLiteral("Missing")));
        applications.install(QStringLiteral("Missing"),
                             {QStringLiteral("Missing"), iconFile(home, QStringLiteral("missing"), 32), {}});
        QVERIFY(!icons.image(std::nullopt, QStringLiteral("Missing")));
        // A name with "/" is looked up nowhere; nothing is no key at all.
        applications.install(QStringLiteral("../Evil"), {QStringLiteral("Evil"), iconFile(home, QStringLiteral("evil"), 32), {}});
        QVERIFY(!icons.image(std::nullopt, QStringLiteral("../Evil")));
        QVERIFY(icons.isKnown(QStringLiteral("../Evil")));
        QVERIFY(!icons.image(std::nullopt, std::nullopt));
        QVERIFY(!icons.image(QString(), std::nullopt));
        // Work still in the pool could emit a late signal. Once it is drained the count is still
        // 2, so none of the misses announced an icon.
        test::finishWork(pool);
        QCOMPARE(ready.size(), 2);
    }

    void warmingLooksEachKeyUpOnce() {
        test::TestHome home;
        FakeAppDirectory applications;
        applications.install(QStringLiteral("term"), {QStringLiteral("Term"), iconFile(home, QStringLiteral("term"), 48), {}});
        WorkPool pool(QStringLiteral("test"), 2);
        ClipboardAppIcons icons(applications, pool);
        QSignalSpy ready(&icons, &ClipboardAppIcons::ready);
        // Both entries have the same id, and only one has a name. The id is the key, so together
        // they cause one lookup and one signal.
        icons.warm({{QStringLiteral("term"), QStringLiteral("Term")}, {QStringLiteral("term"), std::nullopt}});
        QTRY_COMPARE(ready.size(), 1);
        // The wait above ends at the first signal. Only after the pool is drained would a second,
        // surplus one be seen.
        test::finishWork(pool);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(icons.image(QStringLiteral("term"), std::nullopt)->size(), QSize(48, 48));
    }

    // A theme icon is found in the theme's folders, best size first.
    void themeIconFiles() {
        test::TestHome home;
        const QString root = home.home() + QStringLiteral("/icons");
        for (const QString& folder : {QStringLiteral("/hicolor/16x16/apps"), QStringLiteral("/hicolor/scalable/apps")})
            QDir().mkpath(root + folder);
        QImage(16, 16, QImage::Format_ARGB32).save(root + QStringLiteral("/hicolor/16x16/apps/tool.png"));
        QFile svg(root + QStringLiteral("/hicolor/scalable/apps/tool.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
        svg.close();
        // There is no Breeze folder under the root, so the search falls back to hicolor. There the
        // scalable file is preferred to the 16-pixel one.
        QCOMPARE(ClipboardAppIcons::iconFile(QStringLiteral("tool"), QStringLiteral("Breeze"), {root}, {}),
                 root + QStringLiteral("/hicolor/scalable/apps/tool.svg"));
        // A name with a path in it gives an empty string, just like a name that is found nowhere,
        // so it cannot lead out of the theme folders.
        QCOMPARE(ClipboardAppIcons::iconFile(QStringLiteral("../tool"), {}, {root}, {}), QString());
        QCOMPARE(ClipboardAppIcons::iconFile(QStringLiteral("absent"), {}, {root}, {}), QString());
    }
};

KELTO_TEST(ClipboardAppIconsTest)
#include "ClipboardAppIconsTest.moc"
