/*
 * Checks how ProviderBoard::compose turns a list of readings and a roster into the cards of a
 * board. The roster decides which cards appear and in what order: an enabled primary leads, the
 * others follow as listed, and an enabled provider without a reading gets a placeholder. Both
 * tests are data-driven, with a _data slot supplying the rows. The placeholder rows depend on the
 * provider registry, which is shared state, so it is reloaded before and after each run.
 */
#include "model/providers/ProviderRegistry.h"
#include "model/usage/ProviderBoard.h"
#include "support/ProviderDocuments.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kelto;

namespace {

// The fraction is the same for all readings, so the headline is what tells two readings with one
// id apart in summary().
ProviderStatus reading(const QString& id, const QString& headline) {
    ProviderStatus card;
    card.id = id;
    card.label = id;
    card.headline = headline;
    card.fraction = 0.5;
    return card;
}

// Keeps the order and the duplicates of `enabled`, because the rows of order_data() depend on
// both.
ProviderRoster boardRoster(const QString& primary, const QStringList& enabled) {
    ProviderRoster result{ProviderKind(primary), {}};
    for (const QString& raw : enabled)
        result.enabled << ProviderKind(raw);
    return result;
}

// "id:headline" per card.
QStringList summary(const QList<ProviderStatus>& board) {
    QStringList result;
    for (const ProviderStatus& card : board)
        result << card.id + u':' + card.headline;
    return result;
}

}  // namespace

class ProviderBoardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    // Qt Test calls this before each data row. The documents have to be written before the reload,
    // or the registry would not know "nur-chat" and "gezaehlt".
    void init() {
        m_home = std::make_unique<test::TestHome>();
        test::writeProviderDocument("chat.json", R"({"id": "nur-chat", "name": "nur chat"})");
        test::writeProviderDocument("usage.json",
                                    R"({"id": "gezaehlt", "name": "Gezählt", "monogram": "GZ", "usage": {}})");
        ProviderRegistry::reload();
    }
    void cleanup() {
        // The home goes first, so that the reload no longer finds the two documents and later
        // tests do not see these providers.
        m_home.reset();
        ProviderRegistry::reload();
    }

    void order_data() {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("board");
        QTest::newRow("nothing enabled") << "claude" << QStringList() << QStringList();
        QTest::newRow("primary first") << "codex" << QStringList{"grok", "codex"}
                                       << QStringList{"codex:20 %", "grok:30 %"};
        QTest::newRow("primary not enabled: as listed")
            << "claude" << QStringList{"grok", "codex"} << QStringList{"grok:30 %", "codex:20 %"};
        QTest::newRow("placeholder for a missing reading")
            << "claude" << QStringList{"claude", "codex"} << QStringList{"claude:\u2014", "codex:20 %"};
        QTest::newRow("the first of two readings with one id")
            << "grok" << QStringList{"grok"} << QStringList{"grok:30 %"};
        // A primary is taken out of the list wherever it occurs: codex, codex, grok gives codex,
        // grok. Other ids are not deduplicated, as the next row shows.
        QTest::newRow("repeated primary shown once") << "codex" << QStringList{"codex", "codex", "grok"}
                                                     << QStringList{"codex:20 %", "grok:30 %"};
        QTest::newRow("repeated secondary shown twice") << "grok" << QStringList{"codex", "grok", "codex"}
                                                        << QStringList{"grok:30 %", "codex:20 %", "codex:20 %"};
    }
    void order() {
        QFETCH(QString, primary);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, board);
        // One input serves all rows. Grok comes before codex here, so a board led by codex takes
        // its order from the roster and not from the readings.
        const QList<ProviderStatus> found{reading("grok", "30 %"), reading("codex", "20 %"),
                                          reading("grok", "99 %"), reading("not-enabled", "1 %")};
        QCOMPARE(summary(ProviderBoard::compose(found, boardRoster(primary, enabled))), board);
    }

    void placeholders_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("monogram");
        QTest::addColumn<ProviderAccent>("accent");
        QTest::addColumn<QString>("detail");
        QTest::newRow("built in") << "codex" << "Codex" << "CX" << ProviderAccent::Codex << "nicht auf diesem Mac";
        QTest::newRow("user-defined with usage") << "gezaehlt" << "Gezählt" << "GZ" << ProviderAccent::Neutral
                                                 << "nicht auf diesem Mac";
        // A provider without "usage" in its document gets another detail text than one that has
        // it. An id with no document at all is handled the same way, with its id as the label.
        QTest::newRow("user-defined, chat only") << "nur-chat" << "nur chat" << "NU" << ProviderAccent::Neutral
                                                 << "nur Chat";
        QTest::newRow("document gone") << "verschwunden" << "verschwunden" << "VE" << ProviderAccent::Neutral
                                       << "nur Chat";
    }
    void placeholders() {
        QFETCH(QString, id);
        QFETCH(QString, label);
        QFETCH(QString, monogram);
        QFETCH(ProviderAccent, accent);
        QFETCH(QString, detail);
        // With no readings at all, the single enabled id can only yield a placeholder.
        const QList<ProviderStatus> board = ProviderBoard::compose({}, boardRoster(id, {id}));
        QCOMPARE(board.size(), 1);
        ProviderStatus expected;
        expected.id = id;
        expected.label = label;
        expected.monogram = monogram;
        expected.accent = accent;
        expected.headline = QStringLiteral("\u2014");
        expected.detail = detail;
        QCOMPARE(board.first(), expected);
    }
};

KELTO_TEST(ProviderBoardTest)
#include "ProviderBoardTest.moc"
