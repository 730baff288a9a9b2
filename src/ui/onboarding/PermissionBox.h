#pragma once

#include <QFrame>

class QVBoxLayout;

namespace kelto {

// A framed box of one permission or topic: its title with a symbol in the
// headline font, then a column of content that fills the box's width.
class PermissionBox : public QFrame {
    Q_OBJECT

public:
    PermissionBox(const QString& title, const QString& symbol, QWidget* parent = nullptr, int spacing = 10);

    // Adds a row of content below the ones before.
    void add(QWidget* content);

private:
    QVBoxLayout* m_content;
};

}  // namespace kelto
