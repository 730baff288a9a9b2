#pragma once

#include <QWidget>

namespace kelto {

class Note;

// A form row with a title and a smaller secondary line under it on the
// leading side and a control on the trailing side. The title and the line
// become the control's accessible name and description.
class LabelledRow : public QWidget {
    Q_OBJECT

public:
    // The row takes `control` as its child.
    LabelledRow(const QString& title, const QString& subLine, QWidget* control, QWidget* parent = nullptr);

    // A sub-line that follows what the row shows (a count, a choice).
    void setSubLine(const QString& subLine);
    QString subLine() const;

private:
    QWidget* m_control;
    Note* m_subLine;
};

}  // namespace kelto
