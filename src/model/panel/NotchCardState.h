#pragma once

#include <QObject>

namespace kelto {

class ProcessActivities;

// Why the card is open, as the notch's views draw it: the pointer rests on
// it, it is pinned, one of its fields takes typing, one of its pages is
// edited or it presents something; and whether it opens and closes without
// animation. Setters notify only on change. While the card is hovering or
// pinned it holds a latency-critical activity, re-checked at every set of
// either flag.
class NotchCardState : public QObject {
    Q_OBJECT

public:
    explicit NotchCardState(ProcessActivities& activities, QObject* parent = nullptr);
    ~NotchCardState() override;

    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    bool pinned() const { return m_pinned; }
    void setPinned(bool pinned);
    bool typing() const { return m_typing; }
    void setTyping(bool typing);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    bool presenting() const { return m_presenting; }
    void setPresenting(bool presenting);
    bool instant() const { return m_instant; }
    void setInstant(bool instant);

    // Hovering, pinned, typing, editing or presenting: the card wants the
    // keyboard.
    bool holdsKeyboard() const { return m_hovering || m_pinned || m_typing || m_editing || m_presenting; }
    bool holdsLatencyActivity() const { return m_latencyActivity != 0; }

Q_SIGNALS:
    void hoveringChanged(bool hovering);
    void pinnedChanged(bool pinned);
    void typingChanged(bool typing);
    void editingChanged(bool editing);
    void presentingChanged(bool presenting);
    void instantChanged(bool instant);
    // One of the five flags behind holdsKeyboard() changed.
    void keyboardFlagsChanged();

private:
    bool setFlag(bool& field, bool value, void (NotchCardState::*signal)(bool));
    void updateLatency();

    ProcessActivities& m_activities;
    bool m_hovering = false;
    bool m_pinned = false;
    bool m_typing = false;
    bool m_editing = false;
    bool m_presenting = false;
    bool m_instant = false;
    quint64 m_latencyActivity = 0;
};

}  // namespace kelto
