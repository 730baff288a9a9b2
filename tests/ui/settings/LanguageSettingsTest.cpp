/*
 * Drives a shown language page through its child widgets, found by object name, and compares the
 * result with what lies in the settings store. init builds a fresh home, store and binder before
 * each test; makePage puts a page on top of them, with a relaunch callback that only counts its
 * calls and returns a preset answer. The tests then pick, click and read back. The pages are
 * locals of the tests, so they are gone before cleanup takes the binder and the store down.
 */
#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/language/LanguageSettingsPage.h"

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

// The language page: the choice is stored at once; the restart shows while
// the choice differs from the running language, and says so when it fails.
class LanguageSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<SettingsBinder> m_binder;
    int m_relaunches = 0;
    // The answer the relaunch callback gives the page: false plays a restart that failed to start,
    // true one that is under way.
    bool m_relaunchStarts = false;

    // The running argument plays the language in force: with "en", a stored "en" is no change and
    // "de" is one. The callback reads m_relaunchStarts when it is called, not when the page is
    // made. The page must be shown, because isVisible() is false for every child of a hidden
    // parent.
    std::unique_ptr<LanguageSettingsPage> makePage(const QString& running = QStringLiteral("en")) {
        const LanguageSettingsContext context{.defaults = *m_defaults, .relaunch = [this] {
                                                  ++m_relaunches;
                                                  return m_relaunchStarts;
                                              }};
        auto page = std::make_unique<LanguageSettingsPage>(context, *m_binder, running);
        page->show();
        return page;
    }

    static QComboBox* choice(const LanguageSettingsPage& page) { return page.findChild<QComboBox*>("language"); }
    static QPushButton* restart(const LanguageSettingsPage& page) { return page.findChild<QPushButton*>("restart"); }
    static QWidget* failure(const LanguageSettingsPage& page) { return page.findChild<QWidget*>("restartFailed"); }

    // An absent value turns into the list "none", which no test expects, so a choice that was
    // never stored fails the comparison with a readable text.
    QStringList stored() const { return ShellSettings::languages.stored(*m_defaults).value_or(QStringList{"none"}); }

    // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the user,
    // so the signal is sent by hand afterwards. The code must be in the list: findData gives -1
    // for an unknown one.
    static void pick(QComboBox* box, const QString& code) {
        const int index = box->findData(code);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_binder = std::make_unique<SettingsBinder>(*m_defaults);
        m_relaunches = 0;
        m_relaunchStarts = false;
    }

    // The reverse of init: the binder was built on the store, and the store on a path in the home.
    void cleanup() {
        m_binder.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void choiceIsStoredAndAsksForARestart() {
        ShellSettings::languages.set(*m_defaults, {"en"});
        auto page = makePage();
        QCOMPARE(choice(*page)->currentText(), QString("English"));
        QVERIFY(!restart(*page)->isVisible());
        QVERIFY(!failure(*page)->isVisible());

        pick(choice(*page), "de");
        QCOMPARE(stored(), QStringList{"de"});
        QVERIFY(restart(*page)->isVisible());

        pick(choice(*page), "pt-BR");
        QCOMPARE(stored(), QStringList{"pt-BR"});

        // Back at the running language there is nothing to restart for, so the button hides again.
        // The counter still at 0 shows that picking alone does not relaunch.
        pick(choice(*page), "en");
        QCOMPARE(stored(), QStringList{"en"});
        QVERIFY(!restart(*page)->isVisible());
        QCOMPARE(m_relaunches, 0);
    }

    // A stored choice not yet in force shows the restart at once; a stored
    // regional code shows its language.
    void storedChoiceOtherThanTheRunningOne() {
        ShellSettings::languages.set(*m_defaults, {"de-AT"});
        auto page = makePage();
        QCOMPARE(choice(*page)->currentText(), QString("Deutsch"));
        QVERIFY(restart(*page)->isVisible());
        QCOMPARE(stored(), QStringList{"de-AT"});
    }

    // Scrolling the page past the choice does not change the language.
    void wheelOverTheChoiceLeavesIt() {
        ShellSettings::languages.set(*m_defaults, {"en"});
        auto page = makePage();
        QComboBox* box = choice(*page);
        const QPointF at(5, 5);
        // An angle of -120 is one ordinary wheel step downwards, which would normally move a combo
        // box to its next entry. sendEvent delivers at once, so the checks need no waiting.
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentText(), QString("English"));
        QCOMPARE(stored(), QStringList{"en"});
    }

    // Nothing is stored beforehand, and init has set the relaunch answer to false. The button has
    // to stay enabled after the failure so that the user can try again.
    void failedRestartSaysSoUntilTheNextChoice() {
        auto page = makePage();
        pick(choice(*page), "ja");
        restart(*page)->click();
        QCOMPARE(m_relaunches, 1);
        QVERIFY(failure(*page)->isVisible());
        QVERIFY(restart(*page)->isEnabled());

        pick(choice(*page), "ko");
        QVERIFY(!failure(*page)->isVisible());
    }

    void startedRestartHoldsTheButton() {
        m_relaunchStarts = true;
        auto page = makePage();
        pick(choice(*page), "fr");
        restart(*page)->click();
        QCOMPARE(m_relaunches, 1);
        QVERIFY(!restart(*page)->isEnabled());
        // Another choice would normally offer the restart, but one is already under way, so the
        // button stays disabled.
        pick(choice(*page), "es");
        QVERIFY(!restart(*page)->isEnabled());
        QVERIFY(!failure(*page)->isVisible());
    }
};

KELTO_TEST(LanguageSettingsTest)
#include "LanguageSettingsTest.moc"
