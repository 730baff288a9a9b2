#pragma once

#include "model/pages/NotchSlot.h"

#include <QList>
#include <QWidget>

class QPushButton;

namespace kelto {

// The kinds that places filling themselves never show, one button each:
// struck through in red while barred. Shared by all places. Its value is
// the stored list: the raw names of the barred kinds, joined by commas.
class BlockedSlots : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString blocked READ blocked WRITE setBlocked NOTIFY blockedChanged USER true)

public:
    explicit BlockedSlots(QWidget* parent = nullptr);

    // The list with `slot` barred or let again. It keeps the kinds that can
    // be barred in their fixed order and drops every other name.
    static QString toggled(const QString& blocked, NotchSlot slot);

    QString blocked() const { return m_blocked; }
    void setBlocked(const QString& blocked);
    QPushButton* button(NotchSlot slot) const;

Q_SIGNALS:
    // The user barred a kind or let it again.
    void blockedChanged(const QString& blocked);

private:
    void showBlocked();

    QString m_blocked;
    QList<QPushButton*> m_buttons;
};

}  // namespace kelto
