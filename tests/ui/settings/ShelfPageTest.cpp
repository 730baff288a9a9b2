/*
 * Checks the shelf settings page against a real NotchShelf that the fixture's app owns. Tests
 * store a capacity and drop files first, then build a SettingsBinder and a page over the same
 * defaults, so the page starts from a filled shelf. From there they drive the page's own widgets
 * and compare three things: the shelf's items, the count line and the stored capacity. Shelf
 * changes may arrive late, so item counts are awaited with QTRY_COMPARE before the labels are
 * read.
 */
#include "app/AppServices.h"
#include "core/Defaults.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/NotchShelf.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/shelf/ShelfSettingsPage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

// The shelf page over the program's shelf in a private home.
class ShelfPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

    NotchShelf& shelf() { return m_fixture->app().shelf(); }

    // `count` files dropped onto the shelf, oldest first.
    void shelve(int count) {
        // The shelf must be empty beforehand, because the wait below compares its total with
        // `count`. Names run from file0.txt, the oldest, to file`count - 1`.txt.
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = m_fixture->fixture().home().path(QStringLiteral("file%1.txt").arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            paths << path;
        }
        QSignalSpy added(&shelf(), &NotchShelf::itemsChanged);
        shelf().add(paths);
        // Runs the event loop until all files have arrived, so callers can rely on a filled shelf.
        QTRY_COMPARE(shelf().items().size(), count);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no stored capacity or
    // shelved file carries over to the next.
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theCountReads_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Zero has wording of its own, one takes the singular, and two stands for the plural.
        QTest::newRow("none") << 0 << "Keine Dateien";
        QTest::newRow("one") << 1 << "1 Datei";
        QTest::newRow("two") << 2 << "2 Dateien";
    }

    void theCountReads() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(ShelfSettingsPage::countText(count), text);
    }

    // Lowering the capacity trims the oldest files at once, and the count
    // and the emptying button follow the shelf.
    void capacityTrimsAndTheRowFollows() {
        // The capacity is raised before shelving so that all seven files fit; the later drop to 5
        // then has two files to trim.
        ShelfSettings::capacity.set(m_fixture->defaults(), 30);
        shelve(7);
        SettingsBinder binder(m_fixture->defaults());
        ShelfSettingsPage page(m_fixture->contexts().shelf, binder);
        auto* contents = page.findChild<LabelledRow*>(QStringLiteral("contents"));
        QCOMPARE(contents->subLine(), QStringLiteral("7 Dateien"));

        auto* capacity = page.findChild<QComboBox*>(QStringLiteral("capacity"));
        // The choice is found by its item data, so the test does not depend on its position or
        // wording.
        const int five = capacity->findData(qint64(5));
        capacity->setCurrentIndex(five);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        Q_EMIT capacity->activated(five);
        QTRY_COMPARE(shelf().items().size(), 5);
        QCOMPARE(contents->subLine(), QStringLiteral("5 Dateien"));

        page.findChild<QPushButton*>(QStringLiteral("empty"))->click();
        // The question is looked up and used without running the event loop, so it must already be
        // a child of the page when the click above returns.
        page.findChild<ConfirmQuestion*>()->actionButton()->click();
        QTRY_COMPARE(shelf().items().size(), 0);
        QCOMPARE(contents->subLine(), QStringLiteral("Keine Dateien"));
        QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("empty"))->isEnabled());
    }

    // A stored capacity that is none of the choices shows no choice and is
    // left as it is.
    void anUnofferedCapacityStaysStored() {
        ShelfSettings::capacity.set(m_fixture->defaults(), 1);
        SettingsBinder binder(m_fixture->defaults());
        ShelfSettingsPage page(m_fixture->contexts().shelf, binder);
        QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("capacity"))->currentIndex(), -1);
        // Reading the setting back after the page is built shows that binding the box, with its
        // index at -1, wrote nothing.
        QCOMPARE(ShelfSettings::capacity.value(m_fixture->defaults()), 1);
    }
};

KELTO_TEST(ShelfPageTest)
#include "ShelfPageTest.moc"
