/*
 * Builds the sub-states that the notch's views share and works out from them whether the card is
 * open. The measures and the outline are stored here and announced only when they differ from the
 * last ones.
 */
#include "model/panel/NotchChrome.h"

#include "model/panel/PageMotion.h"

namespace kelto {

namespace {
// One page of the card: the card is 600 pt wide with 40 pt of margin on
// each side.
constexpr qreal kPageWidth = 520;
}  // namespace

NotchChrome::NotchChrome(Defaults& defaults, FrameClock& frames, Clock& clock, HapticFeedback& haptics,
                         ProcessActivities& activities, QObject* parent)
    : QObject(parent), m_card(activities),
      m_pages(std::make_unique<PageMotion>(kPageWidth, defaults, frames, clock, haptics)) {}

// Defined here because PageMotion is only forward-declared in the header, and unique_ptr needs the
// complete type to delete it.
NotchChrome::~NotchChrome() = default;

bool NotchChrome::cardOpen() const {
    return m_card.hovering() || m_drag.dropping() || m_card.typing() || m_card.pinned() || m_card.editing() ||
           m_card.presenting();
}

void NotchChrome::setMetrics(const NotchMetrics& metrics) {
    if (metrics == m_metrics)
        return;
    m_metrics = metrics;
    Q_EMIT metricsChanged();
}

void NotchChrome::setInputPath(const QPainterPath& path) {
    if (m_inputPath && *m_inputPath == path)
        return;
    m_inputPath = path;
    Q_EMIT inputPathChanged();
}

}  // namespace kelto
