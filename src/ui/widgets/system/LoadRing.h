#pragma once

#include "ui/widgets/system/SystemLoad.h"

#include <QWidget>

namespace kelto {

// One small ring of the system widget: the entry's share as an arc and as
// a whole percentage in the middle, coloured by the entry's load, `side`
// points across with a line of `line`. Its tooltip and what it says to
// accessibility give the label and the percentage.
class LoadRing : public QWidget {
    Q_OBJECT

public:
    LoadRing(qreal side, qreal line, QWidget* parent = nullptr);

    void setEntry(const SystemLoad::Entry& entry);
    const SystemLoad::Entry& entry() const { return m_entry; }
    qreal side() const { return m_side; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const qreal m_side;
    const qreal m_line;
    SystemLoad::Entry m_entry;
};

}  // namespace kelto
