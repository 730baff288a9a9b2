// The chat's markup reader: blocks and inline runs of any text. No link but
// http(s) survives, and neighbouring runs differ in style or link.

#include "FuzzInput.h"

#include "model/chat/ChatMarkup.h"

using namespace kelto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    for (const ChatMarkup::Block& block : ChatMarkup::blocks(text)) {
        if (block.isCode())
            continue;
        const QList<ChatMarkup::Run> runs = ChatMarkup::runs(block.text);
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const ChatMarkup::Run& run = runs[i];
            const QString scheme = run.link.scheme();
            fuzz::check(run.link.isEmpty() || scheme == u"http" || scheme == u"https",
                        "only http and https links survive");
            if (i == 0)
                continue;
            const ChatMarkup::Run& before = runs[i - 1];
            fuzz::check(before.strong != run.strong || before.emphasis != run.emphasis || before.code != run.code
                            || before.strikethrough != run.strikethrough || before.link != run.link,
                        "neighbouring runs differ in style or link");
        }
    }
    return 0;
}
