#pragma once

#include "model/panel/NotchCardState.h"
#include "model/panel/NotchDragState.h"
#include "model/panel/NotchKeyboardState.h"
#include "model/panel/NotchMetrics.h"
#include "model/panel/NotchSectionState.h"

#include <QObject>
#include <QPainterPath>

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
// notch, in typed sub-states that each announce their own changes: why the card is
// open (card()), the files dragged towards it (drag()), what the keyboard
// asks of it (keyboard()), the section it shows (section()); besides them the
// notch's measures, the outline the root view draws and the page strip's
// motion.
class NotchChrome : public QObject {
    Q_OBJECT

public:
    NotchChrome(Defaults& defaults, FrameClock& frames, Clock& clock, HapticFeedback& haptics,
                ProcessActivities& activities, QObject* parent = nullptr);
    ~NotchChrome() override;

    NotchCardState& card() { return m_card; }
    const NotchCardState& card() const { return m_card; }
    NotchDragState& drag() { return m_drag; }
    const NotchDragState& drag() const { return m_drag; }
    NotchKeyboardState& keyboard() { return m_keyboard; }
    const NotchKeyboardState& keyboard() const { return m_keyboard; }
    NotchSectionState& section() { return m_section; }
    const NotchSectionState& section() const { return m_section; }
    PageMotion& pages() const { return *m_pages; }

    // The card counts as open: for any reason of card(), or for files held
    // over it.
    bool cardOpen() const;

    // Measures until the panel's placement reports its own; zero before.
    NotchMetrics metrics() const { return m_metrics; }
    void setMetrics(const NotchMetrics& metrics);

    // Outline of the drawn notch or card in the panel's content (origin top
    // left, y down); none until the root view reports one.
    const std::optional<QPainterPath>& inputPath() const { return m_inputPath; }
    void setInputPath(const QPainterPath& path);

Q_SIGNALS:
    void metricsChanged();
    void inputPathChanged();

private:
    NotchCardState m_card;
    NotchDragState m_drag;
    NotchKeyboardState m_keyboard;
    NotchSectionState m_section;
    NotchMetrics m_metrics;
    std::optional<QPainterPath> m_inputPath;
    std::unique_ptr<PageMotion> m_pages;
};

}  // namespace kelto
