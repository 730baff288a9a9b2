#include "support/TestRegistry.h"
#include "ui/shell/StatusItem.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace kelto;

namespace {

QStringList titles(const QMenu& menu) {
    QStringList result;
    for (const QAction* action : menu.actions())
        result << (action->isSeparator() ? QStringLiteral("—") : action->text() + "|" + action->shortcut().toString());
    return result;
}

}  // namespace

class StatusItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuHasItsEntriesInOrder_data() {
        QTest::addColumn<bool>("publicChannel");
        QTest::addColumn<QString>("updateTitle");
        QTest::newRow("public") << true << "Jetzt suchen …";
        QTest::newRow("preview") << false << "Updates";
    }

    void menuHasItsEntriesInOrder() {
        QFETCH(bool, publicChannel);
        QFETCH(QString, updateTitle);
        StatusItem item({}, publicChannel);
        QCOMPARE(titles(*item.menu()), (QStringList{"Einstellungen …|Ctrl+,", "Anbieter-Ordner öffnen|",
                                                    updateTitle + "|", "—", "kelto beenden|Ctrl+Q"}));
    }

    void entriesRunTheirActions() {
        QStringList ran;
        StatusItem item({[&] { ran << "settings"; }, [&] { ran << "providers"; }, [&] { ran << "updates"; },
                         [&] { ran << "quit"; }},
                        true);
        for (QAction* action : item.menu()->actions())
            action->trigger();
        QCOMPARE(ran, (QStringList{"settings", "providers", "updates", "quit"}));
    }

    void availableVersionNamesTheUpdateEntry() {
        StatusItem item({}, true);
        item.setAvailableVersion(QStringLiteral("1.4.0"));
        QCOMPARE(item.updateAction()->text(), QStringLiteral("kelto 1.4.0 ↓"));
        item.setAvailableVersion(std::nullopt);
        QCOMPARE(item.updateAction()->text(), QStringLiteral("Jetzt suchen …"));
    }
};

KELTO_TEST(StatusItemTest)
#include "StatusItemTest.moc"
