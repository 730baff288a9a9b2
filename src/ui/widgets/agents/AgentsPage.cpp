/*
 * Switches between a notice and a list of agent rows, following the notch model. follow runs once
 * at construction and again whenever the providers or the primary one change; it sets which child
 * is visible, orders and cuts the rows and hands them to the list with a column count. Clicks and
 * icon lookups come back through callbacks to the static functions, where open and icon first turn
 * the id into a known provider kind and stop if there is none.
 */
#include "ui/widgets/agents/AgentsPage.h"

#include "core/Localization.h"
#include "model/chat/NotchModel.h"
#include "model/pages/WidgetFrame.h"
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

AgentsPage::AgentsPage(WidgetSize size, const AgentsContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context) {
    // Each lambda below captures this by value, which copies the whole context and not the
    // reference, so the callbacks do not depend on the page's member. The stores inside are still
    // references.
    const AgentsContext& shared = m_context;
    auto* chip = new NoticeChip(context.animator, L("Anbieter einrichten"), std::nullopt, TextStyle::Design::Default,
                                [shared] { showProviderSettings(shared); });
    m_notice = new EmptyNotice(QStringLiteral("gauge.with.dots.needle.33percent"), L("Noch kein Agent verbunden"),
                               L("Verbinde deinen Claude- oder Codex-Account"), TextStyle::Design::Default, chip, this);
    m_list = new AgentRowList(
        context.animator, context.clock, context.window,
        [shared](const ProviderStatus& status) { open(shared, status); },
        [shared](const QString& id) { return icon(shared, id); }, this);
    connect(&context.status, &NotchModel::providersChanged, this, &AgentsPage::follow);
    connect(&context.status, &NotchModel::primaryChanged, this, &AgentsPage::follow);
    // Takes over the present state without waiting for a signal. It has to come last, since follow
    // uses both the notice and the list.
    follow();
}

QList<ProviderStatus> AgentsPage::ordered(const QList<ProviderStatus>& providers, const ProviderKind& primary) {
    // Two lists keep the order within each group: with b as the primary provider, a, b, c becomes
    // b, a, c. If no id matches, the order stays as it was.
    QList<ProviderStatus> first;
    QList<ProviderStatus> others;
    for (const ProviderStatus& status : providers)
        (status.id == primary.rawValue() ? first : others) << status;
    return first + others;
}

void AgentsPage::open(const AgentsContext& context, const ProviderStatus& status) {
    const std::optional<ProviderKind> kind = ProviderKind::fromRaw(status.id);
    if (!kind)
        return;
    if (status.signIn)
        context.signIn(*kind);
    else
        context.status.openAgent(*kind);
}

void AgentsPage::showProviderSettings(const AgentsContext& context) {
    context.showSettings(SettingsPage::Accounts);
}

std::optional<QImage> AgentsPage::icon(const AgentsContext& context, const QString& id) {
    const std::optional<ProviderKind> kind = ProviderKind::fromRaw(id);
    if (!kind)
        return std::nullopt;
    return context.icons.image(*kind);
}

void AgentsPage::follow() {
    const NotchModel& notch = m_context.status;
    const bool empty = notch.providers().isEmpty();
    m_notice->setVisible(empty);
    m_list->setVisible(!empty);
    // The hidden list keeps its former rows; the next run with providers replaces them.
    if (empty)
        return;
    // Ordered before it is cut, so the primary provider is among the three rows of a smaller size
    // even if it comes fifth in the model.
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
    // Both children cover the whole page, as follow shows just one of them at a time.
    m_notice->setGeometry(rect());
    m_list->setGeometry(rect());
}

}  // namespace kelto
