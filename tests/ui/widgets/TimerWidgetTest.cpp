/*
 * Checks the timer widget's faces, texts and controls against a focus timer whose clock moves only
 * when a test advances it. Tests act through clicks, keys, the widget's own methods or the timer
 * directly, then read back the widget's state, the stored settings or rendered pixels. Widgets
 * made from one rig share its timer and settings, so an action on one has to show on the others. A
 * fresh rig is made for each test, so neither settings nor runs carry over.
 */
#include "TimerRig.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/timer/MinuteRuler.h"
#include "ui/widgets/timer/TimerDurationEditor.h"
#include "ui/widgets/timer/TimerInk.h"
#include "ui/widgets/timer/TimerWidget.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace kelto;
using test::TimerRig;

using Phase = FocusTimer::Phase;

namespace {

// Whether `image` holds a pixel close to `color` drawn over black
// (antialiased edges aside).
bool shows(const QImage& image, const QColor& color) {
    // Over black, a translucent color shows as each channel times its alpha, so a channel of 200
    // at half alpha is looked for as about 100.
    const qreal alpha = color.alphaF();
    const QColor ink(qRound(color.red() * alpha), qRound(color.green() * alpha), qRound(color.blue() * alpha));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // All three channels must lie within 7 steps of the wanted ink. One such pixel is
            // enough, so a true result tells that the color is present, not how much of it.
            if (std::abs(pixel.red() - ink.red()) < 8 && std::abs(pixel.green() - ink.green()) < 8 &&
                std::abs(pixel.blue() - ink.blue()) < 8)
                return true;
        }
    return false;
}

// The widget on a shown page of its own, at its size.
struct Shown {
    QWidget page;
    // Owned by the page as its child, so the pointer is good only as long as this struct lives.
    TimerWidget* widget;

    Shown(WidgetSize size, TimerRig& rig) {
        // Set before the widget is built, so that it starts out on a page that is already on show.
        PageActivity::set(page, true);
        widget = new TimerWidget(size, rig.context(), &page);
        // There is no layout here: the widget takes its size hint first, and the page is then
        // sized to match it.
        widget->resize(widget->sizeHint());
        page.resize(widget->size());
        page.show();
    }
};

}  // namespace

class TimerWidgetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TimerRig> m_rig;
    TimerRig& rig() { return *m_rig; }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a row cannot
    // see what the row before it stored.
    void init() { m_rig = std::make_unique<TimerRig>(); }
    // The widgets local to a test are destroyed when its function returns, before this runs. The
    // rig they were built from therefore outlives them, as it must.
    void cleanup() { m_rig.reset(); }

    // Each size gets its own face, drawn in the timer's orange, with the
    // controls that size offers.
    void everySizeDrawsItsFace_data() {
        // Each flag tells whether the widget has that part at the given size, that is, whether its
        // accessor returns something other than null.
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("ruler");
        QTest::addColumn<bool>("sound");
        QTest::newRow("icon") << WidgetSize::Icon << true << false << false << false << false;
        QTest::newRow("halfSmall") << WidgetSize::HalfSmall << false << true << true << false << false;
        QTest::newRow("tallHalf") << WidgetSize::TallHalf << true << true << false << false << false;
        QTest::newRow("small") << WidgetSize::Small << false << false << true << true << false;
        QTest::newRow("large") << WidgetSize::Large << false << false << true << true << true;
        QTest::newRow("largeMedium") << WidgetSize::LargeMedium << false << false << true << true << true;
        QTest::newRow("wideLarge") << WidgetSize::WideLarge << false << false << true << true << true;
    }
    void everySizeDrawsItsFace() {
        QFETCH(WidgetSize, size);
        QFETCH(bool, ring);
        QFETCH(bool, status);
        QFETCH(bool, time);
        QFETCH(bool, ruler);
        QFETCH(bool, sound);
        QWidget page;
        // Goes through the factory instead of the constructor, so the choice of widget for the
        // timer is tested too. The cast gives null if the factory makes some other widget, and the
        // page owns the result.
        auto* widget = qobject_cast<TimerWidget*>(WidgetContent::make(NotchWidget::Timer, size, {.timer = rig().context()}, &page));
        QVERIFY(widget);
        widget->resize(widget->sizeHint());
        page.show();
        QCOMPARE(widget->ring() != nullptr, ring);
        QCOMPARE(widget->statusButton() != nullptr, status);
        QCOMPARE(widget->timeDisplay() != nullptr, time);
        QCOMPARE(widget->ruler() != nullptr, ruler);
        QCOMPARE(widget->soundButton() != nullptr, sound);
        // The two phase pills come with the ruler: sizes without a ruler have none, which is why
        // they need no column of their own.
        QCOMPARE(widget->pills().size(), ruler ? 2 : 0);
        // Every control lies inside the tile.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                QVERIFY2(widget->rect().contains(child->geometry()), child->metaObject()->className());
        QVERIFY(shows(test::renderedOnBlack(*widget), TimerInk::accent()));
        // The text is checked at every size, including those without a time display, so it must
        // not depend on that control being there.
        QCOMPARE(widget->timeText(), QStringLiteral("25:00"));
    }

    // Nothing is stored and nothing runs, so the ring shows the default focus length, and an idle
    // ring counts as full, with a fraction of 1.
    void freshSettingsShowAFullRingOfTwentyFiveMinutes() {
        Shown shown(WidgetSize::Icon, rig());
        TimerWidget& widget = *shown.widget;
        QCOMPARE(widget.ringText(), QStringLiteral("25"));
        QCOMPARE(widget.ringFraction(), 1.0);
        QVERIFY(widget.ring()->toolTip().contains(L("Fokus") + QStringLiteral(" · ") + L("Starten")));
        QCOMPARE(widget.ring()->accessibleDescription(), L("%@ Minuten", QStringLiteral("25")));
        QCOMPARE(widget.ring()->accessibleName(), L("Timer, %@", L("Fokus")));
    }

    // Stored lengths outside 1 … 720 are shown and started pinned, and stay
    // stored until a new length is written.
    void storedLengthsOutsideTheSpanStartPinned_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<double>("seconds");
        // 0 is pinned up to 1 minute, which runs 60 s. 1000 is pinned down to 720 minutes, which
        // runs 43200 s.
        QTest::newRow("zero") << 0 << 60.0;
        QTest::newRow("a thousand") << 1000 << 720 * 60.0;
    }
    void storedLengthsOutsideTheSpanStartPinned() {
        QFETCH(int, stored);
        QFETCH(double, seconds);
        rig().raw().set(QStringLiteral("notchPomodoroFocus"), stored);
        Shown shown(WidgetSize::Small, rig());
        QCOMPARE(shown.widget->ruler()->minutes(), qint64(seconds / 60));
        shown.widget->startOrPause();
        QCOMPARE(rig().timer.length(), seconds);
        QCOMPARE(rig().stored("notchPomodoroFocus"), stored);
    }

    // From 60 s up the text is minutes rounded up, so 61 s reads 2. Below that it is seconds
    // rounded up, with an s. The choice goes by the unrounded value: 59.2 s is under a minute and
    // so reads 60s, not 1.
    void theRingTextRoundsUp_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("61 s") << 61.0 << "2";
        QTest::newRow("60 s") << 60.0 << "1";
        QTest::newRow("59 s") << 59.0 << "59s";
        QTest::newRow("59.2 s") << 59.2 << "60s";
        QTest::newRow("0.2 s") << 0.2 << "1s";
        QTest::newRow("12 h") << 43200.0 << "720";
    }
    void theRingTextRoundsUp() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimerWidget::shortTime(seconds), text);
    }

    // A run shows the time left; paused, the ring, the time and the bar turn
    // grey and the play button resumes.
    void aPausedRunTurnsGrey() {
        Shown large(WidgetSize::Large, rig());
        Shown half(WidgetSize::HalfSmall, rig());
        Shown tall(WidgetSize::TallHalf, rig());
        large.widget->startOrPause();
        // 25 minutes are 1500 s; less 90 s that leaves 1410 s, shown as 23:30.
        rig().motion.clock.advance(90);
        QCOMPARE(large.widget->timeText(), QStringLiteral("23:30"));
        QCOMPARE(large.widget->playButton()->accessibleName(), L("Pause"));
        // The same run is worded by size: the flat tile names the phase, while the tall one only
        // says that it runs.
        QCOMPARE(half.widget->statusLine(), L("%@ läuft", L("Fokus")));
        QCOMPARE(tall.widget->statusLine(), L("läuft"));
        QVERIFY(!large.widget->ruler()->isVisible());
        QVERIFY(shows(test::renderedOnBlack(*large.widget), TimerInk::accent()));

        // The same call that started the run now pauses it, since a run is on.
        large.widget->startOrPause();
        QVERIFY(rig().timer.paused());
        QCOMPARE(large.widget->tint(), TimerInk::paused());
        QCOMPARE(large.widget->playButton()->accessibleName(), L("Weiter"));
        QCOMPARE(half.widget->statusLine(), L("pausiert"));
        QCOMPARE(tall.widget->statusLine(), L("pausiert"));
        // The play button and the phase pill keep the accent; the time and
        // the bar turn grey.
        const QImage time = test::renderedOnBlack(*large.widget->timeDisplay());
        // The time display is rendered by itself, because a picture of the whole tile would still
        // hold accent pixels from other controls.
        QVERIFY(shows(time, TimerInk::paused()));
        QVERIFY(!shows(time, TimerInk::accent()));
        // The bar is cut out of the picture of the whole tile for the same reason: only pixels
        // inside its frame may decide the check.
        const QImage progress = test::renderedOnBlack(*large.widget).copy(large.widget->progressFrame().toRect());
        QVERIFY(!shows(progress, TimerInk::accent()));
        QVERIFY(shows(test::renderedOnBlack(*tall.widget->ring()), TimerInk::paused()));
    }

    // The ring keeps a sliver of arc near the end; the bar never shrinks
    // below 4 points, nor grows past its track.
    void nearTheEdgesTheRingAndBarStayVisible() {
        Shown shown(WidgetSize::Large, rig());
        rig().timer.start(1, Phase::Focus);
        // Nothing has elapsed yet, so the fill sits at its lower limit instead of at 0.
        QCOMPARE(shown.widget->barFill(), 4.0);
        // Of 60 s, 0.3 s are left. The ring shows the time left, 0.3 / 60 = 0.005, while the bar
        // shows the time gone, about 0.995 of its track, so one is nearly empty as the other is
        // nearly full.
        rig().motion.clock.advance(59.7);
        QVERIFY(shown.widget->ringFraction() < 0.01);
        // The longest fill allowed is the frame's width less 12 points.
        const qreal track = shown.widget->progressFrame().width() - 12;
        QVERIFY(shown.widget->barFill() > 0.99 * track && shown.widget->barFill() <= track);
    }

    // The phase pills and the status line pick the next run's phase while
    // idle and do nothing during a run.
    void phasesArePickedOnlyWhileIdle() {
        Shown small(WidgetSize::Small, rig());
        Shown tall(WidgetSize::TallHalf, rig());
        QTest::mouseClick(small.widget->pills().last(), Qt::LeftButton, {},
                          small.widget->pills().last()->rect().center());
        // Picking rest stores the choice and brings up that phase's own default length of 5
        // minutes. The tall tile was not clicked, yet it must show 5 as well, as both read the
        // same settings.
        QCOMPARE(rig().raw().string(QStringLiteral("notchPomodoroPick")), QStringLiteral("rest"));
        QCOMPARE(small.widget->ruler()->minutes(), qint64(5));
        QCOMPARE(small.widget->timeText(), QStringLiteral("5:00"));
        QCOMPARE(tall.widget->ringText(), QStringLiteral("5"));
        QVERIFY(small.widget->pills().last()->isChecked());

        // The status line has no pill to aim at, so a click switches to the other phase, here from
        // rest back to focus.
        QTest::mouseClick(tall.widget->statusButton(), Qt::LeftButton);
        QCOMPARE(rig().raw().string(QStringLiteral("notchPomodoroPick")), QStringLiteral("focus"));

        // From here a run of the focus phase is on. The two clicks that follow must leave the
        // stored pick, the run's phase and the checked pill as they are.
        small.widget->startOrPause();
        QTest::mouseClick(small.widget->pills().last(), Qt::LeftButton, {},
                          small.widget->pills().last()->rect().center());
        QTest::mouseClick(tall.widget->statusButton(), Qt::LeftButton);
        QCOMPARE(rig().raw().string(QStringLiteral("notchPomodoroPick")), QStringLiteral("focus"));
        QCOMPARE(rig().timer.phase(), Phase::Focus);
        QVERIFY(small.widget->pills().first()->isChecked());
    }

    // At the square size stop shows only during a run; at the large sizes
    // it stays, faded and not clickable while idle.
    void stopIsOfferedDuringARun() {
        Shown small(WidgetSize::Small, rig());
        Shown large(WidgetSize::WideLarge, rig());
        QVERIFY(!small.widget->stopButton()->isVisible());
        QVERIFY(large.widget->stopButton()->isVisible());
        QVERIFY(!large.widget->stopButton()->isEnabled());
        // The run is started on the large tile and stopped on the small one, so each has to follow
        // the shared timer and not just its own clicks.
        QTest::mouseClick(large.widget->playButton(), Qt::LeftButton, {},
                          large.widget->playButton()->rect().center());
        QVERIFY(rig().timer.running());
        QVERIFY(small.widget->stopButton()->isVisible());
        QVERIFY(large.widget->stopButton()->isEnabled());
        QTest::mouseClick(small.widget->stopButton(), Qt::LeftButton, {},
                          small.widget->stopButton()->rect().center());
        QVERIFY(!rig().timer.running());
        QVERIFY(!small.widget->stopButton()->isVisible());
    }

    void theSoundButtonSwitchesTheEndSound() {
        Shown shown(WidgetSize::Large, rig());
        PressableButton* sound = shown.widget->soundButton();
        QCOMPARE(sound->accessibleName(), L("Ton am Ende: an"));
        // Fresh settings have the sound on, so the first click switches it off.
        QTest::mouseClick(sound, Qt::LeftButton, {}, sound->rect().center());
        QCOMPARE(rig().raw().value(QStringLiteral("notchTimerSound")), QVariant(false));
        // The same button object is read again, so its name must have been updated in place.
        QCOMPARE(sound->accessibleName(), L("Ton am Ende: aus"));
    }

    // The editor opens with the time left rounded up to a minute during a
    // run; applying re-times the run and keeps the length for the phase.
    void theEditorRetimesARunOfItsPhase_data() {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<QString>("offered");
        // The run lasts 2 minutes, and 60 - 90.5 + 60 is 29.5 s elapsed, which leaves 90.5 s and
        // offers 2 minutes. In the next rows 119.8 s leave 0.2 s and offer 1, and a pause after 30
        // s leaves 90 s and offers 2.
        QTest::newRow("90.5 s left") << 60 - 90.5 + 60 << false << "2";
        QTest::newRow("0.2 s left") << 119.8 << false << "1";
        QTest::newRow("paused") << 30.0 << true << "2";
    }
    void theEditorRetimesARunOfItsPhase() {
        QFETCH(double, elapsed);
        QFETCH(bool, pause);
        QFETCH(QString, offered);
        Shown shown(WidgetSize::Small, rig());
        rig().timer.start(2, Phase::Focus);
        rig().motion.clock.advance(elapsed);
        if (pause)
            rig().timer.togglePause();
        QTest::mouseClick(shown.widget->timeDisplay(), Qt::LeftButton);
        TimerDurationEditor* editor = shown.widget->editor();
        QVERIFY(editor);
        // The card counts as presenting for as long as the editor is open, and confirming has to
        // end that again.
        QVERIFY(rig().chrome.card().presenting());
        QCOMPARE(editor->field()->text(), offered);
        QCOMPARE(editor->hint(), L("Restzeit neu setzen · z. B. 97 oder 1:37"));
        editor->field()->setText(QStringLiteral("30"));
        // Return confirms and closes the editor, so the local pointer must not be used after this.
        QTest::keyClick(editor->field(), Qt::Key_Return);
        QVERIFY(!shown.widget->editor());
        QVERIFY(!rig().chrome.card().presenting());
        // The 30 minutes become both the stored focus length and the run's new length of 1800 s.
        // All of it is left again, as the time elapsed before does not count against it, and a
        // paused run stays paused.
        QCOMPARE(rig().stored("notchPomodoroFocus"), 30);
        QCOMPARE(rig().timer.length(), 1800.0);
        QCOMPARE(rig().timer.paused().has_value(), pause);
        QCOMPARE(rig().timer.remaining(rig().motion.clock.now()), 1800.0);
    }

    // A run that ended or changed phase while the editor was open is left
    // alone; the length goes to the phase the editor opened with.
    void theEditorLeavesARunOfAnotherPhaseAlone() {
        Shown shown(WidgetSize::HalfSmall, rig());
        rig().timer.start(10, Phase::Focus);
        shown.widget->editTime();
        rig().timer.stop();
        rig().timer.start(5, Phase::Rest);
        // Read as H:MM, 1:05 is 65 minutes. That is stored for focus, the phase at opening, while
        // the rest run keeps its 5 minutes, 300 s.
        shown.widget->editor()->field()->setText(QStringLiteral("1:05"));
        shown.widget->editor()->confirm();
        QCOMPARE(rig().stored("notchPomodoroFocus"), 65);
        QCOMPARE(rig().timer.length(), 300.0);
    }

    // A bad entry keeps the old length, says why and cannot be confirmed;
    // Escape closes without storing.
    void aBadEntryKeepsTheOldLength() {
        Shown shown(WidgetSize::Large, rig());
        QTest::mouseClick(shown.widget->timeDisplay(), Qt::LeftButton);
        TimerDurationEditor* editor = shown.widget->editor();
        QCOMPARE(editor->field()->text(), QStringLiteral("25"));
        QCOMPARE(editor->hint(), L("Minuten oder H:MM · z. B. 97 oder 1:37"));
        QVERIFY(!editor->showsError());
        // 12:01 is 721 minutes, one more than the longest length of 720.
        editor->field()->setText(QStringLiteral("12:01"));
        QVERIFY(editor->showsError());
        QVERIFY(!editor->confirmButton()->isEnabled());
        // Both ways of confirming are tried on the bad entry, and the same editor must still be
        // open after them.
        QTest::keyClick(editor->field(), Qt::Key_Return);
        QTest::mouseClick(editor->confirmButton(), Qt::LeftButton, {}, editor->confirmButton()->rect().center());
        QCOMPARE(shown.widget->editor(), editor);
        // The key must be absent altogether: fresh settings do not hold it, so its absence shows
        // that nothing was written. Reading the length would give the default of 25 and prove
        // less.
        QVERIFY(!rig().raw().contains(QStringLiteral("notchPomodoroFocus")));
        QTest::keyClick(editor->field(), Qt::Key_Escape);
        QVERIFY(!shown.widget->editor());
        QVERIFY(!rig().raw().contains(QStringLiteral("notchPomodoroFocus")));
        QVERIFY(!rig().chrome.card().presenting());
    }

    // Switching to another page, or the widget going, closes the editor and
    // lets the card close again.
    void leavingThePageClosesTheEditor() {
        // Kept on the heap so that the test can destroy the page and its widget while the rig
        // lives on.
        auto shown = std::make_unique<Shown>(WidgetSize::HalfSmall, rig());
        shown->widget->editTime();
        QVERIFY(rig().chrome.card().presenting());
        PageActivity::set(shown->page, false);
        QVERIFY(!shown->widget->editor());
        QVERIFY(!rig().chrome.card().presenting());
        PageActivity::set(shown->page, true);
        shown->widget->editTime();
        QVERIFY(rig().chrome.card().presenting());
        // The second round destroys the widget with its editor still open. The card must be
        // released on this path too, or it would stay presenting with nothing left to close.
        shown.reset();
        QVERIFY(!rig().chrome.card().presenting());
    }

    // The time redraws each second only while a run counts down on a shown
    // page; it catches up as soon as the page is shown again.
    void theTimeTicksOnlyWhileShownAndCounting() {
        Shown shown(WidgetSize::Icon, rig());
        QVERIFY(!shown.widget->isTicking());
        rig().timer.start(2, Phase::Focus);
        QVERIFY(shown.widget->isTicking());
        // First half a second, then on to 1.5 s: ticking must hold between two redraws and go on
        // after a full second has passed.
        rig().motion.clock.advance(0.5);
        QVERIFY(shown.widget->isTicking());
        rig().motion.clock.advance(1);
        QVERIFY(shown.widget->isTicking());
        rig().timer.togglePause();
        QVERIFY(!shown.widget->isTicking());
        rig().timer.togglePause();
        QVERIFY(shown.widget->isTicking());
        // Hiding the page stops the redraws, not the run, so ticking resumes once the page is back
        // without the timer being touched.
        PageActivity::set(shown.page, false);
        QVERIFY(!shown.widget->isTicking());
        PageActivity::set(shown.page, true);
        QVERIFY(shown.widget->isTicking());
        rig().timer.stop();
        QVERIFY(!shown.widget->isTicking());
    }
};

// The class uses Q_OBJECT in a source file, so the .moc file has to be included here, after the
// class is complete.
KELTO_TEST(TimerWidgetTest)
#include "TimerWidgetTest.moc"
