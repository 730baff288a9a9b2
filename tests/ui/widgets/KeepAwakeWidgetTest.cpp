#include "SessionsRig.h"
#include "core/Localization.h"
#include "support/HighAlertRig.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"
#include "ui/slots/HighAlertMark.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/keepawake/HighAlertWidget.h"

#include <QMenu>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// A keep-awake switch and the widget's animator, on one virtual clock.
struct KeepAwakeRig {
    test::ManualMotion motion;
    FakeIdleInhibitor inhibitor;
    FakeSleepWatch sleep;
    HighAlert alert{inhibitor, motion.clock, sleep};

    KeepAwakeRig() { motion.clock.setNow(QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc())); }

    std::unique_ptr<HighAlertWidget> widget(WidgetSize size, QWidget* parent = nullptr) {
        auto view = std::make_unique<HighAlertWidget>(size, alert, motion.clock, motion.animator, parent);
        view->resize(view->sizeHint());
        if (!parent)
            view->show();
        return view;
    }
};

QStringList entries(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

// The amber pixels in the top part of the mark: the full arc while on.
int amberAtTheTop(HighAlertWidget& view) {
    const QImage image = test::renderedOnBlack(view);
    const QRect mark = view.mark().markFrame().translated(view.mark().mapTo(&view, QPoint())).toAlignedRect();
    return test::pixelsLike(image, HighAlertMark::accent(), QRect(mark.center().x() - 3, mark.top(), 7, 5));
}

}  // namespace

