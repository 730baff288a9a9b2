#include "core/Clock.h"
#include "core/settings/ShelfSettings.h"
#include "core/settings/WidgetSettings.h"
#include "model/shell/Prefs.h"
#include "model/weather/WeatherStore.h"
#include "support/EditedPages.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/sections/PageRow.h"
#include "ui/settings/sections/SectionsSettingsPage.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kelto;

// The page on the card's pages: its rows follow the page store, and what
// the rows do changes the store the notch shows.
class PagesPageTest : public QObject {
    Q_OBJECT

    struct Rig {
        test::EditedPages pages;
        bool registered = (Prefs::registerDefaults(pages.defaults), true);
        SettingsBinder binder{pages.defaults};
        // The countdown's picker starts a week from the machine's now.
        ManualClock clock{QDateTime::currentDateTime()};
        WeatherStore weather{pages.defaults, clock};
        SectionsSettingsPage page;

        explicit Rig(const QString& text)
            : pages(text),
              page(SectionsSettingsContext{.pages = *pages.store, .weather = weather, .clock = clock}, binder) {
            page.show();
        }

        QStringList titles() const {
            QStringList found;
            for (const PageRow* row : page.rows())
                found << row->symbolName() + u' ' + row->title() + u' ' + row->widgetLine();
            return found;
        }
    };

private Q_SLOTS:

    // The first page is the house, "Start"; the others are named by their
    // place and their first widget. Its buttons follow its place.
    void rowsNameThePages_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one empty page") << "a:" << QStringList{"house.fill Start leer"};
        QTest::newRow("two pages") << "a: timer@0,0 | b: music@0,0"
                                   << QStringList{"house.fill Start Timer", "music.note Seite 2 Musik"};
        QTest::newRow("an empty second page") << "a: timer@0,0 | b:"
                                              << QStringList{"house.fill Start Timer", "square.dashed Seite 2 leer"};
    }
    void rowsNameThePages() {
        QFETCH(QString, pages);
        QFETCH(QStringList, rows);
        Rig rig(pages);
        QCOMPARE(rig.titles(), rows);
        const QList<PageRow*> made = rig.page.rows();
        QVERIFY(!made.first()->upButton()->isEnabled());
        QVERIFY(!made.last()->downButton()->isEnabled());
        QCOMPARE(made.first()->removeButton()->isEnabled(), made.size() > 1);
    }

    // Moving, adding, removing and resetting change the store at once; the
    // rows follow, the first-page rules with them.
    void rowsChangeTheStore() {
        Rig rig(QStringLiteral("a: timer@0,0 | b: music@0,0"));
        rig.page.rows().at(1)->upButton()->click();
        QCOMPARE(test::describe(rig.pages.store->pages()), QStringLiteral("b: music@0,0 | a: timer@0,0"));
        QCOMPARE(rig.titles(), (QStringList{"house.fill Start Musik", "timer Seite 2 Timer"}));

        rig.page.addButton()->click();
        QCOMPARE(rig.pages.store->pages().size(), 3);
        QCOMPARE(rig.titles().last(), QStringLiteral("square.dashed Seite 3 leer"));
        rig.page.rows().first()->removeButton()->click();
        QCOMPARE(rig.pages.store->pages().size(), 2);

        rig.page.findChild<QPushButton*>(QStringLiteral("resetPages"))->click();
        QCOMPARE(rig.pages.store->pages(), NotchPages::standard(rig.pages.offers));
        QCOMPARE(rig.page.rows().size(), 1);
    }

    // No tenth page; every row up to the ninth has its digit.
    void ninePagesAreTheMost() {
        QStringList text;
        for (int page = 0; page < NotchPages::maxPages; ++page)
            text << QStringLiteral("p%1:").arg(page);
        Rig rig(text.join(QStringLiteral(" | ")));
        QCOMPARE(rig.page.rows().size(), 9);
        QVERIFY(!rig.page.addButton()->isEnabled());
        for (int index = 0; index < NotchPages::maxPages; ++index) {
            const QLabel* digit = rig.page.rows().at(index)->findChild<QLabel*>(QStringLiteral("digit"));
            QVERIFY(digit);
            QCOMPARE(digit->text(), QStringLiteral("Strg+%1").arg(index + 1));
        }
    }

    // Opening on the shelf needs the shelf on a page; a stored choice stays
    // stored and shown either way.
    void shelfFirstNeedsTheShelf() {
        Rig rig(QStringLiteral("a: timer@0,0"));
        auto* shelfFirst = rig.page.findChild<SubLineSwitch*>(QStringLiteral("shelfFirst"));
        QVERIFY(!shelfFirst->isEnabled());
        QCOMPARE(shelfFirst->subLine(), QStringLiteral("Dafür muss die Ablage als Widget auf einer Seite liegen."));
        ShelfSettings::first.set(rig.pages.defaults, true);
        QVERIFY(shelfFirst->box()->isChecked());
        rig.pages.store->replace(test::pagesFrom(QStringLiteral("a: shelf@0,0")));
        QVERIFY(shelfFirst->isEnabled());
        QCOMPARE(shelfFirst->subLine(), QStringLiteral("Sonst gilt die Auswahl darüber."));
    }

    // Without a countdown the picker shows a date a week ahead and stores
    // nothing until one is picked.
    void countdownStoresOnlyAPickedDate() {
        Rig rig(QStringLiteral("a:"));
        auto* date = rig.page.findChild<QDateTimeEdit*>(QStringLiteral("countdownDate"));
        const qint64 ahead = QDateTime::currentDateTime().secsTo(date->dateTime());
        QVERIFY(ahead > 7 * 24 * 3600 - 120 && ahead <= 7 * 24 * 3600);
        QVERIFY(!WidgetSettings::countdownDate.isStored(rig.pages.defaults));
        const QDateTime chosen = QDateTime::fromSecsSinceEpoch(1893456000);
        date->setDateTime(chosen);
        QCOMPARE(WidgetSettings::countdownDate.value(rig.pages.defaults), 1893456000.0);
    }
};

KELTO_TEST(PagesPageTest)
#include "PagesPageTest.moc"
