#pragma once

#include <QString>

namespace kelto {

// Paths that people write in their provider documents.
namespace TildePath {

// `path` with a leading "~" (alone or before "/") replaced by the home
// folder; any other path as it is.
QString expand(const QString& path);

}  // namespace TildePath
}  // namespace kelto
