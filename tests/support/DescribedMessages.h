#pragma once

#include "model/archives/ArchiveMessage.h"

#include <QList>
#include <QStringList>

namespace kelto::test {

// Transcript messages as "role|id|text|dated" (or "…|undated"), for
// comparing whole transcripts in one line of a test.
QStringList describedMessages(const QList<ArchiveMessage>& messages);

}  // namespace kelto::test
