#include "ui/widgets/agents/AgentsPage.h"

#include "core/Localization.h"
#include "model/chat/NotchModel.h"
#include "model/pages/WidgetFrame.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderIcons.h"
#include "ui/widgets/agents/AgentRowList.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/NoticeChip.h"

#include <cmath>

namespace kelto {

namespace {

constexpr int agentsPageMostRows = 3;
constexpr int agentsPageTwoColumnsFrom = 4;

}  // namespace

AgentsPage::AgentsPage(WidgetSize size, const WidgetServices& services, QWidget* parent)
    : QWidget(parent), m_size(size), m_services(services) {
    const WidgetServices& shared = m_services;
    auto* chip = new NoticeChip(*services.animator, L("Anbieter einrichten"), std::nullopt, TextStyle::Design::Default,
                                [shared] { showProviderSettings(shared); });
    m_notice = new EmptyNotice(QStringLiteral("gauge.with.dots.needle.33percent"), L("Noch kein Agent verbunden"),
                               L("Verbinde deinen Claude- oder Codex-Account"), TextStyle::Design::Default, chip, this);
    m_list = new AgentRowList(
        *services.animator, *services.clock, *services.agentWindow,
        [shared](const ProviderStatus& status) { open(shared, status); },
        [shared](const QString& id) { return icon(shared, id); }, this);
    connect(services.status, &NotchModel::providersChanged, this, &AgentsPage::follow);
    connect(services.status, &NotchModel::primaryChanged, this, &AgentsPage::follow);
    follow();
}

QList<ProviderStatus> AgentsPage::ordered(const QList<ProviderStatus>& providers, const ProviderKind& primary) {
    QList<ProviderStatus> first;
    QList<ProviderStatus> others;
    for (const ProviderStatus& status : providers)
        (status.id == primary.rawValue() ? first : others) << status;
    return first + others;
}

void AgentsPage::open(const WidgetServices& services, const ProviderStatus& status) {
    const std::optional<ProviderKind> kind = ProviderKind::fromRaw(status.id);
    if (!kind)
        return;
    if (status.signIn) {
        if (services.accounts)
            services.accounts->signIn(*kind);
        return;
    }
    if (services.status)
        services.status->openAgent(*kind);
}

void AgentsPage::showProviderSettings(const WidgetServices& services) {
    if (services.showSettings)
        services.showSettings(SettingsPage::Accounts);
}

std::optional<QImage> AgentsPage::icon(const WidgetServices& services, const QString& id) {
    const std::optional<ProviderKind> kind = ProviderKind::fromRaw(id);
    if (!kind || !services.providerIcons)
        return std::nullopt;
    return services.providerIcons->image(*kind);
}

void AgentsPage::follow() {
    const NotchModel& notch = *m_services.status;
    const bool empty = notch.providers().isEmpty();
    m_notice->setVisible(empty);
    m_list->setVisible(!empty);
    if (empty)
        return;
    QList<ProviderStatus> rows = ordered(notch.providers(), notch.primary());
    int columns = 1;
    if (m_size == WidgetSize::WideLarge)
        columns = rows.size() < agentsPageTwoColumnsFrom ? 1 : 2;
    else
        rows = rows.mid(0, agentsPageMostRows);
    m_list->setRows(rows, columns);
}

QSize AgentsPage::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Agents, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void AgentsPage::resizeEvent(QResizeEvent*) {
    m_notice->setGeometry(rect());
    m_list->setGeometry(rect());
}

}  // namespace kelto
