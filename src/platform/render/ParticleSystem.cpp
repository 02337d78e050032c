/*
 * Emits an effect's particles over time and turns the live ones into draw items. Each frame drops
 * the expired particles, then works out which bursts and streams fall within that frame. A
 * particle stores only its state at birth; drawing computes its place, turn, size and alpha from
 * its age, so nothing is moved from frame to frame. `Play` must set up the count owed to each
 * emitter before anything is emitted.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/Effect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Roster.h"

namespace orbitra {
namespace {

/// An object that moves farther in a frame was put there, and leaves no trail.
constexpr float kLongestTrailStep = 0.6f;

// `t` must lie between 0 and 1. With the values 0, 1, 0 and t = 0.75 the place is 1.5, halfway
// from the second to the third, which gives 0.5. At t = 1 the next index would pass the end, so it
// is held at the last.
float Sample(const std::vector<float>& values, float t) {
  const float place = t * (values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

/// Evenly spread between two angles from +z.
Vec3 DirectionWithin(Vec2 degrees, Random& random) {
  // The cosine is drawn evenly, not the angle, or directions would crowd around the pole. 0 to 180
  // degrees covers the whole sphere.
  const float z = Lerp(std::cos(Radians(degrees.x)), std::cos(Radians(degrees.y)), random.Fraction());
  const float angle = random.Range(0.0f, 2 * kPi);
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& effect, bool playsOnShow)
    : effect_(&Effect::Named(effect)), playsOnShow_(playsOnShow) {}

// Particles already in flight live on; only the clock and the fractions owed start afresh.
void ParticleSystem::Play() {
  isEmitting_ = true;
  playedSeconds_ = 0;
  owed_.assign(effect_->emitters.size(), 0);
}

void ParticleSystem::OnEnable() {
  Roster<ParticleSystem>::Join(*this);
  if (playsOnShow_) Play();
}

void ParticleSystem::OnDisable() {
  Roster<ParticleSystem>::Leave(*this);
  Stop();
  particles_.clear();
}

void ParticleSystem::OnLateFrame(float frameSeconds) {
  const double now = Engine::Get().Time();
  // The old go before the new come, so a particle born this frame is not tested until the next.
  std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.life; });
  if (isEmitting_ && frameSeconds > 0) Emit(frameSeconds);
}

void ParticleSystem::Emit(float frameSeconds) {
  const Vec3 position = GetObject().DrawMatrix()[3];
  // At the start of a play the last position is out of date, so it is replaced before any distance
  // is measured from it.
  if (playedSeconds_ == 0 || glm::distance(lastPosition_, position) > kLongestTrailStep) lastPosition_ = position;
  const float from = playedSeconds_;
  playedSeconds_ += frameSeconds;

  bool hasMoreToCome = effect_->repeatSeconds > 0;
  for (std::size_t index = 0; index < owed_.size(); ++index) {
    const Emitter& emitter = effect_->emitters[index];
    if (playedSeconds_ <= emitter.delay) {
      hasMoreToCome = true;
      continue;
    }
    // True in just one frame, the one that passes the delay. With a delay of 0.1 and frames of
    // 0.04, the burst comes in the frame from 0.08 to 0.12.
    if (from <= emitter.delay) {
      for (int made = 0; made < emitter.count; ++made) Spawn(emitter, position);
    }

    const bool isStream = emitter.perSecond > 0 || emitter.perUnit > 0;
    if (!isStream || (emitter.seconds > 0 && from >= emitter.delay + emitter.seconds)) continue;
    hasMoreToCome = true;
    // Fractions carry over, so slow streams keep their rate: at 45 a second and frames of 0.02,
    // 0.9 is owed and none is made, then 1.8 is owed, one is made and 0.8 stays.
    owed_[index] += emitter.perSecond * frameSeconds + emitter.perUnit * glm::distance(lastPosition_, position);
    const int due = static_cast<int>(owed_[index]);
    // Spread along the way moved: four particles start at 0, 1/4, 1/2 and 3/4 of it, and the end
    // is left to the next frame. With none due the loop is skipped, so nothing is divided by 0.
    for (int made = 0; made < due; ++made)
      Spawn(emitter, Lerp(lastPosition_, position, static_cast<float>(made) / due));
    owed_[index] -= due;
  }

  lastPosition_ = position;
  isEmitting_ = hasMoreToCome;
  // A repeating effect starts from 0, not from the time by which it overshot.
  if (effect_->repeatSeconds > 0 && playedSeconds_ >= effect_->repeatSeconds) Play();
}

// The system's own material comes first, then that of a mesh on the same object, then white.
Color ParticleSystem::Tint() const {
  if (material_) return material_->color;
  const MeshRenderer* renderer = GetObject().Get<MeshRenderer>();
  return renderer != nullptr && renderer->GetMaterial() ? renderer->GetMaterial()->color : kWhite;
}

void ParticleSystem::Spawn(const Emitter& emitter, Vec3 from) {
  Random& random = Engine::Get().effectsRandom;
  const auto within = [&](Vec2 range) { return Lerp(range.x, range.y, random.Fraction()); };
  // Rotation and scale are taken at birth, so turning the object later does not bend the paths of
  // particles in flight.
  const Quat rotation = GetObject().Rotation();
  const float scale = GetObject().Scale().x;

  const Vec3 direction = LookRotation(emitter.direction) * DirectionWithin(emitter.spread, random);
  // Moving out along the flight direction makes particles leave from the surface of a ball. `area`
  // then shifts each by up to half its size either way.
  Vec3 offset = emitter.at + direction * emitter.radius;
  for (int axis = 0; axis < 3; ++axis) offset[axis] += emitter.area[axis] * (random.Fraction() - 0.5f);
  const Color color = emitter.colors[random.Range(0, static_cast<int>(emitter.colors.size()))];

  // The origin is a world position, unless the emitter follows: then it is relative to the object,
  // whose position is added when drawing. The emitter pointer stays good because effects are kept
  // for the whole run.
  particles_.push_back({
      .emitter = &emitter,
      .birth = Engine::Get().Time(),
      .life = within(emitter.life),
      .scale = scale,
      .size = within(emitter.size),
      .origin = (emitter.follow ? Vec3(0) : from) + rotation * offset * scale,
      .velocity = rotation * direction * within(emitter.speed),
      .spinAxis = DirectionWithin({0, 180}, random),
      .angle = within({0, 360}),
      .color = emitter.tinted ? color * Tint() : color,
  });
}

void ParticleSystem::AddDrawItems(std::vector<DrawItem>& items, Quat cameraRotation) const {
  if (particles_.empty()) return;
  const double now = Engine::Get().Time();
  const Vec3 position = GetObject().DrawMatrix()[3];
  // Flat particle models lie on the ground, facing up.
  const Quat upright = cameraRotation * AngleAxis(-90, kRight);

  for (const Particle& particle : particles_) {
    const Emitter& emitter = *particle.emitter;
    // Subtracted as doubles and only then narrowed, so that short ages stay exact however long the
    // app has run.
    const auto age = static_cast<float>(now - particle.birth);
    const float t = Clamp01(age / particle.life);

    // Drag makes speed decay exponentially; `coasted` is the integral of that decay and `fallen`
    // the integral of `coasted`. At drag 1 and age 1 they are about 0.63 and 0.37, against 1 and
    // 0.5 without drag, where the formulas would divide by zero.
    const float slowing = std::exp(-emitter.drag * age);
    const float coasted = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
    const float fallen = emitter.drag > 0 ? (age - coasted) / emitter.drag : age * age / 2;
    const Vec3 flown = particle.velocity * coasted - kUp * (emitter.gravity * fallen);

    const float angle = particle.angle + emitter.spin * age;
    Quat rotation;
    switch (emitter.faces) {
      case Emitter::Facing::Tumble:
        rotation = AngleAxis(angle, particle.spinAxis);
        break;
      case Emitter::Facing::Camera:
        // The spin acts first, about the flat model's own up axis, so the particle turns within
        // the plane that faces the camera.
        rotation = upright * AngleAxis(angle, kUp);
        break;
      case Emitter::Facing::Ground:
        rotation = AngleAxis(angle, kUp);
        break;
      case Emitter::Facing::Motion:
        // The velocity at this age, the derivative of `flown`. The spin is not used here.
        rotation = LookRotation(particle.velocity * slowing - kUp * (emitter.gravity * coasted));
        break;
    }

    const Vec3 place = (emitter.follow ? position : Vec3(0)) + particle.origin + flown * particle.scale;
    const float size = particle.size * particle.scale * Sample(emitter.sizes, t);
    // The item points at the emitter's mesh pointer, which outlives the particle. The sampled
    // alpha scales the colour's own and does not replace it.
    items.push_back({&emitter.mesh, emitter.shading, Compose(place, rotation, Vec3(size)),
                     particle.color.WithAlpha(particle.color.a * Sample(emitter.alphas, t))});
  }
}

}  // namespace orbitra
