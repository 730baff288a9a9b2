#include "support/SlotReadingsFixture.h"

namespace kelto::test {

SlotReadingsFixture::SlotReadingsFixture()
    : defaults(folder.filePath(QStringLiteral("defaults.json")), {QStringLiteral("kelto")}),
      readings(SlotReadings::Services{clock, pool, platform.machineStats(), platform.audioOutputs(),
                                      platform.cameraUse(), platform.keyboardLayout(), platform.capsLock(), defaults}) {
}

// Work still under way hands its answer to readings that are about to go.
SlotReadingsFixture::~SlotReadingsFixture() { pool.drain(); }

}  // namespace kelto::test
