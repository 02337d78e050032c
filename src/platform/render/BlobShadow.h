#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

class MeshRenderer;

/// A soft shadow that stays on level ground under a moving object and fades as the object rises. A thing that stands
/// still has its shadow in its model instead.
class BlobShadow final : public Component {
 public:
  /// `radius` is in the object's own units; `groundY` is in the world.
  BlobShadow(float radius, float groundY) : groundY(groundY), radius_(radius) {}

  float groundY;

 private:
  void OnCreate() override;
  void OnLateFrame(float frameSeconds) override;

  float radius_;
  Ref<MeshRenderer> blob_;
};

}  // namespace orbitra
