/*
 * Runs the sheet for adding a provider as a user would, with real clicks and key presses, and
 * checks what it shows, stores and reports. Each test makes its own SheetRig, which holds a
 * temporary home, fake services, a parent window and the shown sheet. The usual path is to type
 * into fields, call check() until the form says it is checked, then save or cancel and read the
 * done signal. Checking and saving finish later, so their results are awaited.
 */
#include "model/providers/ProviderRegistry.h"
#include "platform/fake/FakePlatform.h"
#include "support/FakeTool.h"
#include "support/SetupSheetControls.h"
#include "support/StubProviderControl.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/DesktopPalette.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/accounts/setup/ProviderSetupSheet.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using Field = ProviderSetupForm::Field;

namespace {

// An address of this computer where nothing answers.
const QString closedPort = QStringLiteral("http://127.0.0.1:9/chat");

// A shown sheet over a settings window stand-in, with the services it draws
// from.
struct SheetRig {
    // The home comes first among the members, so it is there before the services are built and
    // goes after them.
    test::TestHome home;
    FakePlatform platform;
    WorkPool pool{QStringLiteral("setup"), 2};
    test::StubProviderControl providers;
    QWidget window;
    std::unique_ptr<ProviderSetupSheet> sheet;

    // The registry is reached through static calls and so outlives a rig; it is reloaded once the
    // fresh home stands. Waiting for the active window matters because key presses and the focus
    // checks depend on the sheet having keyboard focus.
    SheetRig() {
        ProviderRegistry::reload();
        window.resize(780, 640);
        window.show();
        sheet = std::make_unique<ProviderSetupSheet>(
            ProviderSetupContext{.providers = providers, .secrets = platform.secretStore(), .pool = pool}, &window);
        sheet->show();
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
    }
    // The sheet goes first, so it can queue no more work, and the pool is drained while the
    // platform and the providers still exist; members are destroyed only after this body has run.
    ~SheetRig() {
        sheet.reset();
        pool.drain();
    }

    QLineEdit* field(const QString& name) const { return test::setupField(*sheet, name); }
    QPushButton* button(const QString& text) const { return test::setupButton(*sheet, text); }
    // The section is told apart from the other group boxes by its title. Without a match qFatal
    // ends the program, so callers need no null check.
    QGroupBox* findingsBox() const {
        for (QGroupBox* box : sheet->findChildren<QGroupBox*>()) {
            if (box->title() == u"Prüfung")
                return box;
        }
        qFatal("no findings section");
    }
    // The findings shown, with their tone.
    QStringList shownFindings() const {
        // A hidden section gives an empty list even if labels are still inside it, so an empty
        // list means that the user sees no finding.
        QStringList shown;
        if (!findingsBox()->isVisible())
            return shown;
        // Attention becomes "! " and any other tone "✓ ": a label "Ein Name fehlt." that calls for
        // attention is listed as "! Ein Name fehlt."
        for (StatusLabel* label : findingsBox()->findChildren<StatusLabel*>())
            shown << (label->tone() == StatusLabel::Tone::Attention ? u"! " : u"✓ ") + label->text();
        return shown;
    }
    // The keys go to the field one by one, as from a keyboard, and add to what it already holds.
    void type(const QString& field, const QString& text) { QTest::keyClicks(this->field(field), text); }
    // Waits for the check to be over, not for it to pass: a form with blocking findings counts as
    // checked too. After a change to a checked field this waits for the new check, since the
    // change has withdrawn the old one.
    void check() {
        QTest::mouseClick(button(QStringLiteral("Prüfen")), Qt::LeftButton);
        QTRY_VERIFY(sheet->form().isChecked());
    }
    // Every text the sheet shows or tells a screen reader.
    QStringList shownTexts() const {
        QStringList texts;
        for (QWidget* widget : sheet->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* status = qobject_cast<StatusLabel*>(widget))
                texts << status->text();
            // displayText is what is drawn, so a masked field gives its mask characters here and
            // not the typed text.
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                texts << edit->displayText();
            // A widget may have no accessible interface, in which case the query gives null.
            if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
                for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
                    texts << accessible->text(kind);
            }
        }
        return texts;
    }
};

// Writes nothing unless the variable names a folder; "fresh-dark" then becomes fresh-dark.png in
// it.
void savePicture(QWidget& sheet, const QString& name) {
    const QByteArray folder = qgetenv("KELTO_SETUP_PICTURES");
    if (!folder.isEmpty())
        sheet.grab().save(QString::fromUtf8(folder) + u'/' + name + u".png");
}

}  // namespace

class ProviderSetupSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The palette belongs to the whole application, so the one set by pictures() would otherwise
    // carry over into later tests. This runs after a failed test as well.
    void cleanup() { QApplication::setPalette(QPalette()); }

    void aFreshSheetCannotSaveUntilChecked() {
        SheetRig rig;
        QVERIFY(!rig.findingsBox()->isVisible());
        QVERIFY(!rig.button("Hinzufügen")->isEnabled());
        rig.check();
        // The whole list is compared, so a further finding would fail the test too. The check is
        // complete at this point, yet saving stays locked because both findings block it.
        QCOMPARE(rig.shownFindings(),
                 (QStringList{"! Ein Name fehlt.", "! Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts."}));
        QVERIFY(!rig.button("Hinzufügen")->isEnabled());
    }

    // Typing into any checked field withdraws the check and hides its
    // findings; the key and the colour do not.
    void typingWithdrawsTheCheck() {
        SheetRig rig;
        rig.type("Name", "Web Agent");
        QTest::mouseClick(rig.button("HTTP"), Qt::LeftButton);
        rig.type("Adresse", closedPort);
        rig.check();
        QVERIFY(rig.button("Hinzufügen")->isEnabled());
        // Only the host of the address is named, without port or path. The check passes although
        // nothing answers there, so it does not depend on a reply. value(0) gives an empty string
        // for an empty list, which fails the comparison instead of stopping the program.
        QCOMPARE(rig.shownFindings().value(0), QStringLiteral("✓ Chat geht an 127.0.0.1"));
        rig.type("API-Schlüssel (optional)", "sk");
        QVERIFY(rig.button("Hinzufügen")->isEnabled());
        // A single letter in a checked field is enough to lock saving again and to empty the shown
        // findings.
        rig.type("Antwort-Feld", "r");
        QVERIFY(!rig.button("Hinzufügen")->isEnabled());
        QCOMPARE(rig.shownFindings(), QStringList());
    }

    // Switching the usage shows other fields; the typed path stays.
    void hiddenFieldsKeepTheirText() {
        SheetRig rig;
        auto* usage = rig.sheet->findChild<QComboBox*>();
        usage->setCurrentIndex(1);
        rig.type("Datei", "~/usage.json");
        usage->setCurrentIndex(0);
        // Asked while the field is not on offer: the text has to survive in the form, not merely
        // in the widget that comes back afterwards.
        QCOMPARE(rig.sheet->form().text(Field::UsageFile), QStringLiteral("~/usage.json"));
        usage->setCurrentIndex(1);
        QCOMPARE(rig.field("Datei")->text(), QStringLiteral("~/usage.json"));
    }

    // Tab walks through every control; each has a name a screen reader says.
    void tabReachesEveryControl() {
        SheetRig rig;
        // The HTTP route is chosen first so that its fields are visible and take part in the walk.
        QTest::mouseClick(rig.button("HTTP"), Qt::LeftButton);
        rig.field("Name")->setFocus();
        QSet<QWidget*> reached;
        // A fixed number of steps instead of a stop at the first control met again. Tab wraps
        // round at the end, and the set ignores repeated visits.
        for (int step = 0; step < 40; ++step) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            reached.insert(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QStringList missed;
        for (QWidget* control : rig.sheet->findChildren<QWidget*>()) {
            const bool takesFocus = qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
                                    qobject_cast<QComboBox*>(control);
            if (!takesFocus || !control->isVisible())
                continue;
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            // Of a segmented choice Tab reaches the chosen segment; the
            // arrow keys move between them.
            auto* button = qobject_cast<QPushButton*>(control);
            if (button && button->group() && !button->isChecked())
                continue;
            // Tab passes over disabled controls, so those are not counted as missed. Their name is
            // still required below.
            if (!reached.contains(control) && control->isEnabled())
                missed << name + u'/' + control->metaObject()->className();
            QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u", ")));
        // The command segment stands to the left of HTTP. One arrow key has to do two things:
        // change the route in the form and move the focus along with it.
        rig.button("HTTP")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(rig.button("HTTP"), Qt::Key_Left);
        QCOMPARE(rig.sheet->form().chat(), ProviderSetupForm::ChatRoute::Command);
        QVERIFY(rig.button("Befehl")->hasFocus());
    }

    void escapeCancelsOnce() {
        SheetRig rig;
        QSignalSpy done(rig.sheet.get(), &ProviderSetupSheet::done);
        rig.type("Name", "Halb fertig");
        QTest::keyClick(rig.field("Name"), Qt::Key_Escape);
        QCOMPARE(done.size(), 1);
        // An empty optional tells the receiver that the sheet was cancelled; a saved provider
        // arrives in the same signal as a filled one.
        QCOMPARE(done.first().first().value<std::optional<ProviderKind>>(), std::nullopt);
        QVERIFY(!rig.sheet->isVisible());
        // Closing a sheet that has already reported must not report a second time.
        rig.sheet->close();
        QCOMPARE(done.size(), 1);
    }

    // The key is masked while typed and shown nowhere, also to a screen
    // reader, and after a check.
    void theKeyIsShownNowhere() {
        SheetRig rig;
        rig.type("Name", "Web Agent");
        QTest::mouseClick(rig.button("HTTP"), Qt::LeftButton);
        rig.type("Adresse", closedPort);
        rig.type("API-Schlüssel (optional)", "sk-geheim-4711");
        rig.check();
        // Proves that the key really reached the form. Without this, the empty search result below
        // would also come from a key that was never typed.
        QCOMPARE(rig.sheet->form().text(Field::Token), QStringLiteral("sk-geheim-4711"));
        const QStringList texts = rig.shownTexts();
        QCOMPARE(texts.filter(QStringLiteral("geheim")), QStringList());
    }

    // A saved provider is handed back and the sheet closes.
    void savingHandsBackTheProvider() {
        SheetRig rig;
        // The tool bears the name that begins the command typed below, and stays alive through the
        // check and the save.
        test::FakeTool tool("mein-agent");
        QSignalSpy done(rig.sheet.get(), &ProviderSetupSheet::done);
        rig.type("Name", "Mein Agent");
        QTest::mouseClick(rig.button("Befehl"), Qt::LeftButton);
        rig.type("Befehl", "mein-agent ask {message}");
        rig.check();
        QTest::mouseClick(rig.button("Hinzufügen"), Qt::LeftButton);
        // The save ends after the click has returned, so the signal is awaited. The kind it
        // carries is "mein-agent".
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().first().value<std::optional<ProviderKind>>(),
                 std::optional<ProviderKind>(ProviderKind(QStringLiteral("mein-agent"))));
        QVERIFY(!rig.sheet->isVisible());
    }

    // Cancelled while the save runs: the page hears of the cancel only, and
    // the saved provider still reaches the list through the reload.
    void cancellingDuringTheSaveLosesNothing() {
        SheetRig rig;
        test::FakeTool tool("mein-agent");
        QSignalSpy done(rig.sheet.get(), &ProviderSetupSheet::done);
        QSignalSpy accepted(rig.sheet.get(), &QDialog::accepted);
        rig.type("Name", "Mein Agent");
        QTest::mouseClick(rig.button("Befehl"), Qt::LeftButton);
        rig.type("Befehl", "mein-agent ask {message}");
        rig.check();
        QTest::mouseClick(rig.button("Hinzufügen"), Qt::LeftButton);
        // Escape follows the click with no wait in between, so the cancel falls into the running
        // save.
        QTest::keyClick(rig.sheet.get(), Qt::Key_Escape);
        QTRY_COMPARE(rig.providers.reloads, 1);
        // The signals are counted only once the reload has come and the save is over; counted
        // earlier, a second done from the finished save could go unnoticed.
        QTRY_VERIFY(!rig.sheet->form().isSaving());
        QVERIFY(ProviderRegistry::definition("mein-agent"));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().value<std::optional<ProviderKind>>(), std::nullopt);
        // The late end of the save must not accept a dialog that was already cancelled.
        QCOMPARE(accepted.size(), 0);
    }

    // Pictures of the sheet in both palettes, for whoever looks at them
    // (KELTO_SETUP_PICTURES names the folder).
    void pictures() {
        if (qEnvironmentVariableIsEmpty("KELTO_SETUP_PICTURES"))
            QSKIP("KELTO_SETUP_PICTURES is not set");
        for (const bool dark : {false, true}) {
            // Set before the rig is made, so the sheet is built under the palette it is pictured
            // in.
            QApplication::setPalette(dark ? DesktopPalette::dark() : DesktopPalette::light());
            const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
            SheetRig rig;
            savePicture(*rig.sheet, "fresh-" + look);
            rig.check();
            QScrollBar* scroll = rig.sheet->findChild<QScrollArea*>()->verticalScrollBar();
            // Scrolled to the end so that the picture shows the lower part of the form after the
            // check.
            scroll->setValue(scroll->maximum());
            savePicture(*rig.sheet, "blocked-" + look);
            rig.type("Name", "Web Agent");
            QTest::mouseClick(rig.button("HTTP"), Qt::LeftButton);
            rig.type("Adresse", "http://localhost:9/chat");
            rig.type("API-Schlüssel (optional)", "sk-geheim");
            // Typing the name withdrew the first check, so this waits for a second one over the
            // filled form.
            rig.check();
            rig.field("Antwort-Feld")->setFocus();
            scroll->setValue(scroll->maximum());
            savePicture(*rig.sheet, "checked-" + look);
        }
    }
};

KELTO_TEST_X11(ProviderSetupSheetTest)
#include "ProviderSetupSheetTest.moc"
