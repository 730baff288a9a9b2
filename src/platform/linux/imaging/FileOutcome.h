/*
 * Builds the outcomes the imaging code returns: a failure with optional detail text, or a
 * default-constructed outcome for success.
 */
#pragma once

#include "platform/FileOperations.h"

#include <QString>

namespace kelto::fileoutcome {

inline FileOperations::Outcome failed(FileOperations::Failure failure, const QString& detail = {}) {
    FileOperations::Outcome outcome;
    outcome.failure = failure;
    outcome.detail = detail;
    return outcome;
}

inline FileOperations::Outcome done() { return {}; }

}  // namespace kelto::fileoutcome
