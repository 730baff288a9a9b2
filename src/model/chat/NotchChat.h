#pragma once

#include "model/chat/NotchChatProvider.h"

#include <QObject>
#include <QPointer>

namespace kelto {

class Defaults;

// The notch chat's conversation store: whom the chat talks to and whether a
// turn is under way. Its provider follows "notchChatProvider". Main thread
// only.
class NotchChat : public QObject {
    Q_OBJECT

public:
    explicit NotchChat(Defaults& defaults, QObject* parent = nullptr);

    const NotchChatProvider& provider() const { return m_provider; }
    // A send is being checked or the visible conversation has a turn in
    // flight. No turn runs before one is sent.
    bool busy() const { return m_busy; }

    // The application, held weakly.
    void setApp(QObject* app) { m_app = app; }
    QObject* app() const { return m_app; }

Q_SIGNALS:
    void providerChanged();
    void busyChanged();

private:
    void readProvider();

    Defaults& m_defaults;
    NotchChatProvider m_provider{QStringLiteral("claude")};
    bool m_busy = false;
    QPointer<QObject> m_app;
};

}  // namespace kelto
