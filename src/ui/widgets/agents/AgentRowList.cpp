/*
 * Keeps one row widget per provider status and arranges them in columns. setRows stores the
 * statuses first and then trims or adds widgets to the same count, so that refresh can read both
 * lists by one index; place then sets the geometry. A label change of the choice runs refresh
 * alone, and a resize runs place alone.
 */
#include "ui/widgets/agents/AgentRowList.h"

#include "model/notchview/AgentWindowChoice.h"
#include "model/usage/AgentAllowance.h"
#include "ui/widgets/agents/NativeAgentRow.h"
#include "ui/kit/RowPlate.h"

#include <algorithm>

namespace kelto {

AgentRowList::AgentRowList(Animator& animator, const Clock& clock, const AgentWindowChoice& choice, Open open,
                           Icon icon, QWidget* parent)
    : QWidget(parent),
      m_animator(animator),
      m_clock(clock),
      m_choice(choice),
      m_open(std::move(open)),
      m_icon(std::move(icon)) {
    connect(&choice, &AgentWindowChoice::labelChanged, this, &AgentRowList::refresh);
}

void AgentRowList::setRows(const QList<ProviderStatus>& rows, int columns) {
    m_statuses = rows;
    // At least one column, because place divides by this number.
    m_columns = std::max(columns, 1);
    while (m_rows.size() > rows.size())
        delete m_rows.takeLast();
    while (m_rows.size() < rows.size()) {
        auto* row = new NativeAgentRow(m_animator, m_clock, this);
        const qsizetype index = m_rows.size();
        // A row widget is reused for whichever status stands at its index, so the click looks the
        // status up when it happens instead of keeping the one from the row's creation.
        connect(row, &QAbstractButton::clicked, this, [this, index] {
            if (index < m_statuses.size() && m_open)
                m_open(m_statuses[index]);
        });
        // A child added to a parent that is already visible stays hidden until it is shown.
        row->show();
        m_rows << row;
    }
    refresh();
    place();
}

void AgentRowList::refresh() {
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        const ProviderStatus& status = m_statuses[index];
        m_rows[index]->setRow(status, AgentAllowance::windows(status, m_choice.label()),
                              m_icon ? m_icon(status.id) : std::nullopt);
    }
}

// Column i holds the rows from i × (rows per column) on, from the top.
void AgentRowList::place() {
    const QRectF area = RowPlate::contentWithin(rect());
    // Rounded up so that the earlier columns fill first: 5 rows in 2 columns give (5 + 1) / 2 = 3,
    // which puts rows 0 to 2 in the first column and rows 3 and 4 in the second.
    const qsizetype perColumn = (m_rows.size() + m_columns - 1) / m_columns;
    const qreal columnWidth = (area.width() - (m_columns - 1) * kColumnSpacing) / m_columns;
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        const qsizetype column = index / std::max<qsizetype>(perColumn, 1);
        const qsizetype place = index % std::max<qsizetype>(perColumn, 1);
        const QRectF frame(area.left() + column * (columnWidth + kColumnSpacing),
                           area.top() + place * (NativeAgentRow::kHeight + kRowSpacing), columnWidth,
                           NativeAgentRow::kHeight);
        m_rows[index]->setGeometry(frame.adjusted(-RowPlate::kReach, 0, RowPlate::kReach, 0).toAlignedRect());
    }
}

void AgentRowList::resizeEvent(QResizeEvent*) { place(); }

}  // namespace kelto
