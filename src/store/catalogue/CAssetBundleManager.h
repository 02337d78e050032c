#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/storage/Files.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

struct AssetBundleData;

/// The bundles loaded from the game's read-only folder. A bundle is one picture file, or a folder of them.
class CAssetBundleManager final : public Component {
 public:
  enum class AssetBundleType { Scene, Object, Image, Material, Sprite };

  explicit CAssetBundleManager(Path folder);
  ~CAssetBundleManager() override;

  /// Once a run for each name. The name comes from the catalogue, so only a plain file name is accepted.
  void LoadLocalAssetBundle(const std::string& bundleName, AssetBundleType a_type);
  /// Records the bundle again at every call, and loads no picture. The record names its last asset, whichever
  /// `assetName` says.
  void LoadLocalAssetBundle(const std::string& bundleName, const std::string& assetName, AssetBundleType a_type);
  /// Names are matched exactly, letter case included.
  const AssetBundleData* GetAssetBundleDataByName(std::string_view a_assetBundleName) const;
  void RemoveAssetBundleDataByName(std::string_view name);
  /// Closes a loaded bundle: the scene named by its asset is unloaded if it is the loaded one, and its record goes, and
  /// its picture with it. The bundles here hold pictures, so in the game no scene carries such a name.
  void UnLoadAssetBundle(std::string_view name);

  /// Takes the cannons' thumbnails from bundles in place of the built-in pictures.
  bool m_bLoadFromAssetbundle = false;

 private:
  Path folder_;
  std::vector<std::unique_ptr<AssetBundleData>> m_lstOfAssetBundleData;
};

struct AssetBundleData {
  std::string m_BundleName;
  /// The last of its assets.
  std::string m_AssetName;
  /// For a `Sprite` bundle, the first of its assets.
  Sprite m_sprite;
  CAssetBundleManager::AssetBundleType m_Type{};
};

/// A cannon's pictures. The thumbnail comes from its bundle when that is loaded, else from the built-in pictures; the
/// popups and the daily bonus always take the built-in one. All are empty for a cannon that has none.
Sprite CannonThumbnail(int cannonId);
Sprite BuiltInThumbnail(int cannonId);
Sprite CannonNamePicture(int cannonId);

}  // namespace orbitra
