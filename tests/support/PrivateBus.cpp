/*
 * Runs a dbus-daemon in a temporary folder and starts helper processes and dbusmock services on
 * it. Construction writes the configuration, launches the daemon, reads the address it prints,
 * connects under a unique name and only then redirects the environment variables. Later operations
 * go through that connection; those that start a process check `isRunning`, launch it with
 * `startChild` and wait with `waitUntilOwned` or a poll until it is usable. Teardown stops the
 * children while the bus still runs, then drops the connection, stops the daemon and restores the
 * environment. The describe functions turn a mock's recorded calls into text.
 */
#include "support/PrivateBus.h"

#include "support/ChildProcesses.h"

#include <QAtomicInt>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <optional>

namespace kelto::test {

namespace {

// Limits each wait by itself, not a whole operation: `startTemplate` can wait this long for the
// name query, again for the process to start and again for its bus name.
constexpr int startTimeoutMs = 10000;
const QString python = QStringLiteral("/usr/bin/python3");

// No <servicedir>: nothing on this bus is ever activated from the system's
// service files; everything on it was started by the test.
QByteArray busConfiguration(const QString& socketPath) {
    // The policy lets every client claim every name, which the mocks need to take names such as
    // org.bluez.
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:path=" + socketPath.toUtf8() + "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

// The bus names the common templates claim; others are asked from dbusmock.
QString knownTemplateBusName(const QString& templateName) {
    static const QHash<QString, QString> names{
        {"upower", "org.freedesktop.UPower"},
        {"bluez5", "org.bluez"},
        {"networkmanager", "org.freedesktop.NetworkManager"},
        {"logind", "org.freedesktop.login1"},
        {"notification_daemon", "org.freedesktop.Notifications"},
    };
    // A name missing from the table gives an empty string, which `startTemplate` takes as the sign
    // to ask dbusmock.
    return names.value(templateName);
}

// Declared ahead because the two functions call each other: a variant may hold a container, and a
// container's elements may be variants.
QString describeArgument(const QDBusArgument& argument);

// Turns one D-Bus value into text. The D-Bus wrapper types are tested first because the plain
// toString() at the end has no text for them.
QString describeValue(const QVariant& value) {
    // Unwraps one level and starts again, so a variant inside a variant ends up as the innermost
    // value.
    if (value.canConvert<QDBusVariant>())
        return describeValue(value.value<QDBusVariant>().variant());
    // Containers that Qt has no ready type for, such as a{sv}, arrive still marshalled and have to
    // be read element by element.
    if (value.canConvert<QDBusArgument>())
        return describeArgument(value.value<QDBusArgument>());
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    if (value.canConvert<QDBusSignature>())
        return value.value<QDBusSignature>().signature();
    if (value.typeId() == QMetaType::QStringList)
        return "[" % value.toStringList().join(", ") % "]";
    // Bytes need not be valid text, so they are shown in hex: the two bytes 1 and 255 become
    // "01ff".
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(value.toByteArray().toHex());
    return value.toString();
}

// Reads one complete value and moves the argument's read position past it, even though the
// reference is const. The loops rely on that to reach atEnd(), and each begin call needs its
// matching end call before the next sibling can be read. An array of the structures (1, a) and (2,
// b) becomes "[(1, a), (2, b)]".
QString describeArgument(const QDBusArgument& argument) {
    QStringList parts;
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType:
        return describeValue(argument.asVariant());
    case QDBusArgument::ArrayType:
        argument.beginArray();
        while (!argument.atEnd())
            parts << describeArgument(argument);
        argument.endArray();
        return "[" % parts.join(", ") % "]";
    case QDBusArgument::StructureType:
        argument.beginStructure();
        while (!argument.atEnd())
            parts << describeArgument(argument);
        argument.endStructure();
        return "(" % parts.join(", ") % ")";
    case QDBusArgument::MapType:
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            // The key gets a statement of its own because it must be read before the value: within
            // a single expression the order of the two reads would not be fixed.
            const QString key = describeArgument(argument);
            parts << QString(key % ": " % describeArgument(argument));
            argument.endMapEntry();
        }
        argument.endMap();
        return "{" % parts.join(", ") % "}";
    // Map entries are opened by the map branch above, so they are not expected here; such a value
    // is described as an empty string.
    case QDBusArgument::MapEntryType:
    case QDBusArgument::UnknownType:
        break;
    }
    return {};
}

// One "Method arg1 arg2…" line per entry of dbusmock's a(tsav) call log.
QStringList describeCalls(const QDBusArgument& log) {
    QStringList calls;
    log.beginArray();
    while (!log.atEnd()) {
        // The timestamp comes first in the structure and must be read to reach the method name,
        // but it is left out of the line so that tests can compare the text. An entry with method
        // Notify and arguments "mail" and 5 becomes "Notify mail 5".
        qulonglong timestamp = 0;
        QString method;
        log.beginStructure();
        log >> timestamp >> method;
        QStringList line{method};
        log.beginArray();
        while (!log.atEnd()) {
            // The arguments are an array of variants, so each is taken out as a QDBusVariant and
            // its content described.
            QDBusVariant argument;
            log >> argument;
            line << describeValue(argument.variant());
        }
        log.endArray();
        log.endStructure();
        calls << line.join(' ');
    }
    log.endArray();
    return calls;
}

// Gives the end of a log for a failure message, or an empty string when the file cannot be opened.
// Of a 10000 byte file, the first 6000 bytes are skipped.
QString readTail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 tail = 4000;
    if (file.size() > tail)
        file.seek(file.size() - tail);
    return QString::fromUtf8(file.readAll());
}

