#pragma once

#include "model/panel/NotchMetrics.h"

#include <QObject>
#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class Clock;
class Defaults;
class FrameClock;
class HapticFeedback;
class PageMotion;
class ProcessActivities;

// The view state that the panel controller shares with every view inside the
// notch: whether the card is open and why, what the page strip shows, and the
// requests that move it. Setters notify only on change; setting `hovering` or
// `pinned` always re-checks the latency activity afterwards.
class NotchChrome : public QObject {
    Q_OBJECT

public:
    // A request to show another section: `Jump` to the page numbered from 1,
    // or `Step` by that many sections (negative goes back).
    struct SectionRequest {
        enum class Kind { Jump, Step };
        Kind kind = Kind::Jump;
        int value = 0;
        static SectionRequest jump(int page) { return {Kind::Jump, page}; }
        static SectionRequest step(int by) { return {Kind::Step, by}; }
        bool operator==(const SectionRequest&) const = default;
    };

    // A number-key request for the sessions list. Each request raises
    // `count`, so two equal requests in a row still change the value.
    struct WheelStep {
        int count = 0;
        int direction = 0;
        bool operator==(const WheelStep&) const = default;
    };

    NotchChrome(const NotchMetrics& metrics, Defaults& defaults, FrameClock& frames, Clock& clock,
                HapticFeedback& haptics, ProcessActivities& activities, QObject* parent = nullptr);
    ~NotchChrome() override;

    NotchMetrics metrics() const { return m_metrics; }
    void setMetrics(const NotchMetrics& metrics);

    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    bool dropping() const { return m_dropping; }
    void setDropping(bool dropping);
    int refusals() const { return m_refusals; }
    void addRefusal();
    bool fileDrag() const { return m_fileDrag; }
    void setFileDrag(bool fileDrag);
    bool typing() const { return m_typing; }
    void setTyping(bool typing);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    bool presenting() const { return m_presenting; }
    void setPresenting(bool presenting);
    bool pinned() const { return m_pinned; }
    void setPinned(bool pinned);
    bool instant() const { return m_instant; }
    void setInstant(bool instant);
    bool commandHeld() const { return m_commandHeld; }
    void setCommandHeld(bool held);
    WheelStep sessionKey() const { return m_sessionKey; }
    void requestSessionKey(int number);

    // Outline of the drawn notch or card in the panel's content (origin top
    // left, y down); none until the root view reports one.
    const std::optional<QPainterPath>& inputPath() const { return m_inputPath; }
    void setInputPath(const QPainterPath& path);

    // Not published: read when needed, set when the shown page changes.
    bool showingSessions = false;
    bool showingShelf = false;
    QString sectionName;

    // Called by the shelf while one of its items is dragged inside the card
    // (screen point, y up).
    std::function<void(QPointF)> shelfDragMoved = [](QPointF) {};
    // Gives the keyboard up; set by the panel.
    std::function<void()> releaseKeyboard;

    PageMotion& pages() const { return *m_pages; }

    // Holds a latency-critical activity while the card is hovering or pinned.
    void updateLatency();
    bool holdsLatencyActivity() const { return m_latencyActivity != 0; }

    void requestSection(const SectionRequest& request) { Q_EMIT sectionRequested(request); }

Q_SIGNALS:
    void metricsChanged();
    void hoveringChanged(bool hovering);
    void droppingChanged(bool dropping);
    void refusalsChanged(int refusals);
    void fileDragChanged(bool fileDrag);
    void typingChanged(bool typing);
    void editingChanged(bool editing);
    void presentingChanged(bool presenting);
    void pinnedChanged(bool pinned);
    void instantChanged(bool instant);
    void commandHeldChanged(bool held);
    void sessionKeyChanged(kelto::NotchChrome::WheelStep step);
    void inputPathChanged();
    void sectionRequested(kelto::NotchChrome::SectionRequest request);
    // Any of the five flags that hold the keyboard changed.
    void focusFlagsChanged();

private:
    void setFlag(bool& field, bool value, void (NotchChrome::*signal)(bool));

    NotchMetrics m_metrics;
    bool m_hovering = false;
    bool m_dropping = false;
    int m_refusals = 0;
    bool m_fileDrag = false;
    bool m_typing = false;
    bool m_editing = false;
    bool m_presenting = false;
    bool m_pinned = false;
    bool m_instant = false;
    bool m_commandHeld = false;
    WheelStep m_sessionKey;
    std::optional<QPainterPath> m_inputPath;
    ProcessActivities& m_activities;
    quint64 m_latencyActivity = 0;
    std::unique_ptr<PageMotion> m_pages;
};

}  // namespace kelto
