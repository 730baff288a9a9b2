/*
 * Ties the clipboard watch and the shelf to one shared reader of the front application. Each
 * window change feeds two trails, the watch's own and one for the shelf, which the shelf's copy
 * check later takes from.
 */
#include "app/FrontApplicationWiring.h"

#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/FrontApplicationReader.h"
#include "model/clipboard/FrontApplicationTrail.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/shelf/NotchShelf.h"
#include "platform/PlatformServices.h"
#include "platform/WindowFocus.h"

#include <memory>

namespace kelto::FrontApplicationWiring {

void follow(NotchClipboard& clipboard, NotchShelf& shelf, PlatformServices& platform) {
    // The three platform services are dereferenced unchecked, so they must exist before this call.
    auto front =
        std::make_shared<FrontApplicationReader>(*platform.windowFocus, *platform.processTable, *platform.appDirectory);
    clipboard.watch().setFrontApplicationSource([front] { return front->read(); });
    clipboard.watch().setApplicationDirectory(platform.appDirectory.get());
    auto shelfTrail = std::make_shared<FrontApplicationTrail>();
    QObject::connect(platform.windowFocus.get(), &WindowFocus::activeWindowChanged, &clipboard,
                     [&clipboard, front, shelfTrail] {
                         const std::optional<ClipboardWatch::FrontApplication> application = front->read();
                         // A window whose application has no id leaves both trails as they were.
                         if (!application || !application->id)
                             return;
                         clipboard.watch().applicationActivated(*application->id);
                         shelfTrail->note(*application->id);
                     });
    // The clipboard is captured by reference, so it must still exist whenever the shelf asks. With
    // no application in front, the trail is taken with nullopt.
    shelf.setCopyExcluded([&clipboard, front, shelfTrail] {
        const std::optional<ClipboardWatch::FrontApplication> application = front->read();
        return clipboard.watch().anyExcluded(shelfTrail->take(application ? application->id : std::nullopt));
    });
}

}  // namespace kelto::FrontApplicationWiring
