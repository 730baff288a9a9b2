/*
 * Lays out the choice of a new chat as a column: header with provider picker, refusal line,
 * scrolling choices, footnote. The provider and the folder list decide which choices exist, so a
 * change to either goes through rebuildChoices(), which replaces all the buttons. Clicks leave as
 * signals; no chat is started here. setProviders() emits nothing, while a pick from the menu runs
 * through chooseProvider() and emits providerChosen().
 */
#include "ui/sessions/SessionNewChatFace.h"

#include "core/Localization.h"
#include "ui/sessions/MirrorButton.h"
#include "ui/sessions/SessionPaneButton.h"
#include "ui/sessions/SessionPaneParts.h"
#include "ui/sessions/SessionRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kelto {

namespace {

const QString newChatSecondary = QStringLiteral("rgba(255, 255, 255, 140)");

}  // namespace

SessionNewChatFace::SessionNewChatFace(Animator& animator, QWidget* parent) : QWidget(parent), m_animator(animator) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kSpacing);

    auto* header = new QHBoxLayout;
    m_back = new MirrorButton(animator, QStringLiteral("chevron.left"), L("Alle Chats"),
                              [this] { Q_EMIT backRequested(); }, this);
    header->addWidget(m_back);
    header->addWidget(SessionPaneParts::label(L("Neuer Chat"), 13, QFont::DemiBold, QStringLiteral("white"), this));
    header->addStretch(1);
    m_providerButton = new SessionPaneButton(animator, m_provider.label(), QStringLiteral("chevron.down"), 11,
                                             QFont::Normal, [this] { showProviderMenu(); }, this);
    m_providerButton->setMaximumWidth(kProviderPickerWidth);
    m_providerButton->setHelp(L("Anbieter"));
    header->addWidget(m_providerButton);
    stack->addLayout(header);

    m_problem = SessionPaneParts::label({}, 11, QFont::Normal, QStringLiteral("orange"), this);
    m_problem->hide();
    stack->addWidget(m_problem);

    auto* choices = new QWidget;
    m_choiceStack = new QVBoxLayout(choices);
    m_choiceStack->setContentsMargins(0, 0, 0, 0);
    m_choiceStack->setSpacing(kChoiceSpacing);
    m_heading = SessionPaneParts::label(L("Im Projekt arbeiten"), 11, QFont::DemiBold, newChatSecondary, choices);
    // The stretch stays the last item and keeps the choices at the top; the inserts at count() - 1
    // rely on it.
    m_choiceStack->addStretch(1);
    QScrollArea* scroll = SessionPaneParts::scroll(choices, Qt::Vertical, this);
    stack->addWidget(scroll, 1);

    stack->addWidget(SessionPaneParts::label(L("Code darf Dateien im ausgewählten Projekt ändern."), 11, QFont::Normal,
                                             newChatSecondary, this));
    // Comes last because it needs the heading, the stretch and the choice layout.
    rebuildChoices();
}

void SessionNewChatFace::setProviders(const QList<NotchChatProvider>& providers, const NotchChatProvider& chosen) {
    m_providers = providers;
    m_provider = chosen;
    m_providerButton->setText(chosen.label());
    // An empty list disables the picker, whose menu would have no entries.
    m_providerButton->setEnabled(!providers.isEmpty());
    rebuildChoices();
}

void SessionNewChatFace::chooseProvider(const NotchChatProvider& provider) {
    if (provider == m_provider)
        return;
    m_provider = provider;
    m_providerButton->setText(provider.label());
    // Rebuilt before the signal goes out, so a receiver already finds the new provider's buttons
    // in choices().
    rebuildChoices();
    Q_EMIT providerChosen(provider);
}

void SessionNewChatFace::setFolders(const QStringList& folders) {
    if (folders == m_folders)
        return;
    m_folders = folders;
    rebuildChoices();
}

void SessionNewChatFace::setProblem(const std::optional<QString>& problem) {
    m_problem->setText(problem.value_or(QString()));
    m_problem->setVisible(problem.has_value());
}

std::optional<QString> SessionNewChatFace::problem() const {
    // isHidden() reads the label's own flag, so a refusal is still reported while the whole face
    // is off screen, when isVisible() would be false.
    if (m_problem->isHidden())
        return std::nullopt;
    return m_problem->text();
}

void SessionNewChatFace::showProviderMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const NotchChatProvider& provider : std::as_const(m_providers)) {
        QAction* action = menu->addAction(provider.label());
        action->setCheckable(true);
        action->setChecked(provider == m_provider);
        // Captures a copy of the provider: popup() returns at once, and setProviders() may replace
        // the list while the menu is open.
        connect(action, &QAction::triggered, this, [this, provider] { chooseProvider(provider); });
    }
    menu->popup(m_providerButton->mapToGlobal(QPoint(0, m_providerButton->height())));
}

// Makes the button without action or parent: the caller connects clicked, and insertWidget()
// parents it to the list's widget.
SessionPaneButton* SessionNewChatFace::addChoice(const QString& text, const std::optional<QString>& symbol) {
    auto* button = new SessionPaneButton(m_animator, text, symbol, 12, QFont::Normal, {});
    button->setMinimumHeight(kChoiceHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_choiceStack->insertWidget(m_choiceStack->count() - 1, button);
    m_choices << button;
    return button;
}

void SessionNewChatFace::rebuildChoices() {
    // A choice may be inside its own click: let go of the old ones later.
    for (SessionPaneButton* button : std::as_const(m_choices)) {
        button->hide();
        button->deleteLater();
    }
    m_choices.clear();
    // Taken out so that it can go back in behind the new plain choice; on the first run it is not
    // in the layout and nothing happens. The old buttons stay in the layout, hidden, until they
    // are deleted.
    m_choiceStack->removeWidget(m_heading);

    SessionPaneButton* plain = addChoice(L("Ohne Projekt · nur Gespräch"), QStringLiteral("bubble.left"));
    connect(plain, &QAbstractButton::clicked, this, [this] { Q_EMIT folderChosen(std::nullopt); });
    const bool folders = m_provider.isCodeAgent();
    m_heading->setVisible(folders);
    if (!folders)
        return;
    // With two folders m_choices ends up holding four buttons: plain, the two folders, other. The
    // heading sits only in the layout, between the plain choice and the first folder.
    m_choiceStack->insertWidget(m_choiceStack->count() - 1, m_heading);
    for (const QString& folder : std::as_const(m_folders)) {
        SessionPaneButton* choice = addChoice(SessionRow::projectName(folder), QStringLiteral("folder"));
        choice->setHelp(folder);
        choice->setTrailingSymbol(QStringLiteral("chevron.right"));
        connect(choice, &QAbstractButton::clicked, this, [this, folder] { Q_EMIT folderChosen(folder); });
    }
    SessionPaneButton* other = addChoice(L("Anderer Projektordner …"), std::nullopt);
    connect(other, &QAbstractButton::clicked, this, [this] { Q_EMIT otherFolderRequested(); });
}

}  // namespace kelto