// The keep-awake widget: the mark switches keep-awake on and off, the state
// line and the mark follow the one switch whoever changes it, and the
// context menu offers the durations.
class KeepAwakeWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The mark is 40 points at one cell, 36 on one row, 54 from two cells
    // up, and only its circle takes the click.
    void theGridBuildsTheWidgetAtEverySize_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<qreal>("line");
        QTest::newRow("icon") << WidgetSize::Icon << qreal(40) << qreal(2.5);
        QTest::newRow("half small") << WidgetSize::HalfSmall << qreal(36) << qreal(2.5);
        QTest::newRow("tall half") << WidgetSize::TallHalf << qreal(54) << qreal(3);
        QTest::newRow("small") << WidgetSize::Small << qreal(54) << qreal(3);
    }
    void theGridBuildsTheWidgetAtEverySize() {
        QFETCH(WidgetSize, size);
        QFETCH(qreal, side);
        QFETCH(qreal, line);
        KeepAwakeRig rig;
        const WidgetContexts contexts{.highAlert = HighAlertContext{rig.alert, rig.motion.clock, rig.motion.animator}};
        QWidget parent;
        auto* view = qobject_cast<HighAlertWidget*>(WidgetContent::make(NotchWidget::HighAlert, size, contexts, &parent));
        QVERIFY(view);
        view->resize(view->sizeHint());
        parent.show();
        QCOMPARE(view->mark().markSize(), side);
        QCOMPARE(view->mark().line(), line);
        const QRect button = view->button().geometry();
        QVERIFY(view->rect().contains(button));
        QCOMPARE(view->mark().markFrame().size(), QSizeF(side, side));
        // A corner of the mark's square is outside its circle.
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().labelFrame().topLeft().toPoint());
        QVERIFY(!rig.alert.isActive());
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().labelFrame().center().toPoint());
        QVERIFY(rig.alert.isActive());
    }

    // A click switches on without limit and a second one off; the state
    // line, tooltip and what the button says follow. One cell has no text.
    void aClickSwitchesWithoutLimit_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QString>("off");
        QTest::newRow("icon") << WidgetSize::Icon << QString();
        QTest::newRow("half small") << WidgetSize::HalfSmall << L("aus");
        QTest::newRow("tall half") << WidgetSize::TallHalf << L("Wach bleiben");
        QTest::newRow("small") << WidgetSize::Small << L("Wach bleiben");
    }
    void aClickSwitchesWithoutLimit() {
        QFETCH(WidgetSize, size);
        QFETCH(QString, off);
        KeepAwakeRig rig;
        const auto view = rig.widget(size);
        QCOMPARE(view->stateLine(), off);
        QCOMPARE(view->button().toolTip(), L("Mac wach halten — Rechtsklick für eine Dauer"));
        QCOMPARE(amberAtTheTop(*view), 0);
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().rect().center());
        QVERIFY(rig.alert.isActive());
        QVERIFY(!rig.alert.end());
        QCOMPARE(view->stateLine(), size == WidgetSize::Icon ? QString() : L("an"));
        QCOMPARE(view->button().toolTip(), L("Wach bleiben ausschalten"));
        QCOMPARE(view->button().accessibleName(), L("Wach bleiben"));
        QCOMPARE(view->button().accessibleDescription(), L("an"));
        QVERIFY(amberAtTheTop(*view) > 0);
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().rect().center());
        QVERIFY(!rig.alert.isActive());
        QCOMPARE(view->stateLine(), off);
        QCOMPARE(view->button().accessibleDescription(), L("aus"));
    }

    // Switched elsewhere (the mark beside the notch, the status menu), the
    // widget follows; a timed keep-awake counts down minute by minute while
    // the page is shown, and nothing ticks while it is hidden.
    void theWidgetFollowsTheSwitch() {
        KeepAwakeRig rig;
        QWidget page;
        PageActivity::set(page, true);
        const auto view = rig.widget(WidgetSize::Small, &page);
        page.show();
        QVERIFY(!view->isTicking());
        rig.alert.turnOn(3600);
        QCOMPARE(view->stateLine(), *rig.alert.remaining(rig.motion.clock.now()));
        QCOMPARE(view->stateLine(), QStringLiteral("1:00 h"));
        QVERIFY(view->isTicking());
        QVERIFY(amberAtTheTop(*view) > 0);
        rig.motion.clock.advance(30 * 60);
        QCOMPARE(view->button().accessibleDescription(), L("%lld min", 30));
        PageActivity::set(page, false);
        QVERIFY(!view->isTicking());
        QVERIFY(!view->mark().isTicking());
        PageActivity::set(page, true);
        QVERIFY(view->isTicking());
        rig.motion.clock.advance(30 * 60);
        QVERIFY(!rig.alert.isActive());
        QCOMPARE(view->stateLine(), L("Wach bleiben"));
        QVERIFY(!view->isTicking());
        rig.alert.turnOn(std::nullopt);
        QCOMPARE(view->stateLine(), L("an"));
        QVERIFY(!view->isTicking());
    }

    // Without a way to keep awake the switch says so, dims and takes no
    // click, nor do the durations; it comes back with the service. One left
    // on when the service went can still be switched off.
    void withoutAnInhibitorTheSwitchIsUnavailable_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QString>("off");
        QTest::newRow("icon") << WidgetSize::Icon << QString();
        QTest::newRow("half small") << WidgetSize::HalfSmall << L("aus");
        QTest::newRow("small") << WidgetSize::Small << L("Wach bleiben");
    }
    void withoutAnInhibitorTheSwitchIsUnavailable() {
        QFETCH(WidgetSize, size);
        QFETCH(QString, off);
        KeepAwakeRig rig;
        const auto view = rig.widget(size);
        const QImage offered = test::renderedOnBlack(*view);
        rig.inhibitor.setAvailable(false);
        QCOMPARE(view->stateLine(), size == WidgetSize::Icon ? QString() : L("Nicht verfügbar"));
        QCOMPARE(view->button().toolTip(), L("Auf diesem System nicht verfügbar."));
        QCOMPARE(view->button().accessibleDescription(), L("Nicht verfügbar"));
        QVERIFY(!view->button().isEnabled());
        QVERIFY(test::renderedOnBlack(*view) != offered);
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().rect().center());
        QVERIFY(!rig.alert.isActive());
        QMenu menu;
        view->fillMenu(menu);
        for (const QAction* action : menu.actions())
            QVERIFY(!action->isEnabled());

        rig.inhibitor.setAvailable(true);
        QCOMPARE(view->stateLine(), off);
        QVERIFY(view->button().isEnabled());
        QCOMPARE(test::renderedOnBlack(*view), offered);
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().rect().center());
        QVERIFY(rig.alert.isActive());
        rig.inhibitor.setAvailable(false);
        QVERIFY(view->button().isEnabled());
        QTest::mouseClick(&view->button(), Qt::LeftButton, {}, view->button().rect().center());
        QVERIFY(!rig.alert.isActive());
    }

    // The durations in order; "Ausschalten" after a divider only while on;
    // a duration chosen while on arms it anew.
    void theMenuOffersTheDurations() {
        KeepAwakeRig rig;
        const auto view = rig.widget(WidgetSize::HalfSmall);
        QStringList durations;
        for (const HighAlert::Duration& duration : HighAlert::durations())
            durations << duration.label;
        QMenu off;
        view->fillMenu(off);
        QCOMPARE(entries(off), durations);
        off.actions().at(3)->trigger();  // 1 hour
        QCOMPARE(rig.alert.end(), std::optional<QDateTime>(rig.motion.clock.now().addSecs(3600)));
        QMenu on;
        view->fillMenu(on);
        QCOMPARE(entries(on), (durations + QStringList{QStringLiteral("—"), L("Ausschalten")}));
        on.actions().at(1)->trigger();  // 15 minutes
        QCOMPARE(rig.alert.end(), std::optional<QDateTime>(rig.motion.clock.now().addSecs(900)));
        on.actions().last()->trigger();
        QVERIFY(!rig.alert.isActive());
    }
};

KELTO_TEST(KeepAwakeWidgetTest)

#include "KeepAwakeWidgetTest.moc"
