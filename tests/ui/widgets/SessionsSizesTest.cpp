/*
 * Renders the sessions widget from made-up sessions and checks colours at chosen spots, names and
 * the effect of clicks. Sessions are written as short patterns such as "bib", which a helper turns
 * into a list whose order, folders and agents follow from the letters. The drawing tests resize a
 * view, paint it on black and count pixels in small rectangles, while the click tests read the
 * mirror's filter and the rig's counter. The last test follows the session watch's period as the
 * page around the widget is shown, left and destroyed.
 */
#include "SessionsRig.h"
#include "core/Localization.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "support/TestRegistry.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/SessionsSizes.h"
#include "ui/widgets/SessionsWidget.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"

#include <QTest>

using namespace kelto;
using test::runningSession;
using test::SessionsRig;

namespace {

const QList<WidgetSize> smallSizes{WidgetSize::Icon, WidgetSize::HalfSmall, WidgetSize::TallHalf, WidgetSize::Small};

// Idle sessions are made as Claude and busy ones as Codex, so the agent a click selects also tells
// which kind of session was opened.
AgentSession idle(qint32 id, const QString& folder = QStringLiteral("/work/quiet")) {
    return runningSession(id, QStringLiteral("Claude"), folder, false);
}

AgentSession busy(qint32 id, const QString& folder = QStringLiteral("/work/busy")) {
    return runningSession(id, QStringLiteral("Codex"), folder, true);
}

// Ids start at 101 and rise with the position, so "bib" gives busy 101, idle 102 and busy 103 in
// /work/p101 to /work/p103. Since a higher id means an earlier start, the first letter is the
// newest session. Any letter but b counts as idle.
QList<AgentSession> sessionsOf(const QString& pattern) {
    QList<AgentSession> list;
    qint32 id = 100;
    for (const QChar mark : pattern) {
        ++id;
        const QString folder = QStringLiteral("/work/p%1").arg(id);
        list << (mark == u'b' ? busy(id, folder) : idle(id, folder));
    }
    return list;
}

QImage rendered(QWidget& view) {
    // The size has to be set before painting, as the tests work out their rectangles from the
    // view's final size.
    view.resize(view.sizeHint());
    return test::renderedOnBlack(view);
}

}  // namespace

