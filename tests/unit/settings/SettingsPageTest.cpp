/*
 * Pins down the settings pages: their order, the raw text of each, and how the sidebar groups
 * them. Raw texts must convert back to the same page, and near misses to none. A page that is
 * added, moved or renamed has to be entered in the expected lists here.
 */
#include "model/settings/SettingsPage.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class SettingsPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesInSidebarOrderWithTheirRawTexts() {
        QStringList raws;
        for (const SettingsPage page : allCases<SettingsPage>()) {
            raws << toRaw(page);
            QCOMPARE(fromRaw<SettingsPage>(toRaw(page)), std::optional<SettingsPage>(page));
        }
        QCOMPARE(raws, (QStringList{"accounts", "general", "language", "appearance", "notch", "sides", "sections",
                                    "notifications", "keyboard", "agents", "chat", "shelf", "clipboard", "batteries",
                                    "access", "about"}));
    }

    void unknownTextsNameNoPage_data() {
        QTest::addColumn<QString>("raw");
        QTest::newRow("empty") << "";
        // Matching is exact: case and blanks count, and a displayed title is no substitute for the
        // raw text.
        QTest::newRow("capitalised") << "General";
        QTest::newRow("trailing blank") << "general ";
        QTest::newRow("title instead of raw") << "Allgemein";
    }

    void unknownTextsNameNoPage() {
        QFETCH(QString, raw);
        QCOMPARE(fromRaw<SettingsPage>(raw), std::nullopt);
    }

    // The sidebar's groups hold every page once, in page order.
    void groupsCoverEveryPageInOrder() {
        QStringList titles;
        QList<int> sizes;
        QList<SettingsPage> pages;
        for (const SettingsPageGroup& group : settingsPageGroups()) {
            titles << group.title;
            sizes << int(group.pages.size());
            pages << group.pages;
        }
        QCOMPARE(titles, (QStringList{"kelto", "Notch", "Inhalte", "System"}));
        // Together 4 + 5 + 5 + 2 = 16, the number of raw texts listed above; the first group thus
        // ends with "appearance".
        QCOMPARE(sizes, (QList<int>{4, 5, 5, 2}));
        // Comparing the joined lists catches a page that is missing, doubled or out of order in
        // one step.
        QCOMPARE(pages, allCases<SettingsPage>());
    }
};

KELTO_TEST(SettingsPageTest)
#include "SettingsPageTest.moc"
