#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace kelto {

// A switch whose label is a title with a smaller secondary line under it
// that says what the switch does. The sub-line is also the switch's
// accessible description. Disable the whole row, so the line greys with the
// title.
class SubLineSwitch : public QWidget {
    Q_OBJECT

public:
    SubLineSwitch(const QString& title, const QString& subLine, QWidget* parent = nullptr);

    QCheckBox* box() const { return m_box; }

private:
    QCheckBox* m_box;
    QLabel* m_subLine;
};

}  // namespace kelto
