#pragma once

#include "model/batteries/BatteryDevice.h"

#include <QDateTime>
#include <QWidget>

class QPushButton;

namespace kelto {

// One battery in the settings' list: the device's symbol and name on the
// leading side; its level and, for a reading that arrived from elsewhere,
// how long ago it was observed on the trailing side. An accessory's row
// (its id starts with "ble-") has a button under it that forgets the
// accessory.
class BatteryDeviceRow : public QWidget {
    Q_OBJECT

public:
    BatteryDeviceRow(const BatteryDevice& device, const QDateTime& now, QWidget* parent = nullptr);

    // The accessory's own id, without the list's "ble-" prefix; empty for
    // any other device.
    static QString accessoryId(const QString& deviceId);

    // The button that forgets the accessory; none for any other device.
    QPushButton* removeButton() const { return m_remove; }

Q_SIGNALS:
    void removeAsked(const QString& accessoryId);

private:
    QWidget* makeLine(const BatteryDevice& device, const QDateTime& now);

    QPushButton* m_remove = nullptr;
};

}  // namespace kelto
