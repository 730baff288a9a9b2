#pragma once

#include "model/controls/StandLevels.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelto {

class AlertCenter;
class MediaKeyHUD;
class SyntheticInput;

// The developer check of the media-key level display: with levels held in
// memory in place of the machine's, it starts the display, presses volume
// up, brightness down and mute through the window system, and reports
// whether the display took and served each key while the machine's own
// levels stayed as they were. Main thread.
class MediaKeySelfTest : public QObject {
    Q_OBJECT

public:
    struct Wiring {
        MediaKeyHUD& hud;
        SyntheticInput& input;
        AlertCenter& alerts;
        // How long the presses are given to arrive.
        int settleMs = 1000;
    };

    explicit MediaKeySelfTest(Wiring wiring, QObject* parent = nullptr);
    ~MediaKeySelfTest() override;

    // Runs once; `done` gets the report, one line each, "PASS" or "FAIL"
    // last when the keys could be taken.
    void run(std::function<void(const QString& report)> done);

    // A level as the report writes it: the shortest text that reads back
    // as the same number, with a fraction ("0.5625", "-1.0").
    static QString number(float level);

private:
    struct Machine {
        std::optional<float> volume;
        bool muted = false;
        std::optional<float> brightness;

        bool operator==(const Machine&) const = default;
    };

    void readMachine(std::function<void(const Machine&)> then);
    void startDisplay();
    void pressKeys();
    void check();
    void compare(const Machine& after);
    void finish();

    Wiring m_wiring;
    LevelBackend& m_machine;
    StandLevels m_stand;
    Machine m_before;
    QStringList m_lines;
    std::function<void(const QString&)> m_done;
};

}  // namespace kelto
