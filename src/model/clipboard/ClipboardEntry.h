#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace kelto {

// One remembered copy: a copied text, or an image whose bytes are stored in
// the history's image folder under the file name `image`.
//
// Everything shown of an entry (its kind, link, card lines, spoken label) is
// worked out from the stored fields each time it is asked for.
struct ClipboardEntry {
    // What an entry holds, as the cards tell it.
    enum class Kind { Text, Link, Color, Image };

    // A colour's channels, each from 0 to 1.
    struct Rgb {
        double red = 0;
        double green = 0;
        double blue = 0;
        bool operator==(const Rgb&) const = default;
    };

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

    // The text as a web address: one http or https address with a host and
    // nothing else but blanks around it. Never for an image.
    std::optional<QUrl> url() const;
    // Image, else link, else colour code, else text.
    Kind kind() const;
    // The main card line: a link's host without "www."; otherwise the first
    // two lines that show anything, trimmed, each cut to 120 characters.
    QString preview() const;
    // The smaller second line: a link's path and query; the character or line
    // count of a text; none for an image or a link without a path.
    std::optional<QString> meta() const;
    // What a screen reader says of the entry's card.
    QString spoken(const QDateTime& now) const;

    // The localised name of a kind.
    static QString label(Kind kind);
    // The colour of a code "#rgb", "#rrggbb" or "#rrggbbaa" (alpha ignored),
    // blanks around it allowed.
    static std::optional<Rgb> parseHex(const QString& text);
    // Whether black reads well on `color` (its relative luminance is above
    // 0.179); white is used otherwise.
    static bool readableInk(const Rgb& color);

    // How long ago `date` was, as people say it: "gerade eben", minutes or
    // hours ago, "gestern", days ago, and beyond a week the day and month
    // (with the year when it is not `now`'s), counted in local days.
    static QString age(const QDateTime& date, const QDateTime& now);

    bool operator==(const ClipboardEntry&) const = default;
};

}  // namespace kelto
