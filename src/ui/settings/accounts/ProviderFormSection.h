#pragma once

#include <QFrame>

class QVBoxLayout;

namespace kelto {

// One section of the providers page: a header, its rows in a framed group
// with hairlines between them, and an optional footnote under the group.
class ProviderFormSection : public QWidget {
    Q_OBJECT

public:
    // No header when `header` is empty.
    explicit ProviderFormSection(const QString& header, QWidget* parent = nullptr);

    // Adds a row to the group, below a hairline when it is not the first.
    void addRow(QWidget* row);
    // The footnote under the group.
    void setFooter(const QString& text);

private:
    QFrame* m_group;
    QVBoxLayout* m_rows;
    QVBoxLayout* m_layout;
};

}  // namespace kelto
