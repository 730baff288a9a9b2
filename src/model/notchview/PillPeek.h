#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

// The page whose tab-pill item is under the pointer, if any. The bubble
// beside the pill lists that page's widgets; with none hovered it falls back
// to the page shown. Main thread only.
class PillPeek : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<QString>& hovered() const { return m_hovered; }

    // The pointer entered (`hovering`) or left the item of page `id`. A leave
    // clears only the page it belongs to, so a late leave of one item never
    // clears the neighbour entered since.
    void hover(const QString& id, bool hovering);

Q_SIGNALS:
    void hoveredChanged();

private:
    void setHovered(std::optional<QString> id);

    std::optional<QString> m_hovered;
};

}  // namespace kelto
