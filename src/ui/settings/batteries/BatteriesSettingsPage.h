#pragma once

#include "ui/settings/batteries/BatteriesSettingsContext.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace kelto {

class AccessoryBatteryMonitor;
class BatteryStore;
class Clock;
class DeviceBatteryBridge;
class FormSection;

// The settings page of the batteries of other devices: the link to the
// phone (paired in the desktop's phone-link service, which asks on both
// devices), the Bluetooth accessories with a public battery service, and
// every battery the program knows (or why none is listed). The page keeps
// no state of its own: it shows what the link, the accessory monitor and
// the battery store hold and calls their operations. Showing the page reads
// the computer's own batteries; leaving it ends an accessory search.
class BatteriesSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit BatteriesSettingsPage(const BatteriesSettingsContext& context, QWidget* parent = nullptr);
    ~BatteriesSettingsPage() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makePhoneSection();
    QWidget* makeAccessorySection();
    QWidget* makeBatterySection();
    QWidget* makeCandidateRow(const QString& address, const QString& name);
    void showLink();
    void showAccessories();
    void showDevices();
    void pairOrStop();
    void endSearch();

    QPointer<DeviceBatteryBridge> m_bridge;
    QPointer<AccessoryBatteryMonitor> m_accessories;
    BatteryStore& m_store;
    const Clock& m_clock;
    QLabel* m_linkStatus = nullptr;
    QPushButton* m_pair = nullptr;
    QPushButton* m_disconnect = nullptr;
    QLabel* m_accessoryStatus = nullptr;
    QPushButton* m_search = nullptr;
    QWidget* m_candidates = nullptr;
    QWidget* m_devices = nullptr;
};

}  // namespace kelto
