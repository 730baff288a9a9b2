#pragma once

#include <QString>
#include <QWidget>

namespace kelto {

// A symbol in white on a black tile shaped like the camera notch (small
// upper corners, large lower ones), square at `size` points: the page
// symbols of the settings sidebar (20) and of a page's header (40). In a
// dark window a faint white hairline runs along its inner edge, so the
// black tile stands off the dark ground; in a light one there is none.
// Decoration only: screen readers pass over it.
class NotchTile : public QWidget {
    Q_OBJECT

public:
    NotchTile(const QString& symbol, qreal size, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    qreal m_size;
};

}  // namespace kelto
