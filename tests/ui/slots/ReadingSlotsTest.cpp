/*
 * Feeds a fake platform with figures, lets the info and privacy views read them through the shared
 * SlotReadings, and checks the resulting pictures for ink, position and warning colours. The
 * platform must hold its figures before a view is drawn, because drawn() shows the view, finishes
 * the pool's work and delivers the queued calls before it renders. init sets calm figures for each
 * test, and single tests then raise memory use or switch on the camera and microphone. The last
 * test draws the kinds side by side on one sheet and checks each cell.
 */
#include "core/Clock.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/slots/SlotReadings.h"
#include "platform/fake/FakePlatform.h"
#include "support/QueuedWork.h"
#include "support/SlotReadingsFixture.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/slots/InfoSlot.h"
#include "ui/slots/PrivacySlot.h"

#include <QPainter>
#include <QTest>

#include <memory>

using namespace kelto;

// The side-place readings as drawn: inside their frame, in their colours,
// choosing a shorter form when the place is narrow.
class ReadingSlotsTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

    // Owns what the four pointers below refer to, so they are valid only from init until cleanup.
    // The views are locals of the tests and are gone by then.
    std::unique_ptr<test::SlotReadingsFixture> m_fixture;
    WorkPool* m_pool = nullptr;
    SlotReadings* m_readings = nullptr;
    FakePlatform* m_platform = nullptr;
    ManualClock* m_clock = nullptr;

    // Shown (so its reading starts), then drawn at `size` or at its ideal
    // size once the reading is in.
    QImage drawn(QWidget& view, QSize size = {}) {
        view.resize(size.isValid() ? size : view.sizeHint());
        view.show();
        // The pool is emptied first and the queued calls run after it, so a result that a finished
        // job has queued still reaches the view before the picture is taken.
        test::finishWork(*m_pool);
        test::runQueuedCalls();
        // The ideal size can differ once the reading is in, so it is asked for again; a size given
        // by the caller stays.
        if (!size.isValid())
            view.resize(view.sizeHint());
        return test::renderedOnBlack(view);
    }

    static bool hasOrange(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Green has to stay more than 40 below red, which parts orange from yellow: (255,
                // 150, 0) passes as 150 < 215, (255, 230, 0) does not. One such pixel is enough.
                if (c.red() > 150 && c.green() > 60 && c.green() < c.red() - 40 && c.blue() < 60)
                    return true;
            }
        return false;
    }
    static bool hasGreen(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The distance of 60 from red keeps white and grey out: (50, 200, 80) passes as 50
                // < 140, (200, 200, 200) does not.
                if (c.green() > 120 && c.red() < c.green() - 60)
                    return true;
            }
        return false;
    }

