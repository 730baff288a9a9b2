#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace kelto {

// The dashed drop area of the shelf: a tray symbol, a title and an optional
// second line, lit while a drop would land here, with a red badge counting
// the dragged files. It only draws; it takes no pointer input.
class DropZone : public QWidget {
    Q_OBJECT

public:
    DropZone(QString title, std::optional<QString> detail, QWidget* parent = nullptr);

    void setLit(bool lit);
    void setCount(int count);
    // How much of the zone shows (0 to 1), for fading it with its pane.
    void setShowing(qreal showing);

    bool lit() const { return m_lit; }
    int count() const { return m_count; }

    // The badge's text: the count, at least 1.
    static QString badgeText(int count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    const QString m_title;
    const std::optional<QString> m_detail;
    bool m_lit = false;
    int m_count = 0;
    qreal m_showing = 1;
};

}  // namespace kelto
