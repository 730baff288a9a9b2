#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

namespace kelto {

// The shelf's view state that outlives a view: which items are selected and
// where a range selection starts. Main thread.
class ShelfState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QSet<QUuid>& selection() const { return m_selection; }
    // Publishes only a change.
    void setSelection(const QSet<QUuid>& selection);

    // Start of a range selection; not published.
    std::optional<QUuid> anchor() const { return m_anchor; }
    void setAnchor(std::optional<QUuid> anchor) { m_anchor = anchor; }

Q_SIGNALS:
    void selectionChanged();

private:
    QSet<QUuid> m_selection;
    std::optional<QUuid> m_anchor;
};

}  // namespace kelto
