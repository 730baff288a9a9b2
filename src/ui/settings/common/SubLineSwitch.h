#pragma once

#include <QWidget>

class QCheckBox;

namespace kelto {

class Note;

// A switch whose label is a title with a smaller secondary line under it
// that says what the switch does. The sub-line is also the switch's
// accessible description. Disable the whole row, so the line greys with the
// title.
class SubLineSwitch : public QWidget {
    Q_OBJECT

public:
    SubLineSwitch(const QString& title, const QString& subLine, QWidget* parent = nullptr);

    QCheckBox* box() const { return m_box; }
    // Says something else under the title (and to a screen reader).
    void setSubLine(const QString& subLine);
    QString subLine() const;

private:
    QCheckBox* m_box;
    Note* m_subLine;
};

}  // namespace kelto
