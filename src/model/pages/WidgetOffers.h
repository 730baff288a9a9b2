#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

#include <QList>

#include <optional>

namespace kelto {

// The sizes each widget kind offers, which depend on one outside value: the
// number of agent providers shown. While it is exactly 1 the agents widget
// has room for one provider only: it offers icon, halfSmall and tallHalf and
// defaults to halfSmall. Made without a count, no provider is shown.
//
// The program keeps one instance up to date with the status model and hands
// it to the page store, the edit session and the views by reference.
class WidgetOffers {
public:
    WidgetOffers() = default;
    explicit WidgetOffers(int agentCount) : m_agentCount(agentCount) {}

    bool operator==(const WidgetOffers&) const = default;

    int agentCount() const { return m_agentCount; }
    void setAgentCount(int count) { m_agentCount = count; }

    // The sizes the kind offers, smallest first (in WidgetSize order).
    QList<WidgetSize> sizes(NotchWidget widget) const;
    bool includes(NotchWidget widget, WidgetSize size) const;
    // The size the kind takes when none is asked for; always one it offers.
    WidgetSize defaultSize(NotchWidget widget) const;
    // `size` when the kind offers it, otherwise the kind's default size.
    WidgetSize fitting(NotchWidget widget, std::optional<WidgetSize> size) const;

private:
    bool showsOneAgent() const { return m_agentCount == 1; }

    int m_agentCount = 0;
};

}  // namespace kelto
