#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

enum class ThemeType { DEFAULT, DAY, NIGHT, EVENING };

/// The colour tables. An index runs from 0 to 3, as `ThemeType` does.
namespace ThemeUtility {

Color GetColorObject042(int index);
Color GetColorCircleLevel(int index);
Color GetColorDesertRock(int index);
Color GetColorWater(int index);
Color GetColorObject044(int index);
Color GetColorObject051(int index);
Color GetColorObject079(int index);
Color GetColorSkyBox(int index);
Color GetColorFog(int index);
float GetExposureValue(int index);
/// 1 for the player's own leaderboard row and 0 for the others.
Color GetLBTextColor(int index);
/// 0 for the selected cannon and 1 for the others.
Color GetSelectPropColor(int index);

}  // namespace ThemeUtility

/// Lets the look of the mesh on its object be changed.
class ColorChange final : public Component {
 public:
  /// For `object` and its children, as far as they carry the tag.
  static void SetMaterialByTag(const Object& object, std::string_view tag, const MaterialPtr& material);

  void SetMaterial(MaterialPtr mat) const;
  /// Changes the shared material, and with it everything else that is made of it.
  void SetColorWithoutAnimation(Color _targetColor) const;
};

/// A piece of scenery that a theme may recolour.
class EVSObject final : public Component {
 public:
  void SetColorwithoutAnimation(Color targetColor) const;
};

/// Fades the sky to a theme. It is disabled except during a fade.
class RendererSettingsHandler final : public Component {
 public:
  void SetData(int _index, bool isSmooth);

 private:
  void OnFrame(float frameSeconds) override;

  Color tempColor;
  float duration = 1;
  int index = 0;
};

/// Holds the themable scenery below its object, grouped by tag, and the sky fade beside it.
class ThemeManager final : public Component {
 public:
  void SetSkyBoxColor(int _index, bool b) const;
  void LoadAllMeshRendererObject();

  std::vector<Ref<EVSObject>> object042;
  std::vector<Ref<EVSObject>> circleLevel;
  std::vector<Ref<EVSObject>> water;
  std::vector<Ref<EVSObject>> object044;
  std::vector<Ref<EVSObject>> object051;
  std::vector<Ref<EVSObject>> object079;

 private:
  void OnCreate() override;
};

}  // namespace orbitra
