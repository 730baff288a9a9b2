#pragma once

#include "model/pages/WidgetSize.h"
#include "model/providers/ProviderKind.h"
#include "model/usage/ProviderStatus.h"
#include "ui/widgets/agents/AgentsContext.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

namespace kelto {

class AgentRowList;
class EmptyNotice;

// The agents card: one row per provider card of the status object, the
// primary provider first; at the full page width all of them in one column
// below four and two from four on, at the other sizes the first three. A
// click opens the agent's desktop application, or starts its sign-in when
// it needs one. With no provider, a notice with a chip that opens the
// providers page of the settings.
class AgentsPage : public QWidget {
    Q_OBJECT

public:
    AgentsPage(WidgetSize size, const AgentsContext& context, QWidget* parent = nullptr);

    // The cards with the primary provider's first, each group in order.
    static QList<ProviderStatus> ordered(const QList<ProviderStatus>& providers, const ProviderKind& primary);
    // What a click on a provider does: sign in a provider that asks for it,
    // else open its desktop application; nothing for an unknown provider.
    static void open(const AgentsContext& context, const ProviderStatus& status);
    // Opens the settings at the providers page.
    static void showProviderSettings(const AgentsContext& context);
    // The provider's icon, when it is a known provider that has one.
    static std::optional<QImage> icon(const AgentsContext& context, const QString& id);

    AgentRowList* list() const { return m_list; }
    EmptyNotice* notice() const { return m_notice; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();

    const WidgetSize m_size;
    const AgentsContext m_context;
    AgentRowList* m_list = nullptr;
    EmptyNotice* m_notice = nullptr;
};

}  // namespace kelto
