#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// Keeps a decoration moving about the pose it was made in: a propeller, a buoy, a palm in the wind.
class Sway final : public Component {
 public:
  struct Motion {
    /// Degrees a second.
    Vec3 spin;
    /// How far the object swings to either side, once every `seconds`.
    Vec3 move;
    Vec3 turn;
    Vec3 swell;
    float seconds = 2;

    ORBITRA_RECORD(spin, move, turn, swell, seconds)
  };

  explicit Sway(Motion motion) : motion_(motion) {}

 private:
  void OnCreate() override;
  void OnFrame(float frameSeconds) override;

  Motion motion_;
  Vec3 restPosition_;
  Quat restRotation_;
  Vec3 restScale_;
  float phase_ = 0;
  Vec3 spun_;
};

}  // namespace orbitra
