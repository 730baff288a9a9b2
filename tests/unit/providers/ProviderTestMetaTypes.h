#pragma once

#include "model/providers/AgentAccountState.h"

#include <QMetaType>
#include <QString>

#include <optional>

// Values the providers' data-driven tests put in their tables. A type may be
// declared a metatype only once in a translation unit, and the unity build
// compiles several of these test files as one, so the shared ones live here.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(kelto::AgentAccountState)
