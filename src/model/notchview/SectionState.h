#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace kelto {

// Which page the card is on. `current` is where the strip last came to rest
// or what was last selected; `shown` is the page nearest to the strip while
// it moves, so it changes during a drag before `current` does. `row` holds
// the page ids in strip order and announces nothing. Main thread only.
class SectionState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QString& current() const { return m_current; }
    void setCurrent(const QString& id) {
        if (id == m_current)
            return;
        m_current = id;
        Q_EMIT currentChanged(id);
    }

    const QString& shown() const { return m_shown; }
    void setShown(const QString& id) {
        if (id == m_shown)
            return;
        m_shown = id;
        Q_EMIT shownChanged(id);
    }

    QStringList row;

Q_SIGNALS:
    void currentChanged(const QString& id);
    void shownChanged(const QString& id);

private:
    QString m_current;
    QString m_shown;
};

}  // namespace kelto