// Waits until `name` has an owner and that owner answered one call; gives up
// early when `owner` (the process expected to claim it) has exited.
bool waitUntilOwned(const QDBusConnection& connection, const QString& name, int timeoutMs,
                    const QProcess* owner = nullptr) {
    // There is no bus interface when the connection is not connected, so no name could ever
    // appear.
    QDBusConnectionInterface* bus = connection.interface();
    if (!bus)
        return false;
    // One deadline covers both steps: if the name takes 7 s of a 10 s limit to appear, the ping
    // has about 3 s left.
    const QDeadlineTimer deadline(timeoutMs);
    // The watch is set up before the first look, so a claim in between is
    // still reported.
    QDBusServiceWatcher watcher(name, connection, QDBusServiceWatcher::WatchForRegistration);
    bool registered = bus->isServiceRegistered(name).value();
    if (!registered) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, [&] {
            registered = true;
            loop.quit();
        });
        // An owner that exits can no longer claim the name, so its end stops the loop without
        // waiting for the timer.
        if (owner)
            QObject::connect(owner, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(qMax<qint64>(1, deadline.remainingTime())), &loop, &QEventLoop::quit);
        // An owner already known to have ended will not emit finished() again; entering the loop
        // would then waste the whole timeout.
        if (!owner || owner->state() != QProcess::NotRunning)
            loop.exec();
        // The loop may have ended through the timer or the owner's exit, so one last look catches
        // a name claimed just then whose signal was not handled yet.
        registered = registered || bus->isServiceRegistered(name).value();
        if (!registered)
            return false;
    }
    // The owner claims its name before it sets up its objects, but answers
    // no call until it has: one round trip means it is ready.
    const QDBusMessage ping = QDBusMessage::createMethodCall(name, "/", "org.freedesktop.DBus.Peer", "Ping");
    // An error reply, which is also how a timeout is reported, counts as not ready. The 1 ms
    // minimum keeps the timeout positive when the deadline has just run out.
    const QDBusMessage reply = connection.call(ping, QDBus::Block, int(qMax<qint64>(1, deadline.remainingTime())));
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Whether the secret service's default collection exists and is unlocked:
// what stores and reads of secrets need.
bool defaultCollectionUnlocked(const QDBusConnection& connection) {
    // Takes two calls: the alias "default" is resolved to a collection's path, then that
    // collection's Locked property is read. Every failure on the way gives false, which the
    // polling in `startSecretService` treats as "not yet".
    const QString service = QStringLiteral("org.freedesktop.secrets");
    QDBusMessage readAlias = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                                            QStringLiteral("org.freedesktop.Secret.Service"),
                                                            QStringLiteral("ReadAlias"));
    readAlias << QStringLiteral("default");
    const QDBusMessage alias = connection.call(readAlias, QDBus::Block, startTimeoutMs);
    if (alias.type() != QDBusMessage::ReplyMessage || alias.arguments().isEmpty())
        return false;
    const QString collection = alias.arguments().constFirst().value<QDBusObjectPath>().path();
    // The Secret Service API answers "/" when no collection has the alias.
    if (collection.isEmpty() || collection == QLatin1String("/"))
        return false;
    QDBusMessage getLocked = QDBusMessage::createMethodCall(service, collection,
                                                            QStringLiteral("org.freedesktop.DBus.Properties"),
                                                            QStringLiteral("Get"));
    getLocked << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage locked = connection.call(getLocked, QDBus::Block, startTimeoutMs);
    // Properties.Get wraps its result in a variant, so the boolean has to be unwrapped before it
    // is read.
    return locked.type() == QDBusMessage::ReplyMessage && !locked.arguments().isEmpty() &&
           !locked.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

}  // namespace

