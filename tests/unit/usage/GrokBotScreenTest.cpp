/*
 * Checks how the weekly percentage is read from the accessibility tree of a running application,
 * using a fake tree that the tests build element by element. The lower steps come first: parsing
 * one text, walking the tree within a budget and a depth limit, and finding the account menu
 * button by its label. Then come the route that opens the menu, reads it and closes it again, and
 * weeklyPercent, which tries the visible window before that route. Results are checked together
 * with their traces, namely the recorded presses, the log and the number of applications still
 * open.
 */
#include "core/Clock.h"
#include "core/SessionFileIndex.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/GrokMenuSpacing.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageSources.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAccessibleTree.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

using Text = AccessibleApplication::Text;
using PressError = AccessibleApplication::PressError;

// The process whose tree the tests fill. The number after it stands for a second process of the
// same application, which has no tree of its own.
constexpr qint64 grokProcess = 4242;
const QString usage37 = QStringLiteral("Weekly usage 37 %");

// Table rows write a missing attribute as a null QString. An empty but non-null string stays a
// text, so the two cases can be told apart.
std::optional<QString> optionalText(const QString& text) {
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// Each log line is a time, a blank and the message. Dropping the part before the first blank lets
// tests compare messages without times. A log that cannot be opened counts as empty, which is also
// the result when nothing was ever noted.
QStringList logMessages() {
    QFile file(GrokBotScreen::logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        messages.append(line.section(u' ', 1));
    return messages;
}

}  // namespace

// QTest runs all slots on one object, so whatever init() does not replace lives on from test to
// test: the secrets, the app directory, the empty session index and the memo. A test that changes
// one of these would need to have it reset in init().
class GrokBotScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::shared_ptr<FakeAccessibleTree> m_tree;
    std::shared_ptr<FakeWindowFocus> m_focus;
    const SessionFileIndex m_noSessionFiles{QList<QByteArray>()};
    std::shared_ptr<FakeAccessibility> m_accessibility;
    std::shared_ptr<FakeRunningApplications> m_running;
    FakeSecretStore m_secrets;
    FakeAppDirectory m_apps;

    // Remembers menu attempts, so it has to be new for each test. Otherwise an attempt in one test
    // could block the menu in the next.
    std::unique_ptr<GrokMenuSpacing> m_menuSpacing;
    ProviderUsageReader::ClaudeLinesMemo m_claudeLines;

    // The tests pass a temporary ManualClock, which lives until the end of the full expression.
    // The call that uses the sources therefore belongs in that same expression.
    UsageSources sources(const Clock& clock) {
        return {clock,    m_secrets, m_apps, *m_accessibility, *m_running, *m_tree, *m_focus, m_noSessionFiles,
                *m_menuSpacing, m_claudeLines};
    }
    // Root element of grokProcess, set by init() once the tree exists. Handles from an earlier
    // test belong to a tree that has been replaced.
    AccessibleElement m_root;

    // A window whose account menu button toggles a panel with `menuText`,
    // as the Grok Bot application's account menu does.
    AccessibleElement addAccountMenu(const QString& menuText = usage37) {
        const AccessibleElement window = m_tree->addChild(m_root, QStringLiteral("Grok"));
        const AccessibleElement button = m_tree->addChild(window);
        // This is one of the labels by which the button is recognised, and the match is exact.
        // With another text here the menu would not be found.
        m_tree->setText(button, Text::Description, QStringLiteral("Open account menu"));
        // The open panel has to outlive this function, because the handler runs later and needs to
        // know on the second press what the first one added. An empty optional means closed.
        auto panel = std::make_shared<std::optional<AccessibleElement>>();
        m_tree->setPressHandler(button, [this, window, panel, menuText]() -> std::optional<PressError> {
            if (*panel) {
                m_tree->remove(**panel);
                panel->reset();
            } else {
                *panel = m_tree->addChild(window);
                // The text sits three levels below the root, under window and panel, so a reader
                // has to walk down to it and cannot look at the panel alone.
                m_tree->addChild(**panel, menuText);
            }
            // No error means that the press worked.
            return std::nullopt;
        });
        return button;
    }

    // The budget is passed by reference so that a test can see afterwards how much of it the walk
    // used up.
    std::optional<double> searchTree(int& budget) {
        auto application = m_tree->application(grokProcess);
        return GrokBotScreen::search(*application, m_root, 0, budget);
    }

    // Both processes are handed over, since the user may be active in either of them, while the
    // tree is read from the first. The spacing is the member, so repeated calls within one test
    // count against each other.
    std::optional<double> readThroughMenu(const Clock& clock) {
        auto application = m_tree->application(grokProcess);
        return GrokBotScreen::readThroughMenu(*application, {grokProcess, grokProcess + 1}, *m_focus, clock,
                                              *m_menuSpacing);
    }

private Q_SLOTS:
    // Builds the state in which a read can succeed: permission granted, two processes running and
    // a bare root for the first. Tests take away what they want to see missing. The root comes
    // after the tree it is part of.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_menuSpacing = std::make_unique<GrokMenuSpacing>(GrokBotScreen::menuSpacingSeconds);
        m_tree = std::make_shared<FakeAccessibleTree>();
        m_focus = std::make_shared<FakeWindowFocus>();
        m_accessibility = std::make_shared<FakeAccessibility>();
        m_accessibility->setTrusted(true);
        m_running = std::make_shared<FakeRunningApplications>();
        m_running->setProcessIds(AgentAccountChecker::grokAppId, {grokProcess, grokProcess + 1});
        m_root = m_tree->addApplication(grokProcess);
    }

    void cleanup() {
        m_home.reset();
    }

    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("percent");
        const std::optional<double> none;
        QTest::newRow("German with decimal comma") << "Wöchentliche Nutzung: 37,5 %" << std::optional(37.5);
        QTest::newRow("English without blank") << "Weekly usage 80%" << std::optional(80.0);
        QTest::newRow("decimal point") << "Weekly usage 1.5 %" << std::optional(1.5);
        QTest::newRow("any case") << "WEEKLY USAGE 7 %" << std::optional(7.0);
        // An o followed by a combining diaeresis looks the same as the single letter ö but has
        // other code points, so comparing without normalising would miss it.
        QTest::newRow("decomposed umlaut") << "Wo\u0308chentliche Nutzung 3 %" << std::optional(3.0);
        QTest::newRow("no-break space") << "Weekly usage 42\u00a0%" << std::optional(42.0);
        QTest::newRow("narrow no-break space") << "Wöchentliche Nutzung 42\u202f%" << std::optional(42.0);
        // The 12 has no percent sign after it, so the pattern first fits at 100.
        QTest::newRow("first match of the pattern") << "Weekly usage: 12 of 100 %" << std::optional(100.0);
        QTest::newRow("no weekly text") << "80 % used" << none;
        QTest::newRow("weekly text without percent") << "Weekly usage" << none;
        // These are the Arabic-Indic digits 3 and 7. They are digits to Unicode, but are not
        // accepted as a number here.
        QTest::newRow("digits of another script") << "Weekly usage \u0663\u0667 %" << none;
        const QString weekly = QStringLiteral("weekly usage 5 %");
        // The start is 16 characters long, so 43 are added here and 44 in the next row. A text has
        // to be shorter than 60 characters to count.
        QTest::newRow("59 characters") << weekly + QString(59 - weekly.size(), u'x') << std::optional(5.0);
        QTest::newRow("60 characters") << weekly + QString(60 - weekly.size(), u'x') << none;
        // Characters as people see them: each flag is two code points.
        QString flags;
        // Each pass adds one visible character but four UTF-16 units. After 20 passes size() has
        // grown by 80, to 96, so a limit checked with size() would wrongly refuse the text.
        for (int i = 0; i < 20; ++i)
            flags += QStringLiteral("\U0001F1E9\U0001F1EA");
        QTest::newRow("59 characters, more code units") << weekly + flags << std::optional(5.0);
    }

    void parse() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, percent);
        QCOMPARE(GrokBotScreen::parse(text), percent);
    }

    // Title, value and description in this order, the element's own before
    // its children's.
    void searchOrder_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("childTitle");
        QTest::addColumn<double>("percent");
        QTest::newRow("title before value") << "Weekly usage 10 %"
                                            << "Weekly usage 20 %" << QString() << QString() << 10.0;
        // A title that does not parse does not end the search of the element; the value is tried
        // next, and the description is not reached.
        QTest::newRow("value when the title has none") << "Usage" << "Weekly usage 20 %" << "Weekly usage 30 %"
                                                       << QString() << 20.0;
        QTest::newRow("description last") << QString() << QString() << "Weekly usage 30 %" << QString() << 30.0;
        QTest::newRow("own before child's") << QString() << QString() << "Weekly usage 30 %" << "Weekly usage 40 %"
                                            << 30.0;
        QTest::newRow("child's when none of its own") << "Usage" << "none" << "none" << "Weekly usage 40 %" << 40.0;
    }

    void searchOrder() {
        QFETCH(QString, title);
        QFETCH(QString, value);
        QFETCH(QString, description);
        QFETCH(QString, childTitle);
        QFETCH(double, percent);
        // Null columns become absent attributes here, so a row can leave out any of the texts.
        const AccessibleElement element = m_tree->addChild(m_root, optionalText(title));
        m_tree->setText(element, Text::Value, optionalText(value));
        m_tree->setText(element, Text::Description, optionalText(description));
        m_tree->addChild(element, optionalText(childTitle));
        int budget = GrokBotScreen::walkBudget;
        QCOMPARE(searchTree(budget), std::optional(percent));
    }

    // A walk that starts at 3000 examines at most 2999 elements: the root,
    // then children 1 to 2998.
    void searchBudget_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("found");
        QTest::newRow("2999th element") << 2999 << true;
        QTest::newRow("3000th element") << 3000 << false;
    }

    void searchBudget() {
        QFETCH(int, position);
        QFETCH(bool, found);
        // The root is element 1, so the loop adds position - 2 blank children and the match lands
        // exactly at position. For 2999 that is 2997 blanks, with 2998 elements before the match.
        for (int i = 2; i < position; ++i)
            m_tree->addChild(m_root);
        m_tree->addChild(m_root, usage37);
        int budget = GrokBotScreen::walkBudget;
        QCOMPARE(searchTree(budget).has_value(), found);
    }

    // The budget is shared by the whole walk, across levels.
    void searchSharesBudget() {
        const AccessibleElement parent = m_tree->addChild(m_root);
        // Adds a child and a grandchild under parent. With the root, parent and the sibling added
        // next, the tree has five elements.
        m_tree->addChild(m_tree->addChild(parent));
        m_tree->addChild(m_root);
        int budget = 10;
        QCOMPARE(searchTree(budget), std::optional<double>());
        // No element has a text, so the walk visits all five, and 10 - 5 = 5. If each level worked
        // on its own copy, the caller would see too little used.
        QCOMPARE(budget, 5);
    }

    void searchDepth_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("found");
        QTest::newRow("depth 40") << 40 << true;
        QTest::newRow("depth 41") << 41 << false;
    }

    void searchDepth() {
        QFETCH(int, depth);
        QFETCH(bool, found);
        AccessibleElement element = m_root;
        // The root is depth 0, so the last element created is at exactly the depth of the row.
        // Depth 40 is still examined, 41 no longer.
        for (int level = 1; level <= depth; ++level)
            element = m_tree->addChild(element);
        m_tree->setText(element, Text::Title, usage37);
        int budget = GrokBotScreen::walkBudget;
        QCOMPARE(searchTree(budget).has_value(), found);
    }

    // The first match of a depth-first walk: a nested one before a later sibling.
    void elementIsFirstInWalk() {
        const AccessibleElement first = m_tree->addChild(m_root);
        const AccessibleElement nested = m_tree->addChild(first, QStringLiteral("match"));
        // Same title as the nested element, so that only the order of the walk decides which one
        // is returned. A walk level by level would return this one.
        m_tree->addChild(m_root, QStringLiteral("match"));
        auto application = m_tree->application(grokProcess);
        int budget = GrokBotScreen::walkBudget;
        const auto found = GrokBotScreen::element(*application, m_root, 0, budget, [&](const AccessibleElement& e) {
            return application->text(e, Text::Title) == QStringLiteral("match");
        });
        QCOMPARE(found, std::optional(nested));
    }

    void label_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("label");
        QTest::newRow("description") << "Open account menu" << "Konto" << std::optional<QString>("Open account menu");
        QTest::newRow("title without description") << QString() << "Kontomenü öffnen"
                                                   << std::optional<QString>("Kontomenü öffnen");
        // An empty description counts as none, and the title takes its place.
        QTest::newRow("empty description") << "" << "Open account menu" << std::optional<QString>("Open account menu");
        QTest::newRow("nothing") << QString() << "" << std::optional<QString>();
    }

    void label() {
        QFETCH(QString, description);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, label);
        const AccessibleElement element = m_tree->addChild(m_root, optionalText(title));
        m_tree->setText(element, Text::Description, optionalText(description));
        auto application = m_tree->application(grokProcess);
        QCOMPARE(GrokBotScreen::label(*application, element), label);
    }

    // The button is known by its label, exactly.
    void accountMenuButton_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("found");
        QTest::newRow("English description") << "Open account menu" << QString() << true;
        QTest::newRow("German title") << QString() << "Kontomenü öffnen" << true;
        QTest::newRow("part of the label") << "Kontomenü" << QString() << false;
        // The title alone would fit, but a non-empty description is the label, so the title is
        // never compared.
        QTest::newRow("other description hides the title") << "Konto" << "Open account menu" << false;
    }

    void accountMenuButton() {
        QFETCH(QString, description);
        QFETCH(QString, title);
        QFETCH(bool, found);
        const AccessibleElement button = m_tree->addChild(m_root, optionalText(title));
        m_tree->setText(button, Text::Description, optionalText(description));
        // A refused press keeps the menu from opening. It is still recorded, which shows that the
        // button was found although neither case yields a percentage.
        m_tree->setPressHandler(button, [] { return std::optional(PressError::Refused); });
        ManualClock clock;
        QCOMPARE(readThroughMenu(clock), std::optional<double>());
        // One press, not two: after a failed opening there is nothing to close, and a second press
        // might open the menu.
        QCOMPARE(m_tree->presses().size(), found ? 1 : 0);
        QCOMPARE(logMessages(), QStringList{found ? "Grok: Kontomenü klemmt (2)" : "Grok: Kontomenü nicht gefunden"});
    }

    // Opened, read, noted and closed again with a second press.
    void readsThroughMenu() {
        const AccessibleElement button = addAccountMenu(QStringLiteral("Weekly usage 37.9 %"));
        ManualClock clock;
        // The caller gets the full 37.9, while the log line further down shows it cut to 37.
        QCOMPARE(readThroughMenu(clock), std::optional(37.9));
        QCOMPARE(m_tree->presses(), (QList<AccessibleElement>{button, button}));
        // Walks the tree once more after the read. Two presses alone would not prove that the
        // panel is gone.
        int budget = GrokBotScreen::walkBudget;
        QCOMPARE(searchTree(budget), std::optional<double>());
        QCOMPARE(logMessages(), QStringList{"Grok: Woche 37 %"});
    }

    void menuWithoutUsageIsClosedToo() {
        const AccessibleElement button = addAccountMenu(QStringLiteral("Signed in"));
        ManualClock clock;
        QCOMPARE(readThroughMenu(clock), std::optional<double>());
        QCOMPARE(m_tree->presses(), (QList<AccessibleElement>{button, button}));
        QCOMPARE(logMessages(), QStringList{"Grok: Menü offen, aber keine Nutzung darin"});
    }

    // Once in 600 s, counted from the attempt's start, failed or not.
    void menuSpacing_data() {
        QTest::addColumn<double>("later");
        QTest::addColumn<int>("presses");
        // Each successful attempt presses twice, to open and to close. A blocked second attempt
        // leaves the count at 2, an allowed one brings it to 4.
        QTest::newRow("599 s later") << 599.0 << 2;
        QTest::newRow("600 s later") << 600.0 << 4;
    }

    void menuSpacing() {
        QFETCH(double, later);
        QFETCH(int, presses);
        addAccountMenu();
        ManualClock clock;
        QCOMPARE(readThroughMenu(clock), std::optional(37.0));
        clock.advance(later);
        QCOMPARE(readThroughMenu(clock).has_value(), presses == 4);
        QCOMPARE(m_tree->presses().size(), presses);
    }

    // The first attempt fails because there is no button yet. The menu is added afterwards, so at
    // 599 s only the spacing can be what stops the second attempt.
    void failedAttemptCountsForSpacing() {
        ManualClock clock;
        QCOMPARE(readThroughMenu(clock), std::optional<double>());
        addAccountMenu();
        clock.advance(599);
        QCOMPARE(readThroughMenu(clock), std::optional<double>());
        QCOMPARE(m_tree->presses().size(), 0);
        // Still a single message: an attempt stopped by the spacing leaves nothing in the log.
        QCOMPARE(logMessages(), QStringList{"Grok: Kontomenü nicht gefunden"});
        // The spacing belongs to its owner: another one opens the menu at once.
        GrokMenuSpacing other(GrokBotScreen::menuSpacingSeconds);
        auto application = m_tree->application(grokProcess);
        QCOMPARE(GrokBotScreen::readThroughMenu(*application, {grokProcess}, *m_focus, clock, other),
                 std::optional(37.0));
    }

    // While the user is in the application nothing there is touched, and the
    // attempt does not count.
    void notWhileApplicationIsActive() {
        addAccountMenu();
        ManualClock clock;
        // The active process is the second one, not the one whose tree is read. Any process of the
        // application has to hold the attempt back.
        m_focus->setActiveProcessId(grokProcess + 1);
        QCOMPARE(readThroughMenu(clock), std::optional<double>());
        QVERIFY(m_tree->presses().isEmpty());
        m_focus->setActiveProcessId(1234);
        // The clock has not moved since the attempt that was held back. Had that one counted, the
        // 600 s spacing would refuse this one.
        QCOMPARE(readThroughMenu(clock), std::optional(37.0));
    }

    void weeklyPercentFromWindowFirst() {
        addAccountMenu();
        // 12 in the window against 37 in the menu, so the result tells which source was used.
        m_tree->addChild(m_root, QStringLiteral("Wöchentliche Nutzung 12 %"));
        QCOMPARE(GrokBotScreen::weeklyPercent(sources(ManualClock())), std::optional(12.0));
        QVERIFY(m_tree->presses().isEmpty());
        // The application opened for reading has to be released again, on this path as well as on
        // the one through the menu.
        QCOMPARE(m_tree->openApplications(), 0);
    }

    void weeklyPercentThroughMenu() {
        addAccountMenu();
        QCOMPARE(GrokBotScreen::weeklyPercent(sources(ManualClock())), std::optional(37.0));
        QCOMPARE(m_tree->openApplications(), 0);
    }

    // The usage is in plain view in the tree, so the missing permission is the sole reason for
    // having no result, and it is logged.
    void weeklyPercentWithoutTrust() {
        m_tree->addChild(m_root, usage37);
        m_accessibility->setTrusted(false);
        QCOMPARE(GrokBotScreen::weeklyPercent(sources(ManualClock())), std::optional<double>());
        QCOMPARE(logMessages(), QStringList{"Grok: keine Bedienungshilfen-Freigabe"});
    }

    void weeklyPercentNotRunning() {
        m_tree->addChild(m_root, usage37);
        // An application that is not running is an ordinary state: there is no result and, unlike
        // a missing permission, no log entry.
        m_running->setProcessIds(AgentAccountChecker::grokAppId, {});
        QCOMPARE(GrokBotScreen::weeklyPercent(sources(ManualClock())), std::optional<double>());
        QVERIFY(logMessages().isEmpty());
    }

    // The first running process is the one read.
    void weeklyPercentReadsFirstProcess() {
        // The usage is placed only in the tree of process 99. The root of grokProcess stays empty,
        // so 37 can come from no other process.
        m_tree->addChild(m_tree->addApplication(99), usage37);
        m_running->setProcessIds(AgentAccountChecker::grokAppId, {99, grokProcess});
        QCOMPARE(GrokBotScreen::weeklyPercent(sources(ManualClock())), std::optional(37.0));
    }

    void logKeepsNewestTwenty() {
        ManualClock clock;
        // One message more than the log keeps, so exactly the first is dropped and 2 to 21 remain
        // in the order written.
        for (int i = 1; i <= 21; ++i)
            GrokBotScreen::note(QStringLiteral("message %1").arg(i), clock);
        const QStringList messages = logMessages();
        QCOMPARE(messages.size(), 20);
        QCOMPARE(messages.first(), QStringLiteral("message 2"));
        QCOMPARE(messages.last(), QStringLiteral("message 21"));
        // Read raw this time, because logMessages() strips the times that are checked below.
        QFile file(GrokBotScreen::logPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.endsWith("Z message 21\n"));
        // The clock is never advanced, so this is the start time of ManualClock, written in UTC to
        // the second.
        QVERIFY(content.startsWith("2027-01-15T08:00:00Z message 2\n"));
    }
};

KELTO_TEST(GrokBotScreenTest)
#include "GrokBotScreenTest.moc"
