#pragma once

#include "core/ClockTimer.h"
#include "model/clipboard/FrontApplicationTrail.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

namespace kelto {

class AppDirectory;
class Clock;
class Defaults;
class NotchClipboard;
class Pasteboard;

// Watches the desktop's clipboard for the clipboard history while it is
// switched on, and decides which copies may be remembered: nothing marked as
// concealed, transient or generated, nothing copied while an excluded
// application (a password manager) was in front, no empty text and no text of
// more than 8192 characters or 256 KiB. Every copy is looked at once, whether
// or not it is kept. Main thread only.
class ClipboardWatch : public QObject {
    Q_OBJECT

public:
    // The application in front; either part may be unknown.
    struct FrontApplication {
        std::optional<QString> name;
        std::optional<QString> id;
    };
    using FrontApplicationSource = std::function<std::optional<FrontApplication>()>;

    // An image found on the clipboard, with the title its entry gets.
    struct Image {
        QByteArray data;
        QString fileExtension;
        QString title;
    };
    using ImageReader = std::function<std::optional<Image>(const QMimeData&)>;

    // The applications whose copies are ignored while the user keeps no
    // list of their own under "notchClipboardExcludedApps", by their
    // desktop-file ids without ".desktop": password managers and the
    // desktops' keyring managers.
    static const QStringList& defaultExcludedApps();

    // The text of a copy that may be kept: no privacy marker, some visible
    // character, at most 8192 characters and 256 KiB in UTF-8; returned
    // untrimmed.
    static std::optional<QString> keepableText(const QMimeData& content);
    // The same rules for a text alone, without the marker. Safe on any thread.
    static std::optional<QString> keepableText(const QString& text);

    // Captures go to `store`; "notchClipboardExcludedApps" is read from
    // `defaults`; copies are read from and written to `pasteboard`; the poll
    // runs on `clock`'s steady time. `clock` must outlive the watch.
    ClipboardWatch(NotchClipboard& store, Defaults& defaults, Pasteboard& pasteboard, const Clock& clock,
                   QObject* parent = nullptr);
    ~ClipboardWatch() override;

    // Where the application in front is learnt; without one no copy counts
    // as made in an excluded application.
    void setFrontApplicationSource(FrontApplicationSource source) { m_frontApplication = std::move(source); }
    // Where listed applications are looked up for the desktop ids they go by
    // here; without one a listed id matches only itself. Must outlive the watch.
    void setApplicationDirectory(const AppDirectory* applications) { m_applications = applications; }
    // How images are read from a copy; without one only texts are kept.
    void setImageReader(ImageReader reader) { m_readImage = std::move(reader); }

    // Polls the clipboard every 0.6 s until stopped; starting again keeps
    // one timer.
    void start();
    void stop();
    bool isWatching() const { return m_timer != nullptr; }

    // Tells the watch that the application `id` came to the front, so a copy
    // made there before the next poll still counts as made there.
    void applicationActivated(const QString& id);

    // One look at the clipboard: hands a new copy that passes the rules to
    // the store. The timer calls it; nothing is read when the clipboard has
    // not changed since the last look.
    void poll();

    // Puts content back on the clipboard without capturing it again.
    void writeText(const QString& text);
    void writeImage(const QByteArray& data, const QString& fileExtension);

    // Whether any of these applications is one whose copies are left alone
    // ("notchClipboardExcludedApps", or the default list).
    bool anyExcluded(const QSet<QString>& candidates) const;

private:
    void capture(const QMimeData& content, const std::optional<FrontApplication>& front);
    void writeContent(QMimeData* content);

    NotchClipboard& m_store;
    Defaults& m_defaults;
    Pasteboard& m_pasteboard;
    FrontApplicationSource m_frontApplication;
    const AppDirectory* m_applications = nullptr;
    ImageReader m_readImage;
    const Clock& m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    int m_lastChangeCount;
    FrontApplicationTrail m_frontTrail;
};

}  // namespace kelto
