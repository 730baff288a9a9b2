#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace kelto::test {

// A private D-Bus daemon for one test, with python3-dbusmock services on it.
// Services under test take a QDBusConnection; tests hand them `connection()`.
// The bus stands in for both the session and the system bus: while it lives,
// DBUS_SESSION_BUS_ADDRESS and DBUS_SYSTEM_BUS_ADDRESS point at it (for this
// process and every child started here), so libraries that read the
// environment use it too; the previous values come back on destruction.
// Nothing on it is activated from the system's service files.
// Every process started here is stopped (and reaped) on destruction, and dies
// with the test process if that is killed. Start-up waits at most ~10 s.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const;
    QString address() const;
    // A connection of this process to the private bus.
    QDBusConnection connection() const;

    // Starts `/usr/bin/python3 -m dbusmock --template <name>` on this bus
    // (system templates too) and waits until its bus name is owned.
    bool startTemplate(const QString& templateName, const QVariantMap& parameters = {});
    // Starts a generic dbusmock object; methods are added through its
    // org.freedesktop.DBus.Mock interface (see `addMethod`).
    bool startMock(const QString& busName, const QString& objectPath, const QString& interface);
    // Adds a method to a mock started with `startMock` (dbusmock AddMethod).
    bool addMethod(const QString& busName, const QString& objectPath, const QString& interface,
                   const QString& name, const QString& inSignature, const QString& outSignature,
                   const QString& pythonCode);
    // The calls a mock object recorded (dbusmock GetCalls), as "Method arg1 arg2…".
    QStringList calls(const QString& busName, const QString& objectPath);

    // Starts any program with this bus as its session bus; when `waitForName`
    // is given, waits until that name is owned. Returns null on failure. The
    // process belongs to the bus; its output is left in its pipes. Start
    // programs in the foreground: one that detaches into a session of its
    // own escapes the process-group stop.
    QProcess* startProcess(const QString& program, const QStringList& arguments,
                           const QString& waitForName = {});

    // Starts a secret service (gnome-keyring) with a fresh keyring in the
    // current home, created and unlocked with a throwaway password, and waits
    // until it answers. False when it could not be started.
    bool startSecretService();

    // Waits (running the event loop) until `name` is owned on this bus.
    bool waitForName(const QString& name, int timeoutMs = 10000) const;

    // Waits (running the event loop) until a ping to `name` has come back
    // through `connection()`. `name` answers in order, and the answers reach
    // their receivers here in order, so every answer it sent before has then
    // been handled: what it would have set off has happened.
    bool roundTrip(const QString& name, int timeoutMs = 10000) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace kelto::test
