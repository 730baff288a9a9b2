/*
 * Reads and presses the elements of one application by blocking calls on the accessibility bus.
 * The public methods go through call(), which sends one request and turns an error into an empty
 * optional, so the callers need no error handling of their own. call() also notes owners that fell
 * silent in m_silentOwners; press() looks there to tell a missing answer from a refusal. Elements
 * are plain owner and path pairs, so one that has since vanished shows itself only as a failed
 * call.
 */
#include "platform/linux/LinuxAccessibleApplication.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace kelto {

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
const QString valueInterface = QStringLiteral("org.a11y.atspi.Value");
const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");
const QString elementPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The reference AT-SPI uses for "no element".
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");

// Names under which toolkits offer what a click does, in order of preference.
const QStringList pressActionNames{QStringLiteral("press"), QStringLiteral("click"), QStringLiteral("activate")};

// Errors after which the owner is not asked again: it did not answer in
// time, or it is no longer on the bus.
bool meansSilence(QDBusError::ErrorType type) {
    // Other errors, such as an unknown method or interface, come from an owner that is alive and
    // merely lacks what was asked for. They must not silence it, because its other elements can
    // still answer.
    switch (type) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
        return true;
    default:
        return false;
    }
}

// AT-SPI's object references, a(so).
QList<AccessibleElement> references(const QVariant& value) {
    QList<AccessibleElement> elements;
    // QtDBus has no built-in type for a(so) and hands it over as an unread QDBusArgument. A reply
    // of another shape gives an empty list.
    if (!value.canConvert<QDBusArgument>())
        return elements;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType)
        return elements;
    argument.beginArray();
    while (!argument.atEnd()) {
        QString owner;
        QDBusObjectPath path;
        // Each structure is read to its end before the reference is judged: the argument is a
        // cursor, and skipping a field would put the following reads out of step.
        argument.beginStructure();
        argument >> owner >> path;
        argument.endStructure();
        if (!owner.isEmpty() && !path.path().isEmpty() && path.path() != nullPath)
            elements.append({owner, path.path()});
    }
    argument.endArray();
    return elements;
}

// The names of an element's actions, a(sss) of name, description and key.
QStringList actionNames(const QVariant& value) {
    QStringList names;
    if (!value.canConvert<QDBusArgument>())
        return names;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType)
        return names;
    argument.beginArray();
    while (!argument.atEnd()) {
        QString name, description, keyBinding;
        argument.beginStructure();
        argument >> name >> description >> keyBinding;
        argument.endStructure();
        // Every name is kept, even an empty one, because its position in this list is the index
        // DoAction expects.
        names.append(name);
    }
    argument.endArray();
    return names;
}

}  // namespace

LinuxAccessibleApplication::LinuxAccessibleApplication(const QString& connectionName, AccessibleElement root,
                                                       int timeoutMs)
    : m_connectionName(connectionName),
      m_bus(connectionName),
      m_root(std::move(root)),
      m_timeoutMs(timeoutMs) {}

LinuxAccessibleApplication::~LinuxAccessibleApplication() {
    // The connection lives on while a QDBusConnection refers to it. The member therefore lets go
    // first, by taking an unconnected one, and removing the name then really closes it.
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_connectionName);
}

