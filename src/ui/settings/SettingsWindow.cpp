/*
 * Puts a list of pages beside a stack of their contents. One loop over allCases<SettingsPage>()
 * fills both, so a list row, a stack index and a position in that list stand for the same page,
 * and the three have to stay in step. m_page holds the current page. A choice in the list runs
 * through the row handler, which switches the stack and emits pageChosen; showPage moves list and
 * stack from code without that signal.
 */
#include "ui/settings/SettingsWindow.h"

#include "core/Localization.h"
#include "core/ShownLanguage.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/general/AboutSettings.h"
#include "ui/settings/general/GeneralSettings.h"
#include "ui/settings/general/LanguageSettings.h"
#include "ui/settings/providers/ProvidersPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kelto {

// services.defaults is dereferenced for the binder, so it must not be null here.
SettingsWindow::SettingsWindow(const SettingsServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_binder(new SettingsBinder(*services.defaults, this)) {
    setWindowTitle(L("kelto – Einstellungen"));
    setMinimumSize(720, 520);
    resize(780, 640);

    m_sidebar = new QListWidget(this);
    m_sidebar->setFixedWidth(200);
    m_content = new QStackedWidget(this);
    for (const SettingsPage page : allCases<SettingsPage>()) {
        m_sidebar->addItem(title(page));
        m_content->addWidget(makeContent(page));
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_sidebar);
    layout->addWidget(m_content, 1);

    connect(m_sidebar, &QListWidget::currentRowChanged, this, [this](int row) {
        const QList<SettingsPage> pages = allCases<SettingsPage>();
        // The row is -1 when the list has no current item. A row whose page is already current is
        // dropped, so pageChosen reports changes only.
        if (row < 0 || row >= pages.size() || pages[row] == m_page)
            return;
        // Set before the signal goes out, so a listener that asks page() gets the new page.
        m_page = pages[row];
        m_content->setCurrentIndex(row);
        Q_EMIT pageChosen(m_page);
    });
    showPage(m_page);
}

void SettingsWindow::showPage(SettingsPage page) {
    m_page = page;
    const int row = int(allCases<SettingsPage>().indexOf(page));
    m_content->setCurrentIndex(row);
    // Keeps the list silent until the function returns, so a page set from code does not pass for
    // the user's choice.
    const QSignalBlocker quiet(m_sidebar);
    m_sidebar->setCurrentRow(row);
}

// Builds a fresh pane instead of borrowing the one in the stack, which stays as the user left it;
// the fresh one is deleted on return.
QImage SettingsWindow::paneImage(SettingsPage page, QSize size) {
    const std::unique_ptr<QWidget> pane(makeContent(page));
    // makeContent parents the pane to m_content; detached, it belongs to the unique_ptr alone and
    // is sized without the stack.
    pane->setParent(nullptr);
    pane->resize(size);
    return pane->grab().toImage();
}

// Each page's own settings come with the parts of the program they belong
// to; until then a page shows its title.
QWidget* SettingsWindow::makeContent(SettingsPage page) {
    auto* content = new QWidget(m_content);
    auto* layout = new QVBoxLayout(content);
    auto* heading = new QLabel(title(page), content);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    heading->setFont(font);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    if (page == SettingsPage::General)
        layout->addWidget(new GeneralSettings(m_services, *m_binder, content));
    if (page == SettingsPage::Language)
        layout->addWidget(new LanguageSettings(m_services, Localization::shownLanguage(), content));
    if (page == SettingsPage::About)
        layout->addWidget(new AboutSettings(content));
    // Without both services this page shows its heading alone. With them the scroll area takes all
    // spare height, hence the return before the stretch that pushes the other pages' contents to
    // the top.
    if (page == SettingsPage::Accounts && m_services.providers && m_services.accounts) {
        auto* scroll = new QScrollArea(content);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(new ProvidersPage(m_services, scroll));
        layout->addWidget(scroll, 1);
        return content;
    }
    layout->addStretch(1);
    return content;
}

}  // namespace kelto