// The sessions widget below the large sizes: what each face draws from the
// running sessions, where a click leads, and the close watch while shown.
class SessionsSizesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theGridBuildsTheSessionsWidgetAtEverySize() {
        SessionsRig rig;
        for (const WidgetSize size : allCases<WidgetSize>()) {
            QWidget parent;
            // The parent owns the view and deletes it at the end of the pass. A null cast means
            // the grid built something else.
            auto* view = qobject_cast<SessionsSizes*>(WidgetContent::make(NotchWidget::Sessions, size, {.sessions = rig.context()},
                                                                          &parent));
            QVERIFY(view);
            QCOMPARE(view->list() != nullptr, isLarge(size));
        }
    }

    void theSummaryCountsWorkingSessions_data() {
        QTest::addColumn<QString>("pattern");  // i idle, b busy; newest first
        QTest::addColumn<int>("working");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << "" << 0 << L("Keine Sitzung");
        QTest::newRow("one idle") << "i" << 0 << L("wartet");
        QTest::newRow("two of three working") << "bib" << 2 << L("%lld arbeitet", 2);
        QTest::newRow("three idle") << "iii" << 0 << L("alle warten");
    }

    // The count and its colour on the ring, the number and the state line:
    // orange as soon as one session works, a faint white otherwise; the
    // orange dot at the ring's top trailing corner only while one works.
    void theSummaryCountsWorkingSessions() {
        QFETCH(QString, pattern);
        QFETCH(int, working);
        QFETCH(QString, summary);
        SessionsRig rig(sessionsOf(pattern));
        SessionsSizes icon(WidgetSize::Icon, rig.context());
        QCOMPARE(icon.working(), working);
        QCOMPARE(icon.summary(), summary);
        QCOMPARE(icon.buttons().first()->toolTip().isEmpty(), false);

        const QImage ring = rendered(icon);
        const QPoint centre = icon.rect().center();
        // A square of 5 pixels to the upper right of the centre: with the centre at (30, 30) it
        // covers x 42 to 46 and y 12 to 16. It stays clear of the track's top, which is checked on
        // its own below.
        const QRect dot(centre.x() + 20 - 8, centre.y() - 20 + 2, 5, 5);
        QCOMPARE(test::pixelsLike(ring, Ink::orange(), dot) > 0, working > 0);
        const QRect track(centre.x() - 3, centre.y() - 20, 7, 4);
        // The top of the track may show full orange or a dark orange brown, so both are counted
        // and either is enough. With no session working, neither may appear there.
        QCOMPARE(test::pixelsLike(ring, Ink::orange(), track) + test::pixelsLike(ring, QColor(72, 49, 22), track) > 0,
                 working > 0);
        QVERIFY(!test::brightArea(ring, 180).isEmpty());  // the count in the centre

        SessionsSizes half(WidgetSize::HalfSmall, rig.context());
        const QImage row = rendered(half);
        const QRect number(0, 0, 20, row.height());
        QCOMPARE(test::pixelsLike(row, Ink::orange(), number) > 0, working > 0);
        // Only a single session takes the singular; an empty pattern has size 0 and so expects the
        // plural, like three.
        QVERIFY(half.buttons().first()->accessibleName().contains(pattern.size() == 1 ? L("Sitzung")
                                                                                       : L("Sitzungen")));

        SessionsSizes tall(WidgetSize::TallHalf, rig.context());
        const QImage stacked = rendered(tall);
        // Starts 20 pixels below the middle and reaches the bottom edge: a height of 100 gives y
        // 70 to 99. Orange in the ring around the middle thus cannot pass for an orange state
        // line.
        const QRect below(0, stacked.height() / 2 + 20, stacked.width(), stacked.height() / 2 - 20);
        QCOMPARE(test::pixelsLike(stacked, Ink::orange(), below) > 0, working > 0);
    }

    // Up to four rows, the most recently started first, each with its dot
    // in the colour of its state; none at all shows the empty symbol.
    void theSmallFaceListsTheFirstFourSessions_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("none") << "";
        QTest::newRow("one") << "b";
        QTest::newRow("four") << "bibi";
        // With seven sessions only the first four letters, "ibbi", are checked, and no buttons may
        // exist for the other three.
        QTest::newRow("seven") << "ibbiiib";
    }

    void theSmallFaceListsTheFirstFourSessions() {
        QFETCH(QString, pattern);
        SessionsRig rig(sessionsOf(pattern));
        SessionsSizes view(WidgetSize::Small, rig.context());
        const QImage image = rendered(view);
        const qsizetype rows = std::min<qsizetype>(pattern.size(), SessionsSizes::kMostRows);
        QCOMPARE(view.buttons().size(), rows);
        for (qsizetype index = 0; index < rows; ++index) {
            // Takes a strip 5 pixels wide at the row's left, leaving out its first pixel column
            // and 8 pixels at top and bottom. A row of 100 by 30 at the origin gives x 1 to 5 and
            // y 8 to 21, so the row's text cannot supply the colour.
            const QRect dot = view.buttons()[index]->geometry().adjusted(1, 8, 0, -8);
            const QRect dotArea(dot.left(), dot.top(), 5, dot.height());
            const QColor wanted = pattern[index] == u'b' ? Ink::orange() : Ink::green();
            QVERIFY2(test::pixelsLike(image, wanted, dotArea) > 0, qPrintable(QString::number(index)));
            QVERIFY(view.buttons()[index]->accessibleName().startsWith(rig.sessions->sessions()[index].project()));
        }
        // Without rows, something bright must touch the band of 20 pixels that starts at the
        // middle. With rows, nothing bright may lie more than one pixel below the last of them, so
        // no cut-off further row shows.
        if (rows == 0)
            QVERIFY(test::brightArea(image, 180).intersects(QRect(0, image.height() / 2, image.width(), 20)));
        else
            QCOMPARE(test::brightArea(image, 60).bottom() < view.buttons().last()->geometry().bottom() + 2, true);
    }

    // The faces open the first working session, else the newest; a row
    // opens its own session; with none nothing opens.
    void aClickOpensTheSessionsProject_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("folder");  // empty: nothing opens
        QTest::addColumn<ArchiveAgent>("agent");
        // The newest session is idle, so the face passes over it and opens the second, p102, which
        // works.
        QTest::newRow("icon: the working one")
            << "ib" << int(WidgetSize::Icon) << 0 << "/work/p102" << ArchiveAgent::Codex;
        QTest::newRow("icon: none working")
            << "ii" << int(WidgetSize::Icon) << 0 << "/work/p101" << ArchiveAgent::Claude;
        QTest::newRow("icon: no session") << "" << int(WidgetSize::Icon) << 0 << "" << ArchiveAgent::Claude;
        QTest::newRow("half row") << "iib" << int(WidgetSize::HalfSmall) << 0 << "/work/p103" << ArchiveAgent::Codex;
        QTest::newRow("tall ring") << "bi" << int(WidgetSize::TallHalf) << 0 << "/work/p101" << ArchiveAgent::Codex;
        // A row ignores which sessions work: index 2 is the idle p103, although two working ones
        // stand above it.
        QTest::newRow("small: third row")
            << "bbib" << int(WidgetSize::Small) << 2 << "/work/p103" << ArchiveAgent::Claude;
    }

    void aClickOpensTheSessionsProject() {
        QFETCH(QString, pattern);
        QFETCH(int, size);
        QFETCH(int, row);
        QFETCH(QString, folder);
        QFETCH(ArchiveAgent, agent);
        SessionsRig rig(sessionsOf(pattern));
        // The filter starts on a folder no session has, so an untouched filter can be told from
        // one that a click has set.
        rig.mirror.setFilterFolder(QStringLiteral("/elsewhere"));
        SessionsSizes view(WidgetSize(size), rig.context());
        view.resize(view.sizeHint());
        // The index is 0 for the single-button faces. The button is there even without any
        // session, and clicking it must then change nothing.
        PressableButton* button = view.buttons()[row];
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        if (folder.isEmpty()) {
            QCOMPARE(rig.mirror.filterFolder(), std::optional<QString>(QStringLiteral("/elsewhere")));
            QCOMPARE(rig.broughtForward, 0);
            return;
        }
        QCOMPARE(rig.mirror.filterFolder(), std::optional<QString>(folder));
        QCOMPARE(rig.mirror.filterAgent(), std::optional<ArchiveAgent>(agent));
        QCOMPARE(rig.broughtForward, 1);
    }

    // Every size keeps the watch on its 3-second rescan while its page is
    // shown and hands it back to the side places' rule when the page goes
    // (or is destroyed); back on the page it runs closely again.
    void theWatchRescansCloselyWhileThePageIsShown() {
        for (const WidgetSize size : allCases<WidgetSize>()) {
            SessionsRig rig(sessionsOf(QStringLiteral("bi")));
            // The period to expect without the page depends on the settings: 10000 ms if the side
            // places need the watch, otherwise 0. It is asked of the same rule and not fixed, so
            // the test holds for either default.
            const int handedBack = SessionWatchPolicy::watchNeeded(rig.defaults) ? 10000 : 0;
            QWidget page;
            // The page is marked active before the view is built, so the view must read the
            // current state when it is created and not only react to later changes.
            PageActivity::set(page, true);
            auto* view = new SessionsSizes(size, rig.context(), &page);
            view->resize(view->sizeHint());
            page.show();
            QCOMPARE(rig.sessions->watchPeriodMs(), 3000);
            PageActivity::set(page, false);
            QCOMPARE(rig.sessions->watchPeriodMs(), handedBack);
            PageActivity::set(page, true);
            QCOMPARE(rig.sessions->watchPeriodMs(), 3000);
            // The page is active again at this point, so the destructor itself has to give the
            // watch back. Deleting the view also takes it out of its parent, so the page does not
            // delete it twice.
            delete view;
            QCOMPARE(rig.sessions->watchPeriodMs(), handedBack);
        }
    }
};

KELTO_TEST(SessionsSizesTest)
#include "SessionsSizesTest.moc"
