#pragma once

#include "model/batteries/CompanionBatteryReading.h"

#include <QList>
#include <QObject>

namespace kelto {

// Something that publishes battery readings of other devices: the companion
// bridge or the accessory monitor. The battery store follows both. Main
// thread.
class BatteryReadingSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QList<CompanionBatteryReading> readings() const = 0;

Q_SIGNALS:
    // Emitted on every publication, even of an unchanged list.
    void readingsChanged();
};

}  // namespace kelto
