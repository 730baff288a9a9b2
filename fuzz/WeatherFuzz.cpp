// The weather service's replies, read and turned into what the views show;
// the sun events come in time order.

#include "FuzzInput.h"

#include "model/weather/WeatherForecast.h"
#include "model/weather/WeatherMapping.h"

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<WeatherForecast> forecast = WeatherForecast::decode(fuzz::bytes(data, size));
    if (!forecast)
        return 0;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'780'000'000, QTimeZone::utc());
    const WeatherMapping::Mapped mapped = WeatherMapping::reading(*forecast, QStringLiteral("Ort"), now);
    for (qsizetype i = 1; i < mapped.sun.size(); ++i)
        fuzz::check(!(mapped.sun[i].date < mapped.sun[i - 1].date), "sun events come in time order");
    return 0;
}
