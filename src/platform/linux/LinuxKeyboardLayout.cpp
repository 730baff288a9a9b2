/*
 * Finds the active keyboard layout and its language on X11. The server gives the number of the
 * active group and the root window's property gives the configured layouts; KeyboardRules combines
 * the two. A rules file then maps the layout to a language, and a failure on the way gives no
 * value.
 */
#include "platform/linux/LinuxKeyboardLayout.h"

#include "platform/KeyboardRules.h"
#include "platform/linux/XkbKeyboard.h"

#include <QFile>

namespace kelto {

namespace {

QByteArray rulesNames(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t atom = internAtom(connection, "_XKB_RULES_NAMES");
    if (atom == XCB_ATOM_NONE)
        return {};
    // The length is counted in units of 4 bytes, so up to 4096 bytes are read.
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, atom, XCB_ATOM_STRING, 0, 1024), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Group 0 is the first layout, so failure has to be an empty optional and not 0.
std::optional<int> currentGroup(xcb_connection_t* connection) {
    if (!XkbKeyboard::useExtension(connection))
        return std::nullopt;
    const XcbReply<xcb_xkb_get_state_reply_t> state = XkbKeyboard::coreKeyboardState(connection);
    return state ? std::optional<int>(state->group) : std::nullopt;
}

}  // namespace

LinuxKeyboardLayout::LinuxKeyboardLayout(QString rulesFile) : m_rulesFile(std::move(rulesFile)) {}

std::optional<QString> LinuxKeyboardLayout::currentLayout() {
    xcb_connection_t* connection = qtX11Connection();
    const QList<xcb_window_t> roots = connection ? rootWindows(connection) : QList<xcb_window_t>{};
    if (roots.isEmpty())
        return std::nullopt;
    const std::optional<int> group = currentGroup(connection);
    return group ? KeyboardRules::layoutOfGroup(rulesNames(connection, roots.first()), *group) : std::nullopt;
}

std::optional<QString> LinuxKeyboardLayout::currentLanguage() {
    // The file is read once, on first use. If it cannot be opened, the empty table is kept and not
    // tried again.
    if (!m_languages) {
        QFile rules(m_rulesFile);
        m_languages = rules.open(QIODevice::ReadOnly) ? KeyboardRules::languagesOfLayouts(rules)
                                                      : QHash<QString, QString>{};
    }
    const std::optional<QString> layout = currentLayout();
    // A missing layout becomes the end iterator, so the check below covers it along with a layout
    // not in the table.
    const auto found = layout ? m_languages->constFind(*layout) : m_languages->cend();
    if (found == m_languages->cend())
        return std::nullopt;
    return *found;
}

}  // namespace kelto
