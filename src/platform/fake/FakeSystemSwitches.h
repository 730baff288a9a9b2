#pragma once

#include "platform/SystemSwitches.h"

#include <QList>

namespace kelto {

// Switches that the test sets. Reads and writes wait until the test answers
// them, so a test decides the order in which results come back.
class FakeSystemSwitches : public SystemSwitches {
    Q_OBJECT

public:
    void readSwitches(Read done) override { m_reads.append(std::move(done)); }
    void writeWifi(bool on, Written done) override;
    void writeBluetooth(bool on, Written done) override;
    void writeDark(bool dark, Written done) override;

    void setReading(const SwitchesReading& reading) { m_reading = reading; }
    const SwitchesReading& reading() const { return m_reading; }
    // Answers every waiting read with the current reading.
    void answerReads();
    // Answers every waiting write; written values enter the reading.
    void answerWrites();
    qsizetype waitingReads() const { return m_reads.size(); }
    qsizetype waitingWrites() const { return m_writes.size(); }
    void reportChange();

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}

private:
    void queueWrite(std::function<void()> apply, Written done);

    SwitchesReading m_reading;
    QList<Read> m_reads;
    QList<std::pair<std::function<void()>, Written>> m_writes;
};

}  // namespace kelto