struct PrivateBus::Impl {
    // Declared first and so destroyed last: the configuration, socket and logs are removed only
    // after the QProcess members are gone.
    QTemporaryDir folder{QDir::tempPath() + "/kelto-bus-XXXXXX"};
    std::unique_ptr<QProcess> daemon;
    std::vector<std::unique_ptr<QProcess>> children;
    QString address;
    QString connectionName;
    // nullopt records that a variable was not set at all, which differs from one set to an empty
    // value.
    QHash<QByteArray, std::optional<QByteArray>> savedEnvironment;
    // Number of the latest child that logs to files. `logPath` builds on it, so it names the files
    // of that child only.
    int logCounter = 0;

    bool startDaemon();
    void pointEnvironmentAtBus();
    void restoreEnvironment();
    // The returned pointer is owned by `children` and stays valid until `stopAll`; callers must
    // not delete it.
    QProcess* startChild(const QString& program, const QStringList& arguments, bool outputToFiles);
    void stopAll();
    QString logPath(const QString& suffix) const { return folder.filePath(QString::number(logCounter) + suffix); }
    void reportFailure(const QString& what, const QProcess* process) const;
};

// False leaves the object usable but not running: the constructor then leaves the environment
// alone, and `isRunning` stays false.
bool PrivateBus::Impl::startDaemon() {
    const QString program = QStandardPaths::findExecutable("dbus-daemon");
    if (!folder.isValid() || program.isEmpty()) {
        qWarning("PrivateBus: no temporary folder or no dbus-daemon");
        return false;
    }
    const QString configPath = folder.filePath("bus.conf");
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) || config.write(busConfiguration(folder.filePath("bus"))) < 0)
        return false;
    // Closing flushes the buffered text, so the daemon finds the complete configuration when it
    // starts.
    config.close();

    daemon = std::make_unique<QProcess>();
    bindToTestProcess(*daemon);
    daemon->setStandardErrorFile(folder.filePath("dbus-daemon.err"));
    daemon->start(program, {"--nofork", "--print-address", "--config-file=" + configPath});
    const QDeadlineTimer deadline(startTimeoutMs);
    // One waitForReadyRead() may bring only part of the line, so the loop goes on until a whole
    // line is there, the daemon has exited or the deadline has passed.
    while (!daemon->canReadLine() && daemon->state() != QProcess::NotRunning && !deadline.hasExpired())
        daemon->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    address = QString::fromUtf8(daemon->readLine()).trimmed();
    // Nothing printed means that the daemon exited or stayed silent; its error file tells why.
    if (address.isEmpty()) {
        qWarning("PrivateBus: dbus-daemon did not start: %s",
                 qPrintable(readTail(folder.filePath("dbus-daemon.err"))));
        return false;
    }
    // Qt keeps connections by name for the whole process, so each bus needs a name of its own:
    // kelto-test-bus-0, then kelto-test-bus-1. Only uniqueness matters, hence the relaxed
    // increment.
    static QAtomicInt counter;
    connectionName = "kelto-test-bus-" + QString::number(counter.fetchAndAddRelaxed(1));
    return QDBusConnection::connectToBus(address, connectionName).isConnected();
}

void PrivateBus::Impl::pointEnvironmentAtBus() {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"}) {
        // The old value is saved before it is overwritten. A second call without a restore in
        // between would save this bus's address as the old value.
        savedEnvironment.insert(name, qEnvironmentVariableIsSet(name)
                                          ? std::optional<QByteArray>(qgetenv(name))
                                          : std::nullopt);
        qputenv(name, address.toUtf8());
    }
}