private Q_SLOTS:
    void init() {
        m_language.install({QStringLiteral("en")});
        m_fixture = std::make_unique<test::SlotReadingsFixture>();
        m_pool = &m_fixture->pool;
        m_readings = &m_fixture->readings;
        m_platform = &m_fixture->platform;
        m_clock = &m_fixture->clock;
        // Calm figures: 40 % of the disk is free and 6 of 16 GB, or 37.5 %, of the memory is used,
        // so a warning colour appears only after a test changes them.
        m_platform->machineStats().setDiskSpace(DiskSpace{.free = 200e9, .total = 500e9});
        m_platform->machineStats().setMemory(MemoryUse{.total = 16e9, .used = 6e9});
        m_platform->machineStats().setReceivedBytes(1000);
        m_platform->audioOutputs().setLevel(AudioLevel{.volume = 0.5, .muted = false});
    }
    void cleanup() { m_fixture.reset(); }

    void everyKindDrawsInsideItsFrame_data() {
        QTest::addColumn<NotchSlot>("kind");
        // One row for each kind that InfoSlot draws, so a new kind is covered as soon as draws()
        // accepts it. A failure carries the kind's raw name.
        for (NotchSlot kind : allCases<NotchSlot>()) {
            if (InfoSlot::draws(kind))
                QTest::newRow(qPrintable(toRaw(kind))) << kind;
        }
    }
    void everyKindDrawsInsideItsFrame() {
        QFETCH(NotchSlot, kind);
        for (const SlotStyle& style : {SlotStyle::of(false, false, false), SlotStyle::of(true, true, true)}) {
            InfoSlot view(*m_readings, kind, style);
            const QSize ideal = view.sizeHint();
            QVERIFY(ideal.width() > 0 && ideal.height() > 0);
            QVERIFY(ideal.height() <= style.base * 2);
            const QImage image = drawn(view, QSize(ideal.width() + 20, 24));
            // In a picture 24 high the centre row is 11, so the middle of the ink has to lie
            // between rows 8 and 14. A second line of text or a shifted baseline would move it.
            const QRect ink = test::brightArea(image, 40);
            QVERIFY2(!ink.isEmpty(), "draws nothing");
            QVERIFY(image.rect().contains(ink));
            // One line, vertically centred.
            QVERIFY(qAbs(ink.center().y() - image.rect().center().y()) <= 3);
        }
    }

    void otherKindsDrawNothing() {
        // The view is still given 40 × 20 to draw in, so the empty picture comes from the kind and
        // not from the empty size hint.
        InfoSlot view(*m_readings, NotchSlot::Clock, SlotStyle{});
        QCOMPARE(view.sizeHint(), QSize(0, 0));
        QVERIFY(test::brightArea(drawn(view, QSize(40, 20)), 10).isEmpty());
    }

    // A narrow place drops the symbol and shrinks the text, but stays in it.
    void narrowPlaceTakesTheShortForm() {
        InfoSlot view(*m_readings, NotchSlot::Uptime, SlotStyle::of(true, false, false));
        view.resize(view.sizeHint());
        view.show();
        const QList<SlotLine> lines = view.lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].symbol.has_value());
        // fitting() hands back a reference into the list, so comparing addresses tells which form
        // was chosen. The list has to stay in a variable for that.
        QCOMPARE(&SlotLine::fitting(lines, 14, view), &lines[1]);
        const QImage image = drawn(view, QSize(14, 20));
        QVERIFY(!test::brightArea(image, 40).isEmpty());
    }

    void warningsAreOrange() {
        m_platform->machineStats().setPhysicalMemory(16e9);
        // 15 of 16 GB is about 94 % used and turns the memory orange, while the disk keeps the 40
        // % free from init and stays plain.
        m_platform->machineStats().setMemory(MemoryUse{.total = 16e9, .used = 15e9});
        InfoSlot memory(*m_readings, NotchSlot::Memory, SlotStyle::of(true, false, false));
        QVERIFY(hasOrange(drawn(memory)));
        InfoSlot disk(*m_readings, NotchSlot::Disk, SlotStyle::of(true, false, false));
        QVERIFY(!hasOrange(drawn(disk)));
    }

    void privacyShowsWhatIsInUse() {
        PrivacySlot idle(*m_readings, SlotStyle::of(true, false, false));
        const QImage before = drawn(idle);
        QVERIFY(!hasGreen(before) && !hasOrange(before));
        QVERIFY(!test::brightArea(before, 30).isEmpty());
        // Set before the second view is built and drawn, so its reading finds both in use. The
        // picture of the idle view is already taken.
        m_platform->cameraUse().setInUse(true);
        m_platform->audioOutputs().setRecording(true);
        PrivacySlot busy(*m_readings, SlotStyle::of(true, false, false));
        const QImage after = drawn(busy);
        QCOMPARE(busy.state(), (PrivacyState{.camera = true, .microphone = true}));
        QVERIFY(hasGreen(after) && hasOrange(after));
    }

    // A sheet of every reading for a person to look at.
    // Every reading large at its ideal size and closed in a 40 × 24 place,
    // one row of 30 points each, then the privacy mark idle and busy and a
    // warning: each shows its reading in its own cell of the sheet.
    void drawsASheet() {
        // Supplies one sun event 4000 s, or 1 h 6 min 40 s, ahead of the manual clock. The list is
        // made anew at each call, so it follows the clock.
        m_readings->setSunSource(
            [this] { return QList<SunEvent>{{m_clock->now().addSecs(4000), false}}; }, [] {});
        m_platform->keyboardLayout().language = QStringLiteral("DE");
        QList<std::pair<QString, QImage>> cells;
        for (NotchSlot kind : allCases<NotchSlot>()) {
            if (!InfoSlot::draws(kind))
                continue;
            InfoSlot large(*m_readings, kind, SlotStyle::of(true, true, true));
            InfoSlot closed(*m_readings, kind, SlotStyle::of(false, false, false));
            // Two cells for each kind keep the large form at even indexes and the closed one at
            // odd indexes, which puts them in the left and right columns below.
            cells.append({toRaw(kind) + QStringLiteral(" large"), drawn(large)});
            cells.append({toRaw(kind) + QStringLiteral(" closed"), drawn(closed, QSize(40, 24))});
        }
        PrivacySlot privacy(*m_readings, SlotStyle::of(true, true, true));
        const QImage idle = drawn(privacy);
        m_platform->cameraUse().setInUse(true);
        m_platform->audioOutputs().setRecording(true);
        // Raised only after the loop has drawn the ordinary memory cells, which therefore show 6
        // of 16 GB. 15.5 of 16 is about 97 %.
        m_platform->machineStats().setMemory(MemoryUse{.total = 16e9, .used = 15.5e9});
        PrivacySlot busy(*m_readings, SlotStyle::of(true, true, true));
        InfoSlot memory(*m_readings, NotchSlot::Memory, SlotStyle::of(true, true, true));
        cells.append({QStringLiteral("privacy"), idle});
        cells.append({QStringLiteral("privacy busy"), drawn(busy)});
        cells.append({QStringLiteral("memory warning"), drawn(memory)});
        // The second cell from the end is the busy privacy mark, the last one the memory warning.
        QVERIFY(hasGreen(cells[cells.size() - 2].second) && hasOrange(cells.last().second));

        // Two cells share a row and an odd last cell gets its own: 13 cells make (13 + 1) / 2 = 7
        // rows, 210 high.
        QImage sheet(420, 30 * int((cells.size() + 1) / 2), QImage::Format_ARGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        for (qsizetype index = 0; index < cells.size(); ++index) {
            const auto& [what, image] = cells[index];
            // These limits keep cells apart: 3 above plus 27 fill the row of 30, and 10 + 200 ends
            // before the right column at 220, whose own 200 reach the sheet's edge at 420.
            QVERIFY2(image.height() <= 27 && image.width() <= 200, qPrintable(what + u" outgrows its cell"));
            // Index 3, for example, is the right cell of the second row: x is 220 and y is 1 * 30
            // + 3 = 33.
            const QPoint corner(index % 2 == 0 ? 10 : 220, int(index / 2) * 30 + 3);
            painter.drawImage(corner, image);
            QVERIFY2(!test::brightArea(sheet.copy(QRect(corner, image.size())), 40).isEmpty(),
                     qPrintable(what + u" draws nothing"));
        }
    }
};

KELTO_TEST(ReadingSlotsTest)

#include "ReadingSlotsTest.moc"
