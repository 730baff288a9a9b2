#pragma once

#include "model/notchview/GlassTint.h"
#include "model/notchview/NotchDesign.h"
#include "model/providers/AgentAccountState.h"
#include "platform/MediaKeys.h"
#include "platform/PowerSources.h"
#include "support/LoopbackHttpServer.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QUrl>

#include <optional>

// The values that more than one test puts in its tables or signals, and the
// plain optionals and lists of library types. A type is declared a metatype
// once, before anything asks for its metatype: a unity build compiles
// several test files as one, and a second declaration there, or one after a
// file that already used the type, does not compile. A type a single test
// file defines for itself stays declared in that file.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<qint64>)  // also std::optional<qsizetype>
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QPointF>)
Q_DECLARE_METATYPE(std::optional<QUrl>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(QList<QRect>)
Q_DECLARE_METATYPE(Qt::Alignment)

Q_DECLARE_METATYPE(kelto::AgentAccountState)
Q_DECLARE_METATYPE(std::optional<kelto::AgentAccountState>)
Q_DECLARE_METATYPE(kelto::GlassTint)
Q_DECLARE_METATYPE(kelto::NotchDesign)
Q_DECLARE_METATYPE(kelto::MediaKey)
Q_DECLARE_METATYPE(std::optional<kelto::PowerSnapshot>)
Q_DECLARE_METATYPE(kelto::test::LoopbackHttpServer::Response)
