// The update feed: an entry that reads offers only an https page.

#include "FuzzInput.h"

#include "model/shell/UpdateFeed.h"

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const std::optional<UpdateFeedEntry> entry = UpdateFeed::parse(fuzz::bytes(data, size))) {
        fuzz::check(entry->page.scheme() == u"https" && !entry->page.host().isEmpty(),
                    "the feed offers only an https page");
        fuzz::check(!entry->version.isEmpty(), "an entry names a version");
    }
    return 0;
}
