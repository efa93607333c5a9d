#include "QORDevelopmentStage.h"

#include "QORGetEnv.h"

namespace {
bool& Stage() {
  static bool stage = QORGetEnv("QOR_DEVELOPMENT_STAGE") != nullptr;
  return stage;
}
// Read at load, like the platform's other start-up switches.
const bool kReadAtLoad = Stage();
}  // namespace

bool QORIsDevelopmentStage() { return Stage(); }

void QORSetDevelopmentStage(bool iOn) { Stage() = iOn; }
