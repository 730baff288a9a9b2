#pragma once

#include <QObject>

namespace kelto {

// The open card's extra height over its base: the card is 520 × (extra + 148)
// points. Page following writes it, frame by frame while the strip moves;
// every frame that depends on the card's height reads it. Main thread only.
class CardHeight : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    qreal extra() const { return m_extra; }
    void setExtra(qreal extra) {
        if (extra == m_extra)
            return;
        m_extra = extra;
        Q_EMIT extraChanged(extra);
    }

Q_SIGNALS:
    void extraChanged(qreal extra);

private:
    qreal m_extra = 0;
};

}  // namespace kelto
