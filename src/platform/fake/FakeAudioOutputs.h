#pragma once

#include "platform/AudioOutputs.h"

#include <QList>

namespace kelto {

// A default output that the test sets. Reads wait until the test answers
// them, so a test decides the order in which results come back; change
// reports go out when the test sends them.
class FakeAudioOutputs : public AudioOutputs {
    Q_OBJECT

public:
    void readDefaultOutput(Read done) override;
    // Level and recording reads are answered at once with what the test set.
    void readOutputLevel(LevelRead done) override { done(m_level); }
    void readRecording(RecordingRead done) override { done(m_recording); }
    void setLevel(const std::optional<AudioLevel>& level) { m_level = level; }
    const std::optional<AudioLevel>& level() const { return m_level; }

    // Writes wait for answerWrite(); a write that succeeds enters the level.
    void writeOutputLevel(const QString& device, std::optional<double> volume, std::optional<bool> muted,
                          Written done) override;
    void answerWrite(bool ok = true);
    qsizetype waitingWrites() const { return m_writes.size(); }
    qsizetype writesMade() const { return m_writesMade; }
    bool openSoundSettings() override {
        ++m_settingsOpened;
        return m_settingsOpen;
    }
    void setSoundSettingsOpen(bool open) { m_settingsOpen = open; }
    int settingsOpened() const { return m_settingsOpened; }
    void setRecording(bool recording) { m_recording = recording; }

    // What the waiting reads are answered with by answerReads().
    void setOutput(const std::optional<AudioOutput>& output) { m_output = output; }
    // Answers every waiting read with the current output, oldest first.
    void answerReads();
    // Answers the waiting read at `index` (0 is the oldest) with `output`.
    void answerRead(qsizetype index, const std::optional<AudioOutput>& output);
    qsizetype waitingReads() const { return m_waitingReads.size(); }

    // Reports a change while watched, as the sound server would.
    void reportChange();

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}

private:
    std::optional<AudioOutput> m_output;
    std::optional<AudioLevel> m_level;
    bool m_recording = false;
    QList<Read> m_waitingReads;
    struct Write {
        QString device;
        std::optional<double> volume;
        std::optional<bool> muted;
        Written done;
    };
    QList<Write> m_writes;
    qsizetype m_writesMade = 0;
    bool m_settingsOpen = true;
    int m_settingsOpened = 0;
};

}  // namespace kelto
