#pragma once

#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/SlotArrangement.h"

#include <QHash>
#include <QList>

#include <optional>
#include <set>

namespace kelto {

class Defaults;

// Which reading each place beside the notch shows at a moment: the kind
// stored for it, or, for a place left to fill itself, an activity that is
// going on (the focus timer, working sessions, music playing, keeping
// awake), in that order of precedence. Two places that both fill themselves
// share the activities out, left first. Pure: built from the stored
// settings and the activities of the moment.
class SidePlaces {
public:
    struct Settings {
        QHash<NotchSlotPlace, NotchSlot> kinds;
        QHash<NotchSlotPlace, bool> automatic;
        bool largeLeft = false;
        bool largeRight = false;
        std::set<NotchSlot> blocked;

        // The six places' stored settings; a place with no readable kind
        // has its default kind.
        static Settings read(const Defaults& defaults);
    };

    // What is going on now.
    struct Activities {
        bool timerRunning = false;
        bool timerJustFinished = false;
        bool sessionsBusy = false;  // a session works or has just finished
        bool musicPlaying = false;
        bool keepingAwake = false;
    };

    // One side of the open card: its outer place and, when split, its
    // inner place beside it, each `placeWidth` wide.
    struct OpenSide {
        bool split = false;
        bool outerEmpty = false;
        bool innerEmpty = true;
        bool large = false;
        qreal room = 0;
        qreal placeWidth = 0;

        bool operator==(const OpenSide&) const = default;
    };

    SidePlaces(Settings settings, Activities activities) : m_settings(std::move(settings)), m_now(activities) {}

    // The activities going on, in precedence order, the barred left out.
    QList<NotchSlot> running() const;
    // The running focus timer is drawn as a thin bar under the closed band
    // instead of taking the one closed place that fills itself, when other
    // activities compete for that place.
    bool timerAsBar() const;
    // The kind a closed place (or, `open`, an outer open place) shows.
    NotchSlot shown(bool leading, bool open) const;
    // The kind an inner open place shows.
    NotchSlot shownInner(bool leading) const;
    // The layout of one open side beside a housing gap of `hole` points;
    // `editing` shows an empty inner place to fill.
    OpenSide openSide(bool leading, qreal hole, bool editing) const;

    // The widest a closed place may be beside a wing of `chin` points.
    static qreal closedWidth(qreal chin);
    // The widget a tap on a place showing `kind` goes to; none where the
    // tap opens an application instead.
    static std::optional<NotchWidget> widgetFor(NotchSlot kind);

private:
    NotchSlot kind(NotchSlotPlace place) const {
        return m_settings.kinds.value(place, SlotArrangement::defaultKind(place));
    }
    bool automatic(NotchSlotPlace place) const { return m_settings.automatic.value(place, false); }

    Settings m_settings;
    Activities m_now;
};

}  // namespace kelto
