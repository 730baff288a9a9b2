/*
 * Binds real Qt controls to settings in a throwaway store and checks that values travel both ways:
 * from the store to the control, and from a user's edit back to the store. The main test is
 * table-driven: a Control bundles three functions that make and bind a widget, read it and edit
 * it, so one body serves seven kinds of control. The other tests cover optional values, families,
 * values kept outside the store, the default and changed states, and a control deleted while
 * bound. The store is made anew for each test and table row.
 */
#include "core/Defaults.h"
#include "core/settings/Setting.h"
#include "core/settings/RawDefaults.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace kelto;

namespace {

constexpr Setting<bool> flag{"testFlag", true, OnReset::Keep, Registered::No};
// The values the table uses for this setting, 7, 8, 42 and the default 5, lie inside the range 0
// to 50, so no clamping takes part in the results.
constexpr Setting<qint64> count{"testCount", 5, OnReset::Keep, Registered::No, SettingRange{0, 50}};
constexpr Setting<double> fraction{"testFraction", 0.5, OnReset::Keep, Registered::No, SettingRange{0, 1}};
constexpr Setting<QString> word{"testWord", "plain", OnReset::Keep, Registered::No};
constexpr Setting<QString> choice{"testChoice", "b", OnReset::Keep, Registered::No};
// Takes no default of its own, unlike the settings above; what a missing value looks like is
// passed to bind() by the test.
constexpr CodedSetting<bool> maybe{"testMaybe", OnReset::Keep};
constexpr const char* sides[] = {"left", "right"};
constexpr SettingFamily<bool> sideFlags{"testSide.", OnReset::Keep, sides};

// One kind of control: how the test makes and binds it, reads what it
// shows, and changes it as a person would.
struct Control {
    // Returns a widget without a parent, which the caller owns. The three functions belong
    // together: shown and edit cast to the type bind made.
    std::function<QWidget*(SettingsBinder&)> bind;
    std::function<QVariant(QWidget*)> shown;
    std::function<void(QWidget*)> edit;
};

// Gives null for a widget of another type, and the callers use the result unchecked, so hand a
// Control only widgets from its own bind.
template <class Widget>
Widget* as(QWidget* widget) {
    return qobject_cast<Widget*>(widget);
}

// click() toggles the box and emits clicked() as a mouse press would; setChecked() would change it
// without that signal.
Control checkBox() {
    return {[](SettingsBinder& binder) {
                auto* box = new QCheckBox;
                binder.bind(box, flag);
                return box;
            },
            [](QWidget* box) { return QVariant(as<QCheckBox>(box)->isChecked()); },
            [](QWidget* box) { as<QCheckBox>(box)->click(); }};
}

// The up key adds the default single step of 1, so a stored 7 becomes 8. The value is widened to
// qint64, the type of the setting and of the table's expectations.
Control spinBox() {
    return {[](SettingsBinder& binder) {
                auto* box = new QSpinBox;
                binder.bind(box, count);
                return box;
            },
            [](QWidget* box) { return QVariant(qint64(as<QSpinBox>(box)->value())); },
            [](QWidget* box) { QTest::keyClick(box, Qt::Key_Up); }};
}

// Shares the integer setting with the spin box; the up key raises a horizontal slider too, again
// from 7 to 8.
Control slider() {
    return {[](SettingsBinder& binder) {
                auto* slider = new QSlider(Qt::Horizontal);
                binder.bind(slider, count);
                return slider;
            },
            [](QWidget* slider) { return QVariant(qint64(as<QSlider>(slider)->value())); },
            [](QWidget* slider) { QTest::keyClick(slider, Qt::Key_Up); }};
}

Control doubleSpinBox() {
    return {[](SettingsBinder& binder) {
                auto* box = new QDoubleSpinBox;
                // The default step of 1 would leap across the whole range 0 to 1. With 0.25 the up
                // key goes from 0.25 to 0.5, and quarters are exact in binary, so they compare
                // without rounding.
                box->setSingleStep(0.25);
                binder.bind(box, fraction);
                return box;
            },
            [](QWidget* box) { return QVariant(as<QDoubleSpinBox>(box)->value()); },
            [](QWidget* box) { QTest::keyClick(box, Qt::Key_Up); }};
}

// Types one letter, since each keystroke is an edit and the test expects a single write. With the
// cursor at the end, "word" becomes "words".
Control lineEdit() {
    return {[](SettingsBinder& binder) {
                auto* field = new QLineEdit;
                binder.bind(field, word);
                return field;
            },
            [](QWidget* field) { return QVariant(as<QLineEdit>(field)->text()); },
            [](QWidget* field) { QTest::keyClicks(field, QStringLiteral("s")); }};
}

// Label and data differ on purpose: the entry reads "A" but carries "a", so a binding that stored
// the visible text would fail. The entries are added before bind() so that the stored value has
// one to match.
Control comboBox() {
    return {[](SettingsBinder& binder) {
                auto* box = new QComboBox;
                for (const QString& raw : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
                    box->addItem(raw.toUpper(), raw);
                binder.bind(box, choice);
                return box;
            },
            [](QWidget* box) { return as<QComboBox>(box)->currentData(); },
            [](QWidget* box) { QTest::keyClick(box, Qt::Key_Down); }};
}

// Clicks the segment "b" directly instead of stepping, which matches the table's edited value and
// differs from the stored "a".
Control segmentedChoice() {
    return {[](SettingsBinder& binder) {
                auto* picker = new SegmentedChoice;
                for (const QString& raw : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
                    picker->addSegment(raw.toUpper(), raw);
                binder.bind(picker, choice);
                return picker;
            },
            [](QWidget* picker) { return as<SegmentedChoice>(picker)->value(); },
            [](QWidget* picker) { as<SegmentedChoice>(picker)->segment(QStringLiteral("b"))->click(); }};
}

}  // namespace

// Lets a Control travel through a test data column as a Qt metatype. The macro specialises a Qt
// template, so it stands outside the namespaces.
Q_DECLARE_METATYPE(Control)

class SettingsBinderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Declared after the home directory that holds its file, so it is destroyed first; cleanup()
    // keeps the same order.
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path(QStringLiteral("defaults.json")), test::plainCommandLine);
    }

    void cleanup() {
        m_defaults.reset();
        m_home.reset();
    }

    // The row values are the stages the test passes through: stored, edited, changed outside,
    // reset. Neighbours differ in each row, as in 7, 8, 42, 5 for the spin box, so a control that
    // missed one step cannot pass by showing the previous value. Building the rows makes no
    // widgets; that happens when the test calls bind.
    void controlFollowsItsSetting_data() {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("edited");
        QTest::addColumn<QVariant>("outside");
        QTest::addColumn<QVariant>("fallback");
        QTest::newRow("check box") << checkBox() << flag.name() << QVariant(false) << QVariant(true)
                                   << QVariant(false) << QVariant(true);
        QTest::newRow("spin box") << spinBox() << count.name() << QVariant(qint64(7)) << QVariant(qint64(8))
                                  << QVariant(qint64(42)) << QVariant(qint64(5));
        QTest::newRow("slider") << slider() << count.name() << QVariant(qint64(7)) << QVariant(qint64(8))
                                << QVariant(qint64(42)) << QVariant(qint64(5));
        QTest::newRow("double spin box") << doubleSpinBox() << fraction.name() << QVariant(0.25) << QVariant(0.5)
                                         << QVariant(0.75) << QVariant(0.5);
        QTest::newRow("text field") << lineEdit() << word.name() << QVariant(QStringLiteral("word"))
                                    << QVariant(QStringLiteral("words")) << QVariant(QStringLiteral("other"))
                                    << QVariant(QStringLiteral("plain"));
        QTest::newRow("choice by raw value") << comboBox() << choice.name() << QVariant(QStringLiteral("a"))
                                             << QVariant(QStringLiteral("b")) << QVariant(QStringLiteral("c"))
                                             << QVariant(QStringLiteral("b"));
        QTest::newRow("segmented choice") << segmentedChoice() << choice.name() << QVariant(QStringLiteral("a"))
                                          << QVariant(QStringLiteral("b")) << QVariant(QStringLiteral("c"))
                                          << QVariant(QStringLiteral("b"));
    }

    // A bound control shows what is stored, stores what the user changes
    // (once, with no echo), shows a change made elsewhere without storing it
    // again, and shows the default after a reset.
    void controlFollowsItsSetting() {
        QFETCH(Control, control);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, edited);
        QFETCH(QVariant, outside);
        QFETCH(QVariant, fallback);
        Defaults& defaults = *m_defaults;
        // Written before the binder exists, so the control has to read the value when bound and
        // cannot rely on a change signal.
        QVERIFY(RawDefaults(defaults).set(key, stored));
        SettingsBinder binder(defaults);
        // Declared after the binder, so the widget is destroyed while the binder is still alive.
        const std::unique_ptr<QWidget> widget(control.bind(binder));
        QCOMPARE(control.shown(widget.get()), stored);

        // Starts counting only after the first value is stored and the control bound; the edit,
        // the outside change and the reset then bring the count to 1, 2 and 3.
        QSignalSpy writes(&defaults, &Defaults::changed);
        control.edit(widget.get());
        QCOMPARE(RawDefaults(defaults).storedValue(key), edited);
        QCOMPARE(writes.count(), 1);

        QVERIFY(RawDefaults(defaults).set(key, outside));
        QCOMPARE(control.shown(widget.get()), outside);
        QCOMPARE(RawDefaults(defaults).storedValue(key), outside);
        // Only the outside write itself may be added here; a third signal would mean that updating
        // the control wrote the value back.
        QCOMPARE(writes.count(), 2);

        binder.resetToDefaults();
        QCOMPARE(control.shown(widget.get()), fallback);
        // A reset removes the key instead of storing the default, so the control shows the
        // fallback while the store holds nothing.
        QVERIFY(!RawDefaults(defaults).storedValue(key).isValid());
        QCOMPARE(writes.count(), 3);
    }

    // A value that may be missing shows what none means, stores what the
    // user picks, and is missing again after a reset.
    void aMissingValueShowsWhatNoneMeans() {
        SettingsBinder binder(*m_defaults);
        QCheckBox box;
        // The last argument is what the box shows while nothing is stored. It is no stored value,
        // so isDefault() still holds just after binding.
        binder.bind(&box, maybe, true);
        QVERIFY(box.isChecked());
        QVERIFY(binder.isDefault());
        box.click();
        // An explicit false must stay distinct from a missing value, which would show as checked
        // here.
        QCOMPARE(maybe.value(*m_defaults), std::optional(false));
        QVERIFY(!binder.isDefault());
        binder.resetToDefaults();
        QCOMPARE(maybe.value(*m_defaults), std::nullopt);
        QVERIFY(box.isChecked());
    }

    // A family's member is the one the page edits now: a click stores that
    // member alone, and another member shows once the page refreshes.
    void aFamilyMemberFollowsTheMemberEdited() {
        sideFlags.set(*m_defaults, QStringLiteral("right"), true);
        QString edited = QStringLiteral("left");
        SettingsBinder binder(*m_defaults);
        QCheckBox box;
        // The function is asked for the current member and reads the local by reference, so that
        // string is declared before the binder and outlives it.
        binder.bind(&box, sideFlags, [&edited] { return edited; });
        QVERIFY(!box.isChecked());
        edited = QStringLiteral("right");
        // Assigning the string sends no signal, so the box would go on showing the left member
        // without this call.
        binder.refresh();
        QVERIFY(box.isChecked());
        box.click();
        QVERIFY(!sideFlags.value(*m_defaults, QStringLiteral("right")));
        QVERIFY(!sideFlags.contains(*m_defaults, QStringLiteral("left")));
        sideFlags.set(*m_defaults, QStringLiteral("right"), true);
        // No refresh this time: a change to the member being edited arrives through the store's
        // own signal.
        QVERIFY(box.isChecked());
    }

    // A value a store keeps shows what the store took, not what was asked:
    // a store that refuses leaves the control as it was.
    void aStoreKeptValueShowsWhatTheStoreTook() {
        bool kept = false;
        bool refuses = true;
        SettingsBinder binder(*m_defaults);
        QCheckBox box;
        // A reader and a writer take the place of a setting. After writing, the binder has to read
        // again, as the writer may have kept the old value.
        binder.bind(&box, {[&kept] { return QVariant(kept); },
                           [&kept, &refuses](const QVariant& on) { kept = refuses ? kept : on.toBool(); }});
        // The click itself checks the box; it ends up unchecked only because the reader still
        // answers false.
        box.click();
        QVERIFY(!box.isChecked());
        refuses = false;
        box.click();
        QVERIFY(kept);
        QVERIFY(box.isChecked());
        // A plain bool announces nothing, so the box follows this change only after refresh().
        kept = false;
        binder.refresh();
        QVERIFY(!box.isChecked());
    }

    // Whether the page shows the defaults, and whether anything reads
    // otherwise than when the page was first shown.
    void defaultAndChanged() {
        // Stored before binding, so 7 is the value hasChanged() measures against, while
        // isDefault() measures against 5. The flag stays at its default, which shows that one
        // differing setting is enough to make isDefault() false.
        count.set(*m_defaults, 7);
        SettingsBinder binder(*m_defaults);
        QSpinBox box;
        binder.bind(&box, count);
        QCheckBox flagBox;
        binder.bind(&flagBox, flag);
        QVERIFY(!binder.isDefault());
        QVERIFY(!binder.hasChanged());
        QTest::keyClick(&box, Qt::Key_Up);
        QVERIFY(binder.hasChanged());
        // Back from 8 to 7: hasChanged() compares values and does not remember that an edit took
        // place.
        QTest::keyClick(&box, Qt::Key_Down);
        QVERIFY(!binder.hasChanged());
        binder.resetToDefaults();
        QVERIFY(binder.isDefault());
        // The reset turns 7 into 5, which is the default and yet differs from what was first
        // shown, so both answers are true.
        QVERIFY(binder.hasChanged());
        QCOMPARE(box.value(), 5);
    }

    // A control that is gone no longer follows its key, and the binder
    // goes on serving the others.
    void aDestroyedControlIsLetGo() {
        SettingsBinder binder(*m_defaults);
        auto* gone = new QCheckBox;
        binder.bind(gone, flag);
        const std::unique_ptr<QCheckBox> kept(new QCheckBox);
        binder.bind(kept.get(), flag);
        // Deleted while both boxes are bound to the same key, so the write below would reach a
        // stale pointer if the binder still held one.
        delete gone;
        flag.set(*m_defaults, false);
        QVERIFY(!kept->isChecked());
    }
};

KELTO_TEST(SettingsBinderTest)
#include "SettingsBinderTest.moc"
