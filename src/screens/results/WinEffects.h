#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace orbitra {

/// Scatters twinkling stars over its widget, one after another, while it is shown.
class WinStarAnimation final : public Component {
 public:
  /// `reach` bounds the stars' anchored positions either way.
  WinStarAnimation(Template<Object> star, Vec2 reach) : star_(std::move(star)), reach_(reach) {}

  int totalStar = 4;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine ShowStars();

  Template<Object> star_;
  Vec2 reach_;
  std::vector<Ref<Object>> starList;
};

/// Throws its children, which are images, outward in one burst after another.
class Fireworks final : public Component {
 public:
  /// The first burst comes after `delay` seconds.
  explicit Fireworks(float delay) : delay_(delay) {}

 private:
  void OnEnable() override;
  void OnFrame(float frameSeconds) override;
  void Launch();
  void Pose();

  float delay_;
  float age_ = 0;
  Vec2 center_;
  std::vector<Vec2> reaches_;
};

}  // namespace orbitra
