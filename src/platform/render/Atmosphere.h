#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Engine.h"

namespace orbitra {

/// The sky, the haze and the light of the whole world. It stays as it is until a scene sets it.
struct Atmosphere final : System {
  /// The exposure at which the sky shows its tint unchanged.
  static constexpr float kPlainExposure = 0.53f;

  static Atmosphere& Get() { return Engine::Get().GetSystem<Atmosphere>(); }

  /// The sky runs from `haze` at the horizon to `skyTint` overhead.
  Color skyTint = Color::Hex(0x458BFF);
  float skyExposure = kPlainExposure;
  Color haze = Color::Hex(0xC4F4FF);
  /// Things start to fade into the haze at one distance and are half gone at the other.
  float hazeStart = 4;
  float hazeHalf = 30;

  Color keyLight = Color::Hex(0xFFF0D2);
  Color ambientLight = Color::Hex(0xE6E8FF);
};

}  // namespace orbitra
