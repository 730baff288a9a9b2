#pragma once

#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchPresentation.h"
#include "model/panel/NotchTrigger.h"

#include <QObject>

#include <optional>

namespace kelto {

class Defaults;

// Where the notch sits, how it is presented, on which display (none:
// automatic) and the hover zone's fractions, as stored. Each set writes its
// key back, also when the value is unchanged, and announces the change. A
// value stored by other means (the settings window's bound controls, a
// reset, a script) is taken up and announced when it differs.
// Main thread only.
class NotchPlacementSettings : public QObject {
    Q_OBJECT

public:
    // Reads the stored values; `defaults` must outlive this.
    explicit NotchPlacementSettings(Defaults& defaults, QObject* parent = nullptr);

    NotchPlacement placement() const { return m_placement; }
    void setPlacement(NotchPlacement placement);
    NotchPresentation presentation() const { return m_presentation; }
    void setPresentation(NotchPresentation presentation);
    std::optional<quint32> screenId() const { return m_screenId; }
    void setScreenId(std::optional<quint32> id);
    double triggerSpan() const { return m_triggerSpan; }
    void setTriggerSpan(double span);
    double triggerDepth() const { return m_triggerDepth; }
    void setTriggerDepth(double depth);
    // The hover zone with both fractions clamped into 0.3 … 1.0.
    NotchTrigger trigger() const { return NotchTrigger::clamped(m_triggerSpan, m_triggerDepth); }

    // Puts every value back to its default, each set as above.
    void reset();

Q_SIGNALS:
    void placementChanged();
    void presentationChanged();
    void screenIdChanged();
    void triggerChanged();

private:
    void follow();

    Defaults& m_defaults;
    NotchPlacement m_placement;
    NotchPresentation m_presentation;
    std::optional<quint32> m_screenId;
    double m_triggerSpan;
    double m_triggerDepth;
};

}  // namespace kelto
