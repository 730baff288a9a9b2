#pragma once

#include <QString>

namespace kelto {

class AppServices;

// The developer run of the media-key self-test: four seconds after start it
// checks the level display with keys made through the window system,
// writes the report to `log` and ends the program with status 0.
namespace MediaKeySelfTestRun {

void start(AppServices& services, const QString& log);

}  // namespace MediaKeySelfTestRun

}  // namespace kelto
