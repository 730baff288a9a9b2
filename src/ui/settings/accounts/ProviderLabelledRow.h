#pragma once

#include <QWidget>

class QHBoxLayout;

namespace kelto {

// A row that offers an action with its explanation: a title over a
// secondary line, and the controls on the trailing side.
class ProviderLabelledRow : public QWidget {
    Q_OBJECT

public:
    ProviderLabelledRow(const QString& title, const QString& line, QWidget* parent = nullptr);

    // Adds a control after the ones before it.
    void addControl(QWidget* control);

private:
    QHBoxLayout* m_controls;
};

}  // namespace kelto
