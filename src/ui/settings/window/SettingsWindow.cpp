#include "ui/settings/window/SettingsWindow.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ShellSettings.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "model/settings/ProviderSetupOpen.h"
#include "ui/kit/AccessibleRole.h"
#include "ui/kit/ComboAccessible.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/window/SettingsPages.h"
#include "ui/settings/SettingsPane.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/SidebarLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QShortcut>

namespace kelto {

namespace {

constexpr QSize windowMinimumSize(720, 520);
constexpr QSize windowSize(780, 640);
constexpr int windowSidebarWidth = 216;

}  // namespace

SettingsWindow::SettingsWindow(const SettingsWindowContext& context, const SettingsContexts& pages, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_pages(pages) {
    setWindowTitle(L("kelto – Einstellungen"));
    AccessibleRole::set(*this, QAccessible::Window);
    ComboAccessible::install();
    setMinimumSize(windowMinimumSize);
    resize(windowSize);

    m_sidebar = new SettingsSidebar(this);
    m_sidebar->setFixedWidth(windowSidebarWidth);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addWidget(rule);
    connect(m_sidebar, &SettingsSidebar::pageChosen, this, [this](SettingsPage page) {
        showPane(page);
        Q_EMIT pageChosen(page);
    });

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    connect(&m_context.providers, &ProviderControl::providerRosterChanged, this, &SettingsWindow::showProvidersBadge);
    connect(&m_context.providers, &ProviderControl::customProvidersReloaded, this,
            &SettingsWindow::showProvidersBadge);
    connect(&m_context.accounts, &AgentAccounts::statesChanged, this, &SettingsWindow::showProvidersBadge);
    showProvidersBadge();
    restoreFrame();
    showPage(m_page);
}

void SettingsWindow::showPage(SettingsPage page) {
    m_sidebar->select(page);
    if (page != m_page || !m_pane)
        showPane(page);
}

SettingsPane* SettingsWindow::pane() const { return m_pane; }

void SettingsWindow::showPane(SettingsPage page) {
    m_page = page;
    if (m_pane) {
        // Later, not now: the old page may be what asked for the new one.
        m_pane->hide();
        layout()->removeWidget(m_pane);
        m_pane->deleteLater();
    }
    auto* binder = new SettingsBinder(m_context.defaults, this);
    m_binder = binder;
    m_pane = new SettingsPane(page, makeContent(page), this);
    binder->setParent(m_pane);
    layout()->addWidget(m_pane);
    m_pane->show();
}

// The attention sign of the providers row: what is left to set up before
// the enabled agents work.
void SettingsWindow::showProvidersBadge() {
    SidebarLabel* row = m_sidebar->label(SettingsPage::Accounts);
    if (!row)
        return;
    row->setBadge(providerSetupOpen(m_context.providers.providerRoster(), m_context.accounts.states()));
}

QImage SettingsWindow::snapshot(SettingsPage page) {
    // Shown, but not on the screen: the window is laid out exactly as the
    // user would see it.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    showPage(page);
    layout()->activate();
    QWidget* form = m_pane->widget();
    const int paneWidth = windowSize.width() - windowSidebarWidth - 1;
    const int formHeight = form->hasHeightForWidth() ? form->heightForWidth(paneWidth) : form->sizeHint().height();
    int sidebarHeight = 0;
    for (int row = 0; row < m_sidebar->count(); ++row)
        sidebarHeight += m_sidebar->item(row)->sizeHint().height();
    resize(windowSize.width(), std::max({windowSize.height(), formHeight, sidebarHeight}));
    layout()->activate();
    QCoreApplication::sendPostedEvents();
    return grab().toImage();
}

// A page without content shows its header alone.
QWidget* SettingsWindow::makeContent(SettingsPage page) {
    const SettingsPageFactory make = settingsPageEntry(page).make;
    QWidget* content = make ? make(m_pages, *m_binder, *this) : nullptr;
    return content ? content : new QWidget;
}

// The saved frame is taken back when it still fits on a screen; otherwise
// the window opens at its usual size in the middle of the screen.
void SettingsWindow::restoreFrame() {
    if (const std::optional<QByteArray> frame = ShellSettings::settingsWindowFrame.value(m_context.defaults))
        m_framePlaced = restoreGeometry(*frame);
}

void SettingsWindow::showEvent(QShowEvent* event) {
    if (!m_framePlaced) {
        m_framePlaced = true;
        WindowPlacement::centre(*this);
    } else if (!event->spontaneous()) {
        WindowPlacement::keepOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void SettingsWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    saveFrame();
}

void SettingsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    saveFrame();
}

// Only what the user sees is kept: sizes set before the window is first
// shown, and the tall pictures of the snapshots, are not.
void SettingsWindow::saveFrame() {
    if (isVisible() && !testAttribute(Qt::WA_DontShowOnScreen))
        ShellSettings::settingsWindowFrame.set(m_context.defaults, saveGeometry());
}

}  // namespace kelto
