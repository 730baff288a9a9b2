// A media player's properties and track metadata, built from the input as
// the values a player may send: texts, lists, numbers of every D-Bus width,
// nested dictionaries. Times come out finite and never negative.

#include "FuzzInput.h"

#include "platform/linux/LinuxMusicPlayer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

using namespace kelto;

namespace {

// Draws a property map from the input, hands it to the player's reader and checks the two times
// that come back. `dictionary` and `value` call each other to build nested maps, and both consume
// the same provider, so the order of the draws decides what an input means. Keys come from this
// one list at every level, which puts track fields at the top and player properties inside
// `Metadata` as well.
const char* const keys[] = {"PlaybackStatus", "Metadata", "Position", "Shuffle", "xesam:title", "xesam:artist",
                            "mpris:artUrl", "mpris:length", "mpris:trackid"};

QVariant value(FuzzedDataProvider& input, int depth);

QVariantMap dictionary(FuzzedDataProvider& input, int depth) {
    QVariantMap map;
    const int count = input.ConsumeIntegralInRange(0, 6);
    // Stops early once the input is used up. A key drawn twice replaces its earlier value, so the
    // map may end up smaller than `count`.
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        const char* key = keys[input.ConsumeIntegralInRange<size_t>(0, std::size(keys) - 1)];
        map.insert(QString::fromLatin1(key), value(input, depth + 1));
    }
    return map;
}

QVariant value(FuzzedDataProvider& input, int depth) {
    // Limits the nesting: values of the outermost map have depth 1, and at depth 3 the draw ends
    // at 8, which rules out a dictionary. That makes three maps inside one another at most.
    switch (input.ConsumeIntegralInRange(0, depth < 3 ? 9 : 8)) {
    case 0: return QString::fromStdString(input.ConsumeRandomLengthString(64));
    case 1: return QStringList{QString::fromStdString(input.ConsumeRandomLengthString(32)),
                               QString::fromStdString(input.ConsumeRandomLengthString(32))};
    case 2: return input.ConsumeIntegral<qlonglong>();
    case 3: return input.ConsumeIntegral<qulonglong>();
    case 4: return input.ConsumeIntegral<int>();
    case 5: return input.ConsumeIntegral<uint>();
    case 6: return input.ConsumeFloatingPoint<double>();
    case 7: return input.ConsumeBool();
    case 8: return QVariant();
    default: return dictionary(input, depth);
    }
}

// A missing time passes. The finite check is needed for infinity, which would pass `>= 0`.
bool isTime(const std::optional<double>& seconds) {
    return !seconds || (std::isfinite(*seconds) && *seconds >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const MusicPlayerReading reading = LinuxMusicPlayer::readingFromProperties(dictionary(input, 0));
    fuzz::check(isTime(reading.position) && isTime(reading.duration), "times are finite and not negative");
    return 0;
}
