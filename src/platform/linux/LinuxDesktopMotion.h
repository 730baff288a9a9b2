#pragma once

#include "platform/DesktopMotion.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

#include <array>
#include <optional>

class QFileSystemWatcher;

namespace kelto {

// The desktop's reduce-motion setting on Linux. Where it is read, in this
// order; the first source that answers is used and followed:
//
// 1. The XDG desktop portal's settings (org.freedesktop.portal.Desktop,
//    interface org.freedesktop.portal.Settings, on the session bus), key
//    `enable-animations` of `org.gnome.desktop.interface` (a boolean; false
//    means reduce motion). The GNOME and GTK portal backends answer it from
//    GSettings.
// 2. The same portal, key `AnimationDurationFactor` of
//    `org.kde.kdeglobals.KDE` (KDE's animation speed, a number, given as text
//    by KDE's backend; 0, "instant", means reduce motion).
// 3. Where the portal answers neither (no portal, or neither key): KDE's
//    settings file `$XDG_CONFIG_HOME/kdeglobals` (default ~/.config), group
//    [KDE], key AnimationDurationFactor, 0 meaning reduce motion. The file
//    without that key stands for KDE's default speed (animations on); no
//    file leaves the service unavailable.
//
// Each portal key is asked with ReadOne (portal version 2), else with the
// older Read, whose answer wraps the value in one more variant. A portal key
// is followed through the portal's SettingChanged signal; a key of higher
// rank (a lower number above) announced later takes over. The file is
// followed through a watch on its folder (editors and KConfig replace the
// file) and on the file itself (a write in place). Nothing here blocks: the
// portal is asked asynchronously, so the service is unavailable, and
// reduceMotion() false, until the first answer. Main thread only.
class LinuxDesktopMotion : public DesktopMotion {
    Q_OBJECT

public:
    // `configHome`: the folder holding kdeglobals; empty means
    // $XDG_CONFIG_HOME (default ~/.config) as of now.
    explicit LinuxDesktopMotion(QDBusConnection sessionBus, QString configHome = {}, int timeoutMs = 5000);
    ~LinuxDesktopMotion() override;

    bool isAvailable() const override { return m_source != Source::None; }
    bool reduceMotion() const override { return m_reduce; }

    // KDE's animation speed in the text of a kdeglobals file: the last
    // AnimationDurationFactor of its [KDE] group; none when the group has no
    // such key or its value is no number of at least 0.
    static std::optional<double> kdeAnimationFactor(const QByteArray& kdeglobals);

private Q_SLOTS:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    // Where the value came from, in rank order: the portal keys as numbered
    // above, then the file; None while nothing answered.
    enum class Source { PortalGnome, PortalKde, KdeGlobals, None };
    static constexpr int kPortalKeys = 2;

    void readPortal(int index, bool legacyRead);
    void followKdeGlobals();
    void readKdeGlobals();
    // Takes the value of `source` unless a source of higher rank answered;
    // None (the file gone) only replaces the file.
    void adopt(Source source, bool reduce);
    bool subscribe(bool connect);

    QDBusConnection m_bus;
    QString m_configHome;
    int m_timeoutMs;
    Source m_source = Source::None;
    bool m_reduce = false;
    // Per portal key, the SettingChanged signals seen: a read answered after
    // a signal of its key is older than that signal and is dropped.
    std::array<int, kPortalKeys> m_announced{};
    QFileSystemWatcher* m_kdeGlobalsWatch = nullptr;
};

}  // namespace kelto
