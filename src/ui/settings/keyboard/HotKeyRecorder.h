#pragma once

#include "platform/GlobalHotKey.h"
#include "ui/settings/keyboard/KeyboardSettingsContext.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QToolButton;

namespace kelto {

class StatusLabel;

// Records the key combination that opens the card. A click starts
// recording: the program's own combination is let go meanwhile, so pressing
// it records it instead of opening the card, and every key typed goes to
// the recorder alone. A key with Ctrl, Alt or Super ends the recording;
// Escape cancels it; a key without one of them beeps. A new combination is
// kept only when the desktop lets the program have it: one that another
// program holds, or that cannot be had, is said so and the old one stays.
class HotKeyRecorder : public QWidget {
    Q_OBJECT

public:
    // Reads, sets and grabs the combination through `context`.
    explicit HotKeyRecorder(const KeyboardSettingsContext& context, QWidget* parent = nullptr);
    ~HotKeyRecorder() override;

    void begin();
    // Ends a recording without a new combination; the current one is
    // registered again.
    void stop();
    bool isRecording() const { return m_recording; }

    // What the desktop's answer means for the user; empty for success.
    static QString failureText(GlobalHotKey::Registration registration, const HotKeyCombo& combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void take(const HotKeyCombo& combo);
    void finish();
    void registerCurrent();
    void showCombo();
    std::optional<HotKeyCombo> current() const;

    KeyboardSettingsContext m_context;
    bool m_recording = false;
    QPushButton* m_record;
    QToolButton* m_clear;
    StatusLabel* m_failure;
};

}  // namespace kelto
