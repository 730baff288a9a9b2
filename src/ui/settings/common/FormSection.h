#pragma once

#include <QWidget>

class QGroupBox;
class QLayout;

namespace kelto {

class Note;

// One section of a settings page: its rows in a box under an optional
// header, and an optional footnote under the box.
class FormSection : public QWidget {
    Q_OBJECT

public:
    // An empty `header` or `footer` leaves it out.
    explicit FormSection(const QString& header, const QString& footer = QString(), QWidget* parent = nullptr);

    // Where the rows go; a vertical list unless setRows() gave another.
    QLayout* rows() const;
    // Lays the rows out with `layout` instead (a form of labelled rows).
    void setRows(QLayout* layout);
    void addRow(QWidget* row);
    // The box the rows stand in.
    QWidget* box() const;
    // Changes the header or the footnote; an empty text hides it.
    void setHeader(const QString& header);
    void setFooter(const QString& footer);
    QString header() const;
    QString footer() const;

private:
    QGroupBox* m_box;
    Note* m_footer;
};

}  // namespace kelto
