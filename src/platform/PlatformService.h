#pragma once

#include <QObject>

namespace kelto {

// What every platform service has in common: it lives on the main thread,
// reports what happens as Qt signals, and says whether this session offers
// it at all. A service the session lacks stays in place and answers
// "unavailable" through its own calls; it announces when that changes (a
// sound server coming back, say).
class PlatformService : public QObject {
    Q_OBJECT

public:
    explicit PlatformService(QObject* parent = nullptr) : QObject(parent) {}

    // True unless the backend knows the session lacks what it needs.
    virtual bool isAvailable() const { return true; }

Q_SIGNALS:
    void availabilityChanged(bool available);
};

}  // namespace kelto
