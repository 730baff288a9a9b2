#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace kelto {

// One remembered copy: a copied text, or an image whose bytes are stored in
// the history's image folder under the file name `image`.
struct ClipboardEntry {
    QUuid id;
    // The copied text exactly as it was copied; an image entry's title.
    QString text;
    QDateTime copied;
    // Pinned entries are kept by the limit and the retention, and listed first.
    bool pinned = false;
    // Name and identifier of the application in front when it was copied.
    std::optional<QString> app{};
    std::optional<QString> bundle{};
    // File name of the stored image; set exactly for image entries.
    std::optional<QString> image{};

    bool isImage() const { return image.has_value(); }

    // How long ago `date` was, as people say it: "gerade eben", minutes or
    // hours ago, "gestern", days ago, and beyond a week the day and month
    // (with the year when it is not `now`'s), counted in local days.
    static QString age(const QDateTime& date, const QDateTime& now);

    bool operator==(const ClipboardEntry&) const = default;
};

}  // namespace kelto