void PrivateBus::Impl::restoreEnvironment() {
    for (auto it = savedEnvironment.cbegin(); it != savedEnvironment.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
    // Emptied so that a second restore changes nothing; after a failed start it was empty from the
    // beginning.
    savedEnvironment.clear();
}

QProcess* PrivateBus::Impl::startChild(const QString& program, const QStringList& arguments,
                                       bool outputToFiles) {
    auto process = std::make_unique<QProcess>();
    bindToTestProcess(*process);
    // The child gets this process's environment with both addresses set explicitly, so it finds
    // this bus whatever the variables hold at that moment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    environment.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
    process->setProcessEnvironment(environment);
    if (outputToFiles) {
        // Into files, not pipes: a chatty mock must never block on a full
        // pipe while the test waits in a blocking D-Bus call.
        ++logCounter;
        process->setStandardOutputFile(logPath(".out"));
        process->setStandardErrorFile(logPath(".err"));
    }
    process->start(program, arguments);
    // A process that does not start is never added to `children`; the unique_ptr deletes it on
    // return.
    if (!process->waitForStarted(startTimeoutMs)) {
        qWarning("PrivateBus: cannot start %s: %s", qPrintable(program),
                 qPrintable(process->errorString()));
        return nullptr;
    }
    // The vector holds pointers, so the QProcess itself does not move when the vector grows and
    // pointers handed out earlier stay valid.
    children.push_back(std::move(process));
    return children.back().get();
}

// Reads the error file of the latest logging child, so it has to be called before another one is
// started. A null process, one that never started, is reported as exited.
void PrivateBus::Impl::reportFailure(const QString& what, const QProcess* process) const {
    const QString err = logPath(".err");
    qWarning("PrivateBus: %s (process %s): %s", qPrintable(what),
             process && process->state() == QProcess::Running ? "running" : "exited",
             qPrintable(readTail(err)));
}

// The order matters: children go first, while their bus still answers, then this process's
// connection, and the daemon last. Groups are stopped before `children` is cleared because
// clearing destroys the QProcess objects the raw pointers refer to.
void PrivateBus::Impl::stopAll() {
    std::vector<QProcess*> running;
    for (const auto& child : children)
        running.push_back(child.get());
    stopProcessGroups(running);
    children.clear();
    if (!connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName);
    // There is no daemon object when `startDaemon` gave up before creating one.
    if (daemon)
        stopProcessGroups({daemon.get()});
    daemon.reset();
}

PrivateBus::PrivateBus() : d(std::make_unique<Impl>()) {
    if (d->startDaemon())
        d->pointEnvironmentAtBus();
}

// The variables are restored last, so no child outlives the address it was given.
PrivateBus::~PrivateBus() {
    d->stopAll();
    d->restoreEnvironment();
}

// The daemon is tested first, since without it no connection was made under the stored name.
bool PrivateBus::isRunning() const {
    return d->daemon && d->daemon->state() == QProcess::Running && connection().isConnected();
}

QString PrivateBus::address() const { return d->address; }

// Looks up the connection that `startDaemon` opened under this name; it opens none itself. If
// there is none, the result is a disconnected handle.
QDBusConnection PrivateBus::connection() const {
    return QDBusConnection(d->connectionName);
}

bool PrivateBus::startTemplate(const QString& templateName, const QVariantMap& parameters) {
    if (!isRunning())
        return false;
    QString busName = knownTemplateBusName(templateName);
    if (busName.isEmpty()) {
        QProcess query;
        // The template name is passed as an argument and not pasted into the Python code, so it
        // needs no quoting; after -c it is sys.argv[1].
        query.start(python, {"-c",
                             "import sys, dbusmock.mockobject as m; "
                             "print(m.load_module(sys.argv[1]).BUS_NAME)",
                             templateName});
        query.waitForFinished(startTimeoutMs);
        busName = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
        // A timeout, a missing module and a Python error all show up as empty output, so this one
        // check covers them.
        if (busName.isEmpty()) {
            qWarning("PrivateBus: unknown template %s: %s", qPrintable(templateName),
                     qPrintable(QString::fromUtf8(query.readAllStandardError())));
            return false;
        }
    }
    // --session: system templates too serve on this bus, which stands in
    // for both buses (DBUS_SYSTEM_BUS_ADDRESS points here as well).
    QStringList arguments{"-m", "dbusmock", "--session", "--template", templateName};
    // dbusmock takes template parameters as one JSON object: a map with OnBattery set to true
    // becomes {"OnBattery":true}.
    if (!parameters.isEmpty()) {
        arguments << "--parameters"
                  << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(parameters))
                                           .toJson(QJsonDocument::Compact));
    }
    QProcess* process = d->startChild(python, arguments, true);
    // Passing the process lets the wait end as soon as the mock exits, for example on a Python
    // error, instead of after the full timeout.
    if (!process || !waitUntilOwned(connection(), busName, startTimeoutMs, process)) {
        d->reportFailure("template " + templateName + " did not come up", process);
        return false;
    }
    return true;
}

