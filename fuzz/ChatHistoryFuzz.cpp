// A stored chat: the lines kept between runs read back the same after being
// written.

#include "FuzzInput.h"

#include "model/chat/NotchChatLine.h"

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<QList<NotchChatLine>> lines = NotchChatLine::decode(fuzz::bytes(data, size));
    if (!lines)
        return 0;
    fuzz::check(NotchChatLine::decode(NotchChatLine::encode(*lines)) == lines,
                "stored lines read back the same");
    return 0;
}
