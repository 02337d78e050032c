/*
 * Loads an effect on the first request and keeps it for the rest of the run. Each emitter's model,
 * material and facing names are checked and turned into ready values once, so that spawning and
 * drawing particles look nothing up.
 */
#include "platform/render/Effect.h"

#include <fmt/core.h>

#include <map>

#include "platform/render/Model.h"
#include "platform/render/ModelPart.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

Status Resolve(Emitter& emitter) {
  using enum Emitter::Facing;
  static const std::map<std::string, Emitter::Facing> facings{
      {"tumble", Tumble}, {"camera", Camera}, {"ground", Ground}, {"motion", Motion}};

  const Result<Shading> shading = ParseShading(emitter.material);
  if (!shading) return Failure{shading.Error()};
  if (!facings.contains(emitter.facing)) return Failure{fmt::format("there is no facing \"{}\"", emitter.facing)};
  // `Sample` reads the last size and alpha, and `Spawn` picks one of the colours, so none of these
  // lists may be empty.
  if (emitter.colors.empty() || emitter.sizes.empty() || emitter.alphas.empty()) return Failure{"a list is empty"};
  if (emitter.life.x <= 0) return Failure{"a particle's life must be above 0"};
  if (emitter.direction == Vec3(0)) return Failure{"a direction must not be zero"};

  emitter.shading = *shading;
  emitter.faces = facings.at(emitter.facing);
  // Holding this mesh counts as showing its model, so `ForgetOldModels` keeps it.
  emitter.mesh = ModelMesh("particles/" + emitter.model);
  return kOk;
}

}  // namespace

const Effect& Effect::Named(const std::string& name) {
  static std::map<std::string, Effect> effects;
  if (const auto known = effects.find(name); known != effects.end()) return known->second;

  const std::string file = "effects/" + name + ".json";
  Effect effect = Assets::Load<Effect>(file);
  for (Emitter& emitter : effect.emitters) {
    if (const Status resolved = Resolve(emitter); !resolved) throw AssetError(file, resolved.Error());
  }
  // Stored only once every emitter is resolved, so a failed load is tried again next time. Later
  // insertions into a map leave references to its entries valid.
  return effects.emplace(name, std::move(effect)).first->second;
}

}  // namespace orbitra
