#include "support/TestRegistry.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/ViewerCount.h"
#include "ui/kit/WhileShowing.h"

#include <QTest>

#include <memory>

using namespace kelto;

class WhileShowingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workFollowsThePage() {
        QStringList log;
        QWidget page;
        PageActivity::set(page, true);
        auto* view = new QWidget(&page);
        new WhileShowing(*view, [&log] { log << "start"; }, [&log] { log << "stop"; });
        QVERIFY(log.isEmpty());
        page.show();
        QCOMPARE(log, QStringList({"start"}));
        PageActivity::set(page, false);  // swiped to another page
        PageActivity::set(page, false);  // the card closes
        PageActivity::set(page, true);   // opened again on this page
        QCOMPARE(log, QStringList({"start", "stop", "start"}));
    }

    void aViewOutsideAnyPageRunsUntilItGoes() {
        QStringList log;
        auto view = std::make_unique<QWidget>();
        new WhileShowing(*view, [&log] { log << "start"; }, [&log] { log << "stop"; });
        view->show();
        view->hide();
        view->show();
        QCOMPARE(log, QStringList({"start"}));
        // Work left running when its view goes would poll for nobody.
        view.reset();
        QCOMPARE(log, QStringList({"start", "stop"}));
    }

    void aViewFirstShownOnAHiddenPageWaitsForIt() {
        QStringList log;
        QWidget page;
        PageActivity::set(page, false);
        QWidget holder(&page);
        WhileShowing work(holder, [&log] { log << "start"; }, [&log] { log << "stop"; });
        page.show();
        QVERIFY(log.isEmpty());
        PageActivity::set(page, true);
        QCOMPARE(log, QStringList({"start"}));
    }

    void sharedWorkRunsWhileAnyViewerIsShown() {
        QStringList log;
        ViewerCount monitor([&log] { log << "sampling"; }, [&log] { log << "idle"; });
        QWidget card;
        auto* first = new QWidget(&card);
        auto* second = new QWidget(&card);
        PageActivity::set(*first, true);
        PageActivity::set(*second, false);
        for (QWidget* page : {first, second})
            new WhileShowing(*new QWidget(page), [&monitor] { monitor.add(); }, [&monitor] { monitor.remove(); });
        card.show();
        QCOMPARE(log, QStringList({"sampling"}));
        PageActivity::set(*second, true);
        PageActivity::set(*first, false);
        QCOMPARE(log, QStringList({"sampling"}));
        QCOMPARE(monitor.viewers(), 1);
        PageActivity::set(*second, false);
        QCOMPARE(log, QStringList({"sampling", "idle"}));
        monitor.remove();  // one too many
        QCOMPARE(monitor.viewers(), 0);
    }
};

KELTO_TEST(WhileShowingTest)
#include "WhileShowingTest.moc"
