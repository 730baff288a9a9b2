// The settings file's reader: any text that reads writes back to a text
// that reads to the same typed value.

#include "FuzzInput.h"

#include "core/Json.h"

using namespace kelto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<QVariant> value = Json::parseTyped(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!value)
        return 0;
    for (const Json::Layout layout : {Json::Layout::Compact, Json::Layout::Pretty}) {
        const std::optional<QByteArray> written = Json::writeTyped(*value, layout);
        if (!written)
            continue;
        const std::optional<QVariant> again = Json::parseTyped(*written);
        fuzz::check(again.has_value(), "what was written reads again");
        fuzz::check(Json::writeTyped(*again, layout) == written, "a written value is written the same again");
    }
    return 0;
}
