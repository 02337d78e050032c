/*
 * Chooses the models for the surrounding world and its scenery from the setting, the kind and a
 * variant. The world also gets a component that replaces the shared atmosphere when enabled and
 * follows the main camera each frame.
 */
#include "scenes/art/World.h"

#include <fmt/core.h>

#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"

namespace orbitra {
namespace {

constexpr int kRockVariants = 3;
constexpr int kLifeVariants = 5;

Atmosphere DesertAir() {
  Atmosphere air;
  air.skyTint = Color::Hex(0x4A9BF5);
  air.haze = Color::Hex(0xFFE6C4);
  air.keyLight = Color::Hex(0xFFEFCF);
  air.ambientLight = Color::Hex(0xEAE6FC);
  return air;
}

class Horizon final : public Component {
 public:
  explicit Horizon(Atmosphere air) : air_(std::move(air)) {}

 private:
  void OnEnable() override { Atmosphere::Get() = air_; }

  void OnLateFrame(float /*frameSeconds*/) override {
    // The factor (1, 0, 1) drops the camera's height, so the world stays at y 0 and only slides
    // sideways. Without a main camera it stays put.
    if (const Camera* camera = Camera::Main()) GetObject().SetPosition(camera->GetObject().Position() * Vec3(1, 0, 1));
  }

  Atmosphere air_;
};

std::string SceneryModel(SceneryKind kind, bool isDesert, int variant) {
  const char* nature = isDesert ? "desert" : "water";
  if (kind == SceneryKind::Camp) return fmt::format("scenery/{}_camp", nature);
  if (kind == SceneryKind::Rocks) return fmt::format("scenery/{}_rocks_{}", nature, variant % kRockVariants);
  // The kind, not the setting, picks the creatures' set. The remainder wraps the variant: 7 gives
  // rocks 1 but life 2.
  return fmt::format("scenery/{}_life_{}", kind == SceneryKind::DesertLife ? "desert" : "water",
                     variant % kLifeVariants);
}

}  // namespace

void AddWorld(Object& object, bool isDesert) {
  AddModel(object, isDesert ? "world/desert" : "world/water");
  object.Add<Horizon>(isDesert ? DesertAir() : Atmosphere());
}

void AddScenery(Object& object, SceneryKind kind, bool isDesert, int variant) {
  AddModel(object, SceneryModel(kind, isDesert, variant));
}

}  // namespace orbitra
