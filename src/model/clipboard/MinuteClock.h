#pragma once

#include <QDateTime>
#include <QObject>

namespace kelto {

// The time from which the clipboard's cards, their age labels and the reader
// tell how old an entry is. The clipboard pane owns one and moves it on, at
// least every minute while it is shown; the others only read it.
class MinuteClock : public QObject {
    Q_OBJECT

public:
    explicit MinuteClock(const QDateTime& now, QObject* parent = nullptr) : QObject(parent), m_now(now) {}

    QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now) {
        m_now = now;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QDateTime m_now;
};

}  // namespace kelto
