#pragma once

#include <QObject>

namespace kelto {

// The two facts about agent sessions the notch itself reacts to: how many
// are busy, and whether one has just finished. A property signals only when
// its value really changes, so watchers are not woken on every scan.
class SessionActivity : public QObject {
    Q_OBJECT

public:
    explicit SessionActivity(QObject* parent = nullptr) : QObject(parent) {}

    int working() const { return m_working; }
    bool finished() const { return m_finished; }

    void update(int working, bool finished);

Q_SIGNALS:
    void workingChanged(int working);
    void finishedChanged(bool finished);

private:
    int m_working = 0;
    bool m_finished = false;
};

}  // namespace kelto
