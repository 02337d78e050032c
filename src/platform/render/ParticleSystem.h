#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

struct DrawItem;
struct Effect;
struct Emitter;

/// Plays an effect of assets/effects/ at its object, turned and scaled with it. Showing the object starts the effect;
/// hiding it removes every particle. A particle's flight is worked out only when it is drawn.
class ParticleSystem final : public Component {
 public:
  explicit ParticleSystem(const std::string& effect, bool playsOnShow = true);

  /// Starts over from wherever the object is at the end of this frame. Particles under way fly on.
  void Play();
  /// Makes no more particles.
  void Stop() { isEmitting_ = false; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  /// Colours the tinted particles that are made from now on. Without one they match the object's own mesh.
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
  const MaterialPtr& GetMaterial() const { return material_; }

  void AddDrawItems(std::vector<DrawItem>& items, Quat cameraRotation) const;

 private:
  struct Particle {
    const Emitter* emitter;
    double birth;
    float life;
    float scale;
    float size;
    Vec3 origin;
    Vec3 velocity;
    Vec3 spinAxis;
    float angle;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame(float frameSeconds) override;

  void Emit(float frameSeconds);
  Color Tint() const;
  void Spawn(const Emitter& emitter, Vec3 from);

  const Effect* effect_;
  MaterialPtr material_;
  bool playsOnShow_;
  bool isEmitting_ = false;
  float playedSeconds_ = 0;
  Vec3 lastPosition_;
  /// For each emitter, the part of a particle that its stream still owes.
  std::vector<float> owed_;
  std::vector<Particle> particles_;
};

}  // namespace orbitra
