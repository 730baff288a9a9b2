#pragma once

#include "model/usage/ProviderStatus.h"

#include "ui/kit/Spacing.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace kelto {

class AgentWindowChoice;
class Animator;
class Clock;
class NativeAgentRow;

// The agents page's rows in one or more columns, filled column by column
// from the top, each row showing the usage window chosen in `choice` (or all
// of them). A change of the choice redraws every row. The rows' hover plates
// reach into a margin of the list's own.
class AgentRowList : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kColumnSpacing = Spacing::page;
    static constexpr qreal kRowSpacing = Spacing::medium;

    using Open = std::function<void(const ProviderStatus& status)>;
    // A provider's icon by its id; none draws its monogram.
    using Icon = std::function<std::optional<QImage>(const QString& id)>;

    // `choice` must outlive the list.
    AgentRowList(Animator& animator, const Clock& clock, const AgentWindowChoice& choice, Open open, Icon icon,
                 QWidget* parent = nullptr);

    void setRows(const QList<ProviderStatus>& rows, int columns);

    const QList<ProviderStatus>& statuses() const { return m_statuses; }
    int columns() const { return m_columns; }
    // The row widgets, in list order.
    const QList<NativeAgentRow*>& rows() const { return m_rows; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void place();

    Animator& m_animator;
    const Clock& m_clock;
    const AgentWindowChoice& m_choice;
    Open m_open;
    Icon m_icon;
    QList<ProviderStatus> m_statuses;
    int m_columns = 1;
    QList<NativeAgentRow*> m_rows;
};

}  // namespace kelto
