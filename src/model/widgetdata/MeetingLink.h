#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kelto::MeetingLink {

// Whether `url` joins a video meeting: an https link to one of the known
// meeting services' hosts or a subdomain of one (any letter case).
bool isMeetingUrl(const QUrl& url);

// The meeting link of an event: its own link when that is a meeting link,
// else the first meeting link written in its location or notes.
std::optional<QUrl> find(const QUrl& eventUrl, const QString& location, const QString& notes);

}  // namespace kelto::MeetingLink
