#pragma once

#include "model/panel/NotchSectionRequest.h"

#include <QObject>
#include <QString>

namespace kelto {

// The section the card shows, as the root view reports it: the shown page's
// id and whether it holds the sessions list or the shelf (which some keys act
// on); and the requests to show another section, which the root view
// performs. Setters notify only on change.
class NotchSectionState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The shown page's id; empty while there is no page.
    QString name() const { return m_name; }
    void setName(const QString& name);
    bool showingSessions() const { return m_showingSessions; }
    void setShowingSessions(bool showing);
    bool showingShelf() const { return m_showingShelf; }
    void setShowingShelf(bool showing);

    void request(const NotchSectionRequest& request) { Q_EMIT requested(request); }

Q_SIGNALS:
    void nameChanged(const QString& name);
    void showingSessionsChanged(bool showing);
    void showingShelfChanged(bool showing);
    void requested(kelto::NotchSectionRequest request);

private:
    QString m_name;
    bool m_showingSessions = false;
    bool m_showingShelf = false;
};

}  // namespace kelto
