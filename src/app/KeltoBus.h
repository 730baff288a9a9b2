#pragma once

#include "app/KeltoActions.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace kelto {

// The program's presence on the session bus. The running program owns the
// name "app.kelto.mac" and serves the object /app/kelto/mac with two
// interfaces: "app.kelto.mac.Intents" for the desktop's actions and
// "app.kelto.mac.Application" for URLs and reopening, which a second start
// of the program forwards here before it exits. Only callers of the same
// user are served.
class KeltoBus : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    static constexpr QLatin1StringView serviceName{"app.kelto.mac"};
    static constexpr QLatin1StringView objectPath{"/app/kelto/mac"};

    enum class Claim {
        Primary,    // this process owns the name and serves the object
        Secondary,  // another process owns it: forward to it
        NoBus,      // no session bus: run on alone
    };

    KeltoBus(QDBusConnection connection, KeltoActions& actions, QObject* parent = nullptr);
    // The program's actions are set once they exist, before the event loop
    // delivers the first call.
    explicit KeltoBus(QDBusConnection connection, QObject* parent = nullptr);
    ~KeltoBus() override;

    void setActions(KeltoActions& actions) { m_actions = &actions; }

    // Tries to own the name and, on success, serves the object.
    Claim claim();
    // The same for the successor of a relaunch: while the program it
    // replaces still owns the name, waits up to `timeoutMs` for it to let go
    // before trying again.
    Claim claimOnceFree(int timeoutMs);

    // From a second start: hands URLs (or, without any, a reopen) to the
    // running program. False when it could not be reached.
    static bool forward(QDBusConnection connection, const QStringList& urls);

    KeltoActions& actions() const { return *m_actions; }
    // For the interfaces, while they handle a call: whether its caller runs
    // as this user (otherwise the call is refused), and whether an argument
    // lies in its range (otherwise the call is refused as invalid).
    bool admitCaller();
    bool checkRange(const char* name, int value, int low, int high);
    // Answers the call with an error: what it asks for cannot be done now.
    void refuseUnavailable(const QString& why);

private:
    QDBusConnection m_connection;
    KeltoActions* m_actions = nullptr;
    bool m_serving = false;
};

}  // namespace kelto
