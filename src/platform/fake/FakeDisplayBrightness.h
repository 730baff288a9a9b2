#pragma once

#include "platform/DisplayBrightness.h"

#include <QList>

namespace kelto {

// A display level that the test sets. Reads are answered at once; writes
// wait until the test answers them, so a test sees how many were made.
class FakeDisplayBrightness : public DisplayBrightness {
    Q_OBJECT

public:
    struct Write {
        QString display;
        float level = 0;
        Written done;
    };

    void readBrightness(BrightnessScope scope, Read done) override;
    void writeBrightness(const QString& display, float level, Written done) override;

    void setReading(const std::optional<BrightnessReading>& reading) { m_reading = reading; }
    // Answers the oldest waiting write; a write that succeeds sets the level.
    void answerWrite(bool ok = true);
    qsizetype waitingWrites() const { return m_writes.size(); }
    const QList<float>& written() const { return m_written; }
    void reportChange();

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}

private:
    std::optional<BrightnessReading> m_reading;
    QList<Write> m_writes;
    QList<float> m_written;
};

}  // namespace kelto
