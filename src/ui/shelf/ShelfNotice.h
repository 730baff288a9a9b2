#pragma once

#include <QString>
#include <QWidget>

namespace kelto {

// The shelf's short notice, a bubble of one or a few centred lines at the
// bottom of the empty shelf. It takes no pointer input.
class ShelfNotice : public QWidget {
    Q_OBJECT

public:
    explicit ShelfNotice(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // The bubble's height for the pane's `width`.
    qreal bubbleHeight(qreal width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

}  // namespace kelto
