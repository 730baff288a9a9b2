#include "model/clipboard/ClipboardWatch.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Text.h"
#include "core/WorkLog.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardPicture.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/AppDirectory.h"
#include "platform/Pasteboard.h"

#include <QImage>
#include <QMimeData>

#include <algorithm>

namespace kelto {

namespace {

constexpr int pollIntervalMs = 600;
constexpr qsizetype longestKeptText = 8192;
// The most UTF-8 bytes of a kept text: a card shows no more, and a long
// text of combining marks stays within 8192 characters at any size.
constexpr qsizetype largestKeptTextBytes = 256 * 1024;

QString imageMimeType(const QString& fileExtension) {
    if (fileExtension == QLatin1String("jpg"))
        return QStringLiteral("image/jpeg");
    if (fileExtension == QLatin1String("heic"))
        return QStringLiteral("image/heic");
    if (fileExtension == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    return QStringLiteral("image/png");
}

// The text's length in UTF-8, counted without converting it; a lone
// surrogate counts as the three bytes of its replacement.
qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

bool isTooLarge(const QString& text) {
    // Each UTF-16 unit takes at least one byte.
    return text.size() > largestKeptTextBytes || utf8Length(text) > largestKeptTextBytes;
}

}  // namespace

const QStringList& ClipboardWatch::defaultExcludedApps() {
    static const QStringList apps{
        QStringLiteral("org.keepassxc.KeePassXC"),
        QStringLiteral("com.bitwarden.desktop"),
        QStringLiteral("1password"),
        QStringLiteral("org.gnome.seahorse.Application"),
        QStringLiteral("org.gnome.World.Secrets"),
        QStringLiteral("org.kde.kwalletmanager5"),
    };
    return apps;
}

std::optional<QString> ClipboardWatch::keepableText(const QMimeData& content) {
    if (Pasteboard::carriesPrivacyMarker(content) || !content.hasText())
        return std::nullopt;
    return keepableText(content.text());
}

std::optional<QString> ClipboardWatch::keepableText(const QString& text) {
    if (isTooLarge(text) || Text::trimBlanksAndNewlines(text).isEmpty())
        return std::nullopt;
    if (text.size() > longestKeptText && Text::graphemeCount(text) > longestKeptText)
        return std::nullopt;
    return text;
}

ClipboardWatch::ClipboardWatch(NotchClipboard& store, Defaults& defaults, Pasteboard& pasteboard, const Clock& clock,
                               QObject* parent)
    : QObject(parent),
      m_store(store),
      m_defaults(defaults),
      m_pasteboard(pasteboard),
      m_clock(clock),
      m_lastChangeCount(pasteboard.changeCount()) {}

ClipboardWatch::~ClipboardWatch() = default;

void ClipboardWatch::start() {
    stop();
    m_timer = m_clock.makeTimer();
    connect(m_timer.get(), &ClockTimer::timeout, this, [this] {
        // Set again first: the poll may stop the watch.
        m_timer->start(pollIntervalMs / 1000.0);
        poll();
    });
    m_timer->start(pollIntervalMs / 1000.0);
}

void ClipboardWatch::stop() {
    m_timer.reset();
    m_frontTrail.clear();
}

void ClipboardWatch::applicationActivated(const QString& id) {
    if (isWatching())
        m_frontTrail.note(id);
}

void ClipboardWatch::poll() {
    WorkLog::note(QStringLiteral("Kopiert: Abfrage"));
    const std::optional<FrontApplication> front = m_frontApplication ? m_frontApplication() : std::nullopt;
    const QSet<QString> candidates = m_frontTrail.take(front ? front->id : std::nullopt);

    const int changeCount = m_pasteboard.changeCount();
    if (changeCount == m_lastChangeCount)
        return;
    // From here on this copy has been seen, whether or not it is kept.
    m_lastChangeCount = changeCount;

    if (anyExcluded(candidates))
        return;
    if (const QMimeData* content = m_pasteboard.content())
        capture(*content, front);
}

bool ClipboardWatch::anyExcluded(const QSet<QString>& candidates) const {
    const QStringList excluded =
        ClipboardSettings::excludedApps.value(m_defaults).value_or(defaultExcludedApps());
    // A listed application stands for the desktop ids the directory knows
    // for it; ids differ in case between packagings of one program.
    QSet<QString> excludedIds;
    for (const QString& listed : excluded) {
        excludedIds.insert(listed.toCaseFolded());
        if (m_applications) {
            for (const QString& id : m_applications->desktopIds(listed))
                excludedIds.insert(AppDirectory::bareId(id).toCaseFolded());
        }
    }
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const QString& id) { return excludedIds.contains(id.toCaseFolded()); });
}

void ClipboardWatch::capture(const QMimeData& content, const std::optional<FrontApplication>& front) {
    // A marked copy is never kept, whatever an image reader makes of it.
    if (Pasteboard::carriesPrivacyMarker(content))
        return;
    const std::optional<QString> app = front ? front->name : std::nullopt;
    const std::optional<QString> bundle = front ? front->id : std::nullopt;
    if (m_readImage) {
        if (std::optional<Image> image = m_readImage(content)) {
            m_store.addImage(image->data, image->fileExtension, image->title, app, bundle);
            return;
        }
    }
    // The rules and the comparison with the history take long for a long
    // text, so the store runs them off this thread.
    if (content.hasText())
        m_store.addInBackground(content.text(), app, bundle);
}

void ClipboardWatch::writeText(const QString& text) {
    auto* content = new QMimeData;
    content->setText(text);
    writeContent(content);
}

void ClipboardWatch::writeImage(const QByteArray& data, const QString& fileExtension) {
    auto* content = new QMimeData;
    content->setData(imageMimeType(fileExtension), data);
    // The decoded image as well, so programs that read another image format
    // can paste it too; a picture too large to decode safely goes in its
    // own format only.
    if (const std::optional<QImage> image = ClipboardPicture::decodeData(data, 0).image)
        content->setImageData(*image);
    writeContent(content);
}

void ClipboardWatch::writeContent(QMimeData* content) {
    m_pasteboard.setContent(content);
    m_lastChangeCount = m_pasteboard.changeCount();
}

}  // namespace kelto
