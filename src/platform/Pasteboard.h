#pragma once

#include "platform/PlatformService.h"

#include <QStringList>


class QMimeData;

namespace kelto {

// The desktop's clipboard: what is on it, a count of its changes, and
// putting something on it. Main thread only.
class Pasteboard : public PlatformService {
    Q_OBJECT

public:
    // False when the session has no clipboard: the count never moves,
    // nothing is read and nothing is written.
    bool isAvailable() const override = 0;
    // How often the clipboard changed since the count began: every new owner
    // of the clipboard, in this program or another, raises it by one.
    // Readers keep the count they saw last and read the content only when it
    // moved on.
    virtual int changeCount() const = 0;
    // What is on the clipboard; none when nothing is. Valid until the next
    // change.
    virtual const QMimeData* content() const = 0;
    // Puts `content` on the clipboard, which takes it over.
    virtual void setContent(QMimeData* content) = 0;

    // Clipboard formats by which programs mark copies that must not be kept:
    // concealed, transient or generated ones and password managers' secrets.
    static const QStringList& privacyMarkers();
    static bool carriesPrivacyMarker(const QMimeData& content);

Q_SIGNALS:
    void changed(int changeCount);
};

}  // namespace kelto
