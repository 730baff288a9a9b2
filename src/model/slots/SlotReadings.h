#pragma once

#include "model/slots/MacReadings.h"
#include "model/slots/SunEvent.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

class AudioOutputs;
class CameraUse;
class CapsLock;
class Clock;
class Defaults;
class KeyboardLayout;
class MachineStats;
class WorkPool;

// Whether a camera and a microphone are in use, as the privacy place shows.
struct PrivacyState {
    bool camera = false;
    bool microphone = false;
    bool operator==(const PrivacyState&) const = default;
};

// What the side places' readings read, in one place: the network rate that
// all network places share, the reads the polled places repeat (disk,
// memory, volume, camera and microphone), the uptime, the keyboard's
// language and caps lock, the user's own text and the next sunrise or
// sunset. Reads of the machine run on `pool` or wait for their service;
// every answer comes on the main thread. Main thread only.
class SlotReadings : public QObject {
    Q_OBJECT

public:
    struct Services {
        const Clock& clock;
        WorkPool& pool;
        MachineStats& stats;
        AudioOutputs& audio;
        CameraUse& camera;
        KeyboardLayout& keyboard;
        CapsLock& capsLock;
        Defaults& defaults;
    };
    template <class T>
    using Deliver = std::function<void(std::optional<T>)>;
    // The forecast's sunrises and sunsets in ascending order of time.
    using SunEvents = std::function<QList<SunEvent>()>;

    // Every service must outlive the readings.
    explicit SlotReadings(const Services& services, QObject* parent = nullptr);
    ~SlotReadings() override;

    const Clock& clock() const { return m_services.clock; }

    // The bytes received per second, shared by all network places: the
    // last measurement while it is less than 0.5 s old, else the same while
    // a new one is taken (networkRateChanged() tells when it is in). None
    // after the first measurement or one whose counter went back.
    std::optional<double> networkRate();

    // Free bytes of the root file system; 0 when it cannot be read.
    void readDiskFree(Deliver<double> done);
    // Memory in use as a share of the machine's memory; 0 when unreadable.
    void readMemoryShare(Deliver<double> done);
    // The volume reading: -1 muted, else 0 to 1; 0 when it cannot be read.
    void readVolume(Deliver<double> done);
    void readPrivacy(Deliver<PrivacyState> done);

    // Seconds since the machine started, suspends included.
    double uptime() const;
    // Two upper-case letters, or an en dash.
    QString inputLanguage();

    // Caps lock is watched while anyone counts on it; a watch someone else
    // started is left running.
    void watchCapsLock();
    void unwatchCapsLock();
    bool capsLockOn() const;

    // The text under "widgetCustomText"; the localised "Text" when empty.
    QString customText() const;

    // Where sunrises and sunsets come from, and how to ask for a fresh
    // forecast; unset, there are none. Call sunEventsChanged() whenever the
    // source's list changed.
    void setSunSource(SunEvents events, std::function<void()> refreshIfNeeded);
    // The first sun event after the minute of `now`.
    std::optional<SunEvent> nextSunEvent(const QDateTime& now) const;
    void refreshSunIfNeeded();

Q_SIGNALS:
    void networkRateChanged();
    void capsLockChanged();
    void customTextChanged();
    void sunEventsChanged();

private:
    void measured(double uptime, const std::optional<quint64>& bytes);

    Services m_services;
    std::optional<MacReadings::ByteCount> m_lastBytes;
    std::optional<double> m_lastRate;
    double m_lastRateAt = 0;
    bool m_measuredOnce = false;
    bool m_measuring = false;
    int m_capsLockWatchers = 0;
    bool m_startedCapsLock = false;
    SunEvents m_sunEvents;
    std::function<void()> m_refreshSun;
};

}  // namespace kelto
