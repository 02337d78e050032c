#pragma once

#include "platform/storage/Record.h"

namespace orbitra {

/// The tutorial lessons that are done.
struct FTUEStatus {
  bool ballHitFTUE = false;
  bool powerUpsKaboomFTUE = false;
  bool ballHitAfterPowerUpsFTUE = false;

  ORBITRA_RECORD(ballHitFTUE, powerUpsKaboomFTUE, ballHitAfterPowerUpsFTUE)
};

}  // namespace orbitra