bool PrivateBus::startMock(const QString& busName, const QString& objectPath, const QString& interface) {
    if (!isRunning())
        return false;
    QProcess* process =
        d->startChild(python, {"-m", "dbusmock", "--session", busName, objectPath, interface}, true);
    // As with templates, success means that the name is owned and a ping was answered, so
    // `addMethod` can be called right away.
    if (!process || !waitUntilOwned(connection(), busName, startTimeoutMs, process)) {
        d->reportFailure("mock " + busName + " did not come up", process);
        return false;
    }
    return true;
}

bool PrivateBus::addMethod(const QString& busName, const QString& objectPath, const QString& interface,
                           const QString& name, const QString& inSignature, const QString& outSignature,
                           const QString& pythonCode) {
    QDBusMessage call = QDBusMessage::createMethodCall(busName, objectPath,
                                                      "org.freedesktop.DBus.Mock", "AddMethod");
    // The order is that of dbusmock's AddMethod parameters. The Python code runs at each call of
    // the method and replies with what it assigns to `ret`.
    call << interface << name << inSignature << outSignature << pythonCode;
    const QDBusMessage reply = connection().call(call, QDBus::Block, startTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qWarning("PrivateBus: AddMethod %s failed: %s", qPrintable(name), qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

QStringList PrivateBus::calls(const QString& busName, const QString& objectPath) {
    const QDBusMessage call = QDBusMessage::createMethodCall(busName, objectPath,
                                                            "org.freedesktop.DBus.Mock", "GetCalls");
    const QDBusMessage reply = connection().call(call, QDBus::Block, startTimeoutMs);
    // An empty list can also mean that no calls were recorded; only the warning tells a failure
    // apart.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning("PrivateBus: GetCalls failed: %s", qPrintable(reply.errorMessage()));
        return {};
    }
    return describeCalls(reply.arguments().constFirst().value<QDBusArgument>());
}

bool PrivateBus::startSecretService() {
    // No name to wait for is given here, because the password has to be written before there is
    // any point in waiting.
    QProcess* keyring = startProcess(QStringLiteral("gnome-keyring-daemon"),
                                     {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                                      QStringLiteral("--unlock")});
    if (!keyring)
        return false;
    // The new keyring's password, read from standard input.
    keyring->write("kelto-test-keyring");
    // The daemon reads the password up to the end of its input, so the channel must be closed for
    // it to go on.
    keyring->closeWriteChannel();
    if (!waitForName(QStringLiteral("org.freedesktop.secrets")))
        return false;
    // The name may come before the keyring is made and unlocked.
    return QTest::qWaitFor([this] { return defaultCollectionUnlocked(connection()); }, startTimeoutMs);
}

QProcess* PrivateBus::startProcess(const QString& program, const QStringList& arguments,
                                   const QString& waitForName) {
    if (!isRunning())
        return nullptr;
    // Output stays in pipes, unlike that of the mocks, so the caller can read it and write to the
    // process.
    QProcess* process = d->startChild(program, arguments, false);
    // The parameter hides the method of the same name, hence the direct call. After a failed wait
    // the process still belongs to `children` and runs until the bus is destroyed.
    if (process && !waitForName.isEmpty() && !waitUntilOwned(connection(), waitForName, startTimeoutMs, process))
        return nullptr;
    return process;
}

bool PrivateBus::waitForName(const QString& name, int timeoutMs) const {
    // No owner is passed, so if the expected process dies the wait lasts for the full timeout.
    return waitUntilOwned(connection(), name, timeoutMs);
}

bool PrivateBus::roundTrip(const QString& name, int timeoutMs) const {
    const QDBusMessage ping = QDBusMessage::createMethodCall(name, QStringLiteral("/"),
                                                             QStringLiteral("org.freedesktop.DBus.Peer"),
                                                             QStringLiteral("Ping"));
    // The call is asynchronous because a blocking one would not run the event loop, and the
    // earlier answers would stay undelivered.
    QDBusPendingCallWatcher watcher(connection().asyncCall(ping, timeoutMs));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &watcher, [&answered] { answered = true; });
    // The extra second lets the call's own timeout come first: with 10000 ms the error arrives at
    // about 10 s, while the wait lasts up to 11 s. An error ends the wait too, so isError()
    // decides the result.
    return QTest::qWaitFor([&answered] { return answered; }, timeoutMs + 1000) && !watcher.isError();
}

}  // namespace kelto::test
