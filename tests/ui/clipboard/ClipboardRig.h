#pragma once

#include "core/AtomicFile.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/clipboard/ClipboardDocument.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/fake/FakePasteboard.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "ui/clipboard/ClipboardViewServices.h"

#include <QList>
#include <QUrl>

namespace kelto::test {

// A clipboard history on a fake clipboard and a virtual clock, with the
// services its views take. Links the views open are recorded.
struct ClipboardRig {
    TestHome home;
    ManualMotion motion;
    Defaults defaults{home.configHome() + "/kelto/defaults.json", {QStringLiteral("kelto")}};
    FakePasteboard pasteboard;
    // The history the store finds when it is made.
    const QList<ClipboardEntry> stored;
    const bool storedWritten = writeStored();
    WorkPool pool{QStringLiteral("clipboard"), 1};
    NotchClipboard clipboard{storePath(), defaults, motion.clock, pasteboard, pool};
    QList<QUrl> opened;

    explicit ClipboardRig(QList<ClipboardEntry> found = {}) : stored(std::move(found)) {
        ClipboardSettings::limit.set(defaults, 10'000);
    }

    QString storePath() const { return home.dataHome() + "/kelto/Kopiert.json"; }
    bool writeStored() {
        if (stored.isEmpty())
            return false;
        return AtomicFile::write(storePath(), ClipboardDocument::encode(stored), AtomicFile::ownerReadWrite(),
                                 AtomicFile::Folders::Create)
            .ok;
    }

    ClipboardViewServices services() {
        return {.clipboard = clipboard,
                .defaults = defaults,
                .clock = motion.clock,
                .animator = motion.animator,
                .openLink = [this](const QUrl& link) { opened << link; }};
    }

    // Copies the texts one after another, a second apart; the last is newest.
    void copy(const QStringList& texts, const std::optional<QString>& app = std::nullopt) {
        for (const QString& text : texts) {
            motion.clock.advance(1);
            clipboard.add(text, app, std::nullopt);
        }
    }
    QString pasted() const { return pasteboard.content() ? pasteboard.content()->text() : QString(); }
};

}  // namespace kelto::test
