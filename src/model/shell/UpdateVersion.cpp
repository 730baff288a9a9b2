#include "model/shell/UpdateVersion.h"

#include <QList>

#include <algorithm>

namespace kelto::UpdateVersion {

namespace {

bool isDecimalNumber(QStringView text) {
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The numbers of a version without their leading zeros (zero is empty);
// none when `text` is not a version.
std::optional<QList<QStringView>> numbers(QStringView text) {
    QList<QStringView> parts = text.split(u'.');
    for (QStringView& part : parts) {
        if (!isDecimalNumber(part))
            return std::nullopt;
        while (!part.isEmpty() && part.front() == u'0')
            part = part.mid(1);
    }
    return parts;
}

// Compares numbers written without leading zeros: the longer is larger,
// and numbers of equal length compare digit by digit.
int compareNumbers(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

bool isValid(QStringView text) {
    return numbers(text).has_value();
}

std::optional<int> compare(QStringView a, QStringView b) {
    const auto first = numbers(a);
    const auto second = numbers(b);
    if (!first || !second)
        return std::nullopt;
    const qsizetype count = std::max(first->size(), second->size());
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView left = i < first->size() ? first->at(i) : QStringView();
        const QStringView right = i < second->size() ? second->at(i) : QStringView();
        if (const int order = compareNumbers(left, right); order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

bool isNewer(QStringView candidate, QStringView installed) {
    const std::optional<int> order = compare(candidate, installed);
    return order && *order > 0;
}

}  // namespace kelto::UpdateVersion
