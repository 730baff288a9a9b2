/*
 * Judges a single reading in two separate steps: whether its fields are well formed, and whether
 * its time lies close enough to a given moment.
 */
#include "model/batteries/CompanionBatteryReading.h"

#include <algorithm>

namespace kelto {

namespace {

// The limit counts UTF-8 bytes, not characters: 51 letters "é" take 102 bytes and fail.
bool readingFitsTextLimit(const QString& text) {
    return !text.isEmpty() && text.toUtf8().size() <= CompanionBatteryReading::maxTextBytes;
}

bool readingHoldsControlOrFormat(const QString& text) {
    // Decoding to whole code points first lets a character stored as a surrogate pair be judged by
    // its own category.
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(), [](uint scalar) {
        const QChar::Category category = QChar::category(char32_t(scalar));
        return category == QChar::Other_Control || category == QChar::Other_Format;
    });
}

}  // namespace

bool CompanionBatteryReading::valid() const {
    return readingFitsTextLimit(id) && readingFitsTextLimit(name) && !readingHoldsControlOrFormat(name) && percent >= 0 &&
           percent <= 100 && observedAt.isValid();
}

bool CompanionBatteryReading::currentAt(const QDateTime& now) const {
    return observedAt.isValid() && observedAt >= now.addSecs(-keptSeconds) && observedAt <= now.addSecs(aheadSeconds);
}

}  // namespace kelto