std::optional<QList<QVariant>> LinuxAccessibleApplication::call(const AccessibleElement& element,
                                                                const QString& interface, const QString& method,
                                                                const QList<QVariant>& arguments) {
    // Without this check a hung application would cost a full timeout for each of its elements.
    // With it, the first timeout is the last one for that owner for the lifetime of this object.
    if (m_silentOwners.contains(element.owner))
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(element.owner, element.path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, m_timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments();
    // The owner is remembered, not the element: silence on one path ends the requests to all paths
    // of that owner, while elements of another owner in the same tree are still asked.
    if (meansSilence(QDBusError(reply).type()))
        m_silentOwners.insert(element.owner);
    return std::nullopt;
}

std::optional<QString> LinuxAccessibleApplication::textProperty(const AccessibleElement& element,
                                                                const QString& interface, const QString& name) {
    const auto reply = call(element, elementPropertiesInterface, QStringLiteral("Get"), {interface, name});
    if (!reply || reply->isEmpty())
        return std::nullopt;
    const QVariant value = reply->constFirst().value<QDBusVariant>().variant();
    // A property that is not a string gives none, whereas an empty string is returned as such: "no
    // name given" and "could not be read" stay apart.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QStringList LinuxAccessibleApplication::interfaces(const AccessibleElement& element) {
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetInterfaces"));
    if (!reply || reply->isEmpty())
        return {};
    // An array of strings is a type QtDBus decodes by itself, so no QDBusArgument has to be walked
    // here.
    return reply->constFirst().toStringList();
}

// A text element's whole contents; else the wording of a value (a slider's
// or a progress bar's), where the toolkit gives one.
std::optional<QString> LinuxAccessibleApplication::valueText(const AccessibleElement& element) {
    const QStringList offered = interfaces(element);
    // The interfaces are asked for first, so that GetText goes only to elements offering it. If it
    // fails all the same, the element may still have a value, and the next check gets its turn.
    if (offered.contains(textInterface)) {
        // An end offset of -1 stands for the end of the text.
        const auto reply = call(element, textInterface, QStringLiteral("GetText"), {0, -1});
        if (reply && !reply->isEmpty() && reply->constFirst().typeId() == QMetaType::QString)
            return reply->constFirst().toString();
    }
    if (offered.contains(valueInterface))
        return textProperty(element, valueInterface, QStringLiteral("Text"));
    return std::nullopt;
}

std::optional<QString> LinuxAccessibleApplication::text(const AccessibleElement& element, Text kind) {
    switch (kind) {
    case Text::Title:
        return textProperty(element, accessibleInterface, QStringLiteral("Name"));
    case Text::Description:
        return textProperty(element, accessibleInterface, QStringLiteral("Description"));
    case Text::Value:
        return valueText(element);
    }
    return std::nullopt;
}

QList<AccessibleElement> LinuxAccessibleApplication::children(const AccessibleElement& element) {
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetChildren"));
    if (!reply || reply->isEmpty())
        return {};
    return references(reply->constFirst());
}

std::optional<int> LinuxAccessibleApplication::pressActionIndex(const AccessibleElement& element) {
    const auto reply = call(element, actionInterface, QStringLiteral("GetActions"));
    if (!reply || reply->isEmpty())
        return std::nullopt;
    const QStringList names = actionNames(reply->constFirst());
    // The order of preference is the outer loop, so it outweighs the element's own order. With the
    // actions "Activate" and "Click", "press" matches nothing and "click" then gives 1, although
    // "activate" would match at 0.
    for (const QString& wanted : pressActionNames) {
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return std::nullopt;
}

std::optional<AccessibleApplication::PressError> LinuxAccessibleApplication::press(const AccessibleElement& element) {
    const std::optional<int> index = pressActionIndex(element);
    // pressActionIndex gives none both for an element without a fitting action and for a failed
    // call; the set of silent owners tells the two apart. An error reply from a living owner
    // counts as having no press action.
    if (!index)
        return m_silentOwners.contains(element.owner) ? PressError::NoAnswer : PressError::NoPressAction;
    const auto reply = call(element, actionInterface, QStringLiteral("DoAction"), {*index});
    // The owner may also fall silent between the two calls, so the set is looked at again. In that
    // case it is unknown whether the press took effect.
    if (!reply)
        return m_silentOwners.contains(element.owner) ? PressError::NoAnswer : PressError::Refused;
    // DoAction reports success as a boolean, and a reply without a true one counts as refused. An
    // empty result from press() means success.
    if (reply->isEmpty() || reply->constFirst().typeId() != QMetaType::Bool || !reply->constFirst().toBool())
        return PressError::Refused;
    return std::nullopt;
}

}  // namespace kelto
