#include "model/notchview/SectionState.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "support/DescribedPages.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"
#include "ui/pill/TabItem.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

using namespace kelto;

namespace {

// One element of the card as the accessibility interfaces give it.
struct Exposed {
    QAccessibleInterface* element;
    QString path;
};

// Every element below `parent`, shown or not: the desktop's accessibility
// bus lists hidden ones too.
void collect(QAccessibleInterface* parent, const QString& path, QList<Exposed>& into) {
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (!child)
            continue;
        QObject* object = child->object();
        const QString here = path + u'/' + (object ? QString::fromLatin1(object->metaObject()->className()) : "?");
        into.append({child, here});
        collect(child, here, into);
    }
}

bool isButton(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton
        || role == QAccessible::PageTab || role == QAccessible::ButtonMenu;
}

}  // namespace

// The open card as a screen reader reads it through the accessibility
// interfaces: every button says what it does, and the pages are tabs.
class CardAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::NotchWindowsFixture> m_windows;

    QList<Exposed> exposed() {
        QList<Exposed> all;
        collect(QAccessible::queryAccessibleInterface(m_windows->view().window()), QString(), all);
        return all;
    }

private Q_SLOTS:
    void init() {
        m_windows = std::make_unique<test::NotchWindowsFixture>();
        QVERIFY(m_windows->warmedUp);
        m_windows->services.pages().replace(test::pagesFrom(
            QStringLiteral("a: agents:small@0,0 music:small@2,0 timer:icon@4,0 | b: sessions:small@0,0 "
                           "music:icon@2,0 | c: chat")));
        m_windows->panel.setPinned(true, true);
        m_windows->frames(90);
    }

    void cleanup() { m_windows.reset(); }

    void everyButtonHasAName_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("open") << false;
        QTest::newRow("editing the first page") << true;
    }

    void everyButtonHasAName() {
        QFETCH(bool, editing);
        if (editing) {
            m_windows->services.pageEditing().begin(m_windows->services.pages().pages().first(), false);
            m_windows->frames(90);
        }
        const QList<Exposed> all = exposed();
        QVERIFY(all.size() > 20);
        QStringList unnamed;
        for (const Exposed& exposed : all) {
            if (isButton(exposed.element->role()) && exposed.element->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << exposed.path;
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    }

    // The pill's page items are tabs, the shown page's selected; pressing
    // one through its interface shows its page.
    void pagesAreTabs() {
        QStringList names;
        QAccessibleInterface* second = nullptr;
        for (const Exposed& exposed : exposed()) {
            QAccessibleInterface* element = exposed.element;
            QVERIFY2(element->role() != QAccessible::CheckBox, qPrintable(exposed.path));
            if (element->role() != QAccessible::PageTab)
                continue;
            QVERIFY(qobject_cast<TabItem*>(element->object()));
            names << element->text(QAccessible::Name);
            QCOMPARE(element->state().selected, names.size() == 1);
            if (names.size() == 2)
                second = element;
        }
        QCOMPARE(names, (QStringList{"Start", "Seite 2", "Seite 3"}));
        QVERIFY(second && second->actionInterface());
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        m_windows->frames(60);
        QCOMPARE(m_windows->view().section().current(), QStringLiteral("b"));
        QVERIFY(second->state().selected);
    }

    // A screen reader lists only what the card shows: the other pages and
    // the editor's controls, out of sight or hidden, are not offered as if
    // they were on screen.
    void onlyWhatIsShownIsListed() {
        const QRect shown = QAccessible::queryAccessibleInterface(&m_windows->view())->rect();
        QStringList outOfSight;
        for (const Exposed& exposed : exposed()) {
            if (exposed.element->state().invisible)
                continue;
            if (!exposed.element->rect().intersects(shown))
                outOfSight << exposed.path + u' ' + exposed.element->text(QAccessible::Name);
        }
        QVERIFY2(outOfSight.isEmpty(), qPrintable(outOfSight.join(QStringLiteral("\n"))));

        // Closed, the card's pages are gone for a screen reader too; the
        // side places stay.
        m_windows->panel.setPinned(false, true);
        m_windows->frames(90);
        QStringList listed;
        for (const Exposed& exposed : exposed()) {
            if (!exposed.element->state().invisible)
                listed << exposed.path;
        }
        QVERIFY(!listed.filter(QStringLiteral("SidePlaceView")).isEmpty());
        QVERIFY2(listed.filter(QStringLiteral("PageStrip")).isEmpty(), qPrintable(listed.join(u'\n')));
    }
};

KELTO_TEST(CardAccessibilityTest)
#include "CardAccessibilityTest.moc"
