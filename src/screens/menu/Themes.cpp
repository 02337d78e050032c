/*
 * Recolours scenery and sky by a theme index. The tables turn the index into a colour or an
 * exposure, and small components put a colour or a material on the mesh of their own object.
 * `ThemeManager` sorts the scenery into groups by tag at creation and starts the sky fade, which
 * `RendererSettingsHandler` carries on frame by frame until it disables itself.
 */
#include "screens/menu/Themes.h"

#include <array>
#include <cstdint>

#include "platform/render/Atmosphere.h"
#include "platform/render/MeshRenderer.h"

namespace orbitra {
namespace ThemeUtility {
namespace {

/// Four colours, by theme or by the two states of a row or a cannon.
using ColorTable = std::array<std::uint32_t, 4>;

constexpr ColorTable object042 = {0xC0AD82, 0xFFAA25, 0x3155C5, 0xCA797A};
constexpr ColorTable circle_level = {0xA19287, 0x6A5648, 0x162A57, 0x653755};
constexpr ColorTable desert_rock = {0x428FEC, 0xC35C29, 0x162A57, 0x653755};
constexpr ColorTable water = {0x03E5B5, 0xFAD129, 0x4963BC, 0x1BBACB};
constexpr ColorTable object044 = {0xEBF2FF, 0xA6770D, 0x144B90, 0xCF4749};
constexpr ColorTable object051 = {0xE9E9E9, 0xCA9729, 0x2B3843, 0xDB5324};
constexpr ColorTable object079 = {0xFFFFFF, 0xDD961E, 0x632982, 0xA64E1B};
constexpr ColorTable skyBox = {0x458BFF, 0x458BFF, 0x4A2963, 0xE74217};
constexpr ColorTable fog = {0x88FFFB, 0xFF702E, 0x4A2963, 0xE74217};
/// Entry 1 for the player's own row, 0 for the others.
constexpr ColorTable LbTextColor = {0xFFFFFF, 0x7D3C0D, 0x4A2963, 0xE74217};
/// Entry 0 for the equipped cannon, 1 for the others.
constexpr ColorTable selectPropColor = {0x55BF1D, 0x848484, 0x4A2963, 0xE74217};
constexpr std::array exposureValue = {0.53f, 1.09f, 1.69f, 1.58f};

// `at` checks the range: an index of 4 throws, and so does -1, which becomes a huge unsigned
// number.
Color Pick(const ColorTable& table, int index) { return Color::Hex(table.at(index)); }

}  // namespace

Color GetColorObject042(int index) { return Pick(object042, index); }
Color GetColorCircleLevel(int index) { return Pick(circle_level, index); }
Color GetColorDesertRock(int index) { return Pick(desert_rock, index); }
Color GetColorWater(int index) { return Pick(water, index); }
Color GetColorObject044(int index) { return Pick(object044, index); }
Color GetColorObject051(int index) { return Pick(object051, index); }
Color GetColorObject079(int index) { return Pick(object079, index); }
Color GetColorSkyBox(int index) { return Pick(skyBox, index); }
Color GetColorFog(int index) { return Pick(fog, index); }
Color GetLBTextColor(int index) { return Pick(LbTextColor, index); }
Color GetSelectPropColor(int index) { return Pick(selectPropColor, index); }
float GetExposureValue(int index) { return exposureValue.at(index); }

}  // namespace ThemeUtility

// Only a tagged object is asked for its `ColorChange`, so untagged ones need none. All the matches
// end up sharing the one material.
void ColorChange::SetMaterialByTag(const Object& object, std::string_view tag, const MaterialPtr& material) {
  const auto apply = [&](const Object& candidate) {
    if (candidate.HasTag(tag)) candidate.Require<ColorChange>().SetMaterial(material);
  };
  apply(object);
  for (const Object* child : object.Children()) apply(*child);
}

void ColorChange::SetMaterial(MaterialPtr mat) const {
  GetObject().Require<MeshRenderer>().SetMaterial(std::move(mat));
}

void ColorChange::SetColorWithoutAnimation(Color _targetColor) const {
  GetObject().Require<MeshRenderer>().GetMaterial()->color = _targetColor;
}

void EVSObject::SetColorwithoutAnimation(Color targetColor) const {
  GetObject().Require<ColorChange>().SetColorWithoutAnimation(targetColor);
}

void RendererSettingsHandler::SetData(int _index, bool isSmooth) {
  duration = isSmooth ? 1 : 0;
  // The exchange stores the new index and hands back the old one, whose colour starts the fade:
  // from 0 to 2 it runs from 0x458BFF to 0x4A2963.
  tempColor = ThemeUtility::GetColorSkyBox(std::exchange(index, _index));
}

void RendererSettingsHandler::OnFrame(float frameSeconds) {
  Atmosphere& sky = Atmosphere::Get();
  const Color targetColor = ThemeUtility::GetColorSkyBox(index);
  // Time left that fits into this frame ends the fade with the exact values. With frames of 0.25
  // s, a fade of 1 s blends at 1, 0.75 and 0.5 left and ends on the fourth frame. A duration of 0
  // ends at once and never reaches the division.
  if (duration > frameSeconds) {
    sky.skyTint = tempColor.MixedWith(targetColor, frameSeconds / duration);
    duration -= frameSeconds;
    return;
  }
  sky.skyTint = targetColor;
  sky.skyExposure = ThemeUtility::GetExposureValue(index);
  SetEnabled(false);
}

void ThemeManager::OnCreate() {
  // Left enabled, the handler would run a fade from its default duration of 1 before a theme was
  // asked for.
  GetObject().Require<RendererSettingsHandler>().SetEnabled(false);
  LoadAllMeshRendererObject();
}

void ThemeManager::SetSkyBoxColor(int _index, bool b) const {
  auto& fade = GetObject().Require<RendererSettingsHandler>();
  // The data goes in before the handler is enabled, so its first frame already has the new target.
  fade.SetData(_index, b);
  fade.SetEnabled(true);
}

void ThemeManager::LoadAllMeshRendererObject() {
  const std::pair<const char*, std::vector<Ref<EVSObject>>&> groups[] = {
      {"Object042", object042}, {"Base", circleLevel},    {"Water", water},
      {"Object044", object044}, {"Object051", object051}, {"Object079", object079}};
  const std::vector<EVSObject*> pieces = GetObject().GetAllInChildren<EVSObject>();
  // `group` refers to the member vector itself, so the lists are filled in place. Clearing first
  // lets a repeated call rebuild them without duplicates.
  for (const auto& [tag, group] : groups) {
    group.clear();
    for (EVSObject* piece : pieces) {
      if (piece->GetObject().HasTag(tag)) group.emplace_back(piece);
    }
  }
}

}  // namespace orbitra
