// The usage replies: the Claude usage service's answer, and the usage
// document that Grok's cache and the user-defined providers report in. A
// card's shares stay between 0 and 1 whatever the numbers said.

#include "FuzzInput.h"

#include "core/Clock.h"
#include "model/usage/ClaudeUsageReading.h"
#include "model/usage/ClaudeUsageReply.h"
#include "model/usage/ProviderUsageReader.h"

#include <QJsonDocument>

#include <cmath>

using namespace kelto;

namespace {

bool isShare(const std::optional<double>& fraction) {
    return !fraction || (std::isfinite(*fraction) && *fraction >= 0 && *fraction <= 1);
}

void checkCard(const ProviderStatus& card) {
    fuzz::check(isShare(card.fraction), "a card's share lies between 0 and 1");
    for (const UsageWindow& window : card.windows)
        fuzz::check(isShare(window.fraction), "a window's share lies between 0 and 1");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    // The cached reading, in the program's own form.
    if (const std::optional<ClaudeUsageReading> reading = ClaudeUsageReading::fromJson(body))
        checkCard(ProviderUsageReader::claudeStatus(*reading, Clock::system()));
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        // The service's reply.
        ClaudeUsageReading reading;
        reading.windows = ClaudeUsageReply::windows(document.object());
        ClaudeUsageReply::summary(reading.windows);
        checkCard(ProviderUsageReader::claudeStatus(reading, Clock::system()));
        // The usage document of Grok's cache and of user-defined providers.
        checkCard(ProviderUsageReader::usage(document.object(), ProviderStatus{}, true, Clock::system()));
        checkCard(ProviderUsageReader::usage(document.object(), ProviderStatus{}, false, Clock::system()));
    }
    return 0;
}
