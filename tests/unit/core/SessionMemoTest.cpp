#include "core/SessionMemo.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class SessionMemoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A file is read again only when its date changed, and a file no longer
    // listed is forgotten, so a memo never grows past the archive.
    void readsChangedFilesAndForgetsUnlistedOnes() {
        SessionMemo<int> memo;
        int reads = 0;
        const auto read = [&reads] { return ++reads; };
        const QDateTime first = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
        QCOMPARE(memo.value("a", first, read), 1);
        QCOMPARE(memo.value("a", first, read), 1);
        QCOMPARE(memo.value("a", first.addSecs(1), read), 2);
        QCOMPARE(memo.value("b", first, read), 3);
        QCOMPARE(memo.size(), 2);

        memo.keepOnly(QSet<QString>{"b", "c"});
        QCOMPARE(memo.size(), 1);
        QCOMPARE(memo.value("b", first, read), 3);
        QCOMPARE(memo.value("a", first.addSecs(1), read), 4);
    }
};

KELTO_TEST(SessionMemoTest)
#include "SessionMemoTest.moc"
