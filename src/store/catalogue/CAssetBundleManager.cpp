/*
 * Keeps records of the bundles found in one folder and picks the sprite to show for a cannon.
 * getLocalAssetbundle loads a bundle for each thumbnail name in the catalogue, and CannonThumbnail
 * later looks the record up by that same name, so the loading has to come first for a bundle's
 * picture to appear. The records sit behind unique_ptr: a pointer from GetAssetBundleDataByName
 * survives growth of the list, but not the removal of its record.
 */
#include "store/catalogue/CAssetBundleManager.h"

#include <algorithm>

#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

/// In the order of their names; none when the bundle cannot be opened.
std::vector<Path> AssetsOf(const Path& bundle) {
  // With an error_code, a path that cannot be opened does not throw: the iterator starts at its
  // end, the loop runs zero times and the list stays empty.
  std::error_code error;
  if (std::filesystem::is_regular_file(bundle, error)) return {bundle};
  std::vector<Path> assets;
  for (const auto& entry : std::filesystem::directory_iterator(bundle, error)) assets.push_back(entry.path());
  // A directory is read in no fixed order, while the loaders take the first asset as the picture
  // and the last as the recorded name. Given b.png and a.png, the picture is a.png and the name
  // b.png.
  std::ranges::sort(assets);
  return assets;
}

Result<Sprite> LoadPicture(const Path& file) {
  const Result<std::string> bytes = ReadFile(file);
  if (!bytes) return Failure{bytes.Error()};
  return Sprite::Decode(*bytes);
}

Sprite BuiltIn(const std::string& name) { return name.empty() ? Sprite() : Sprite::Named(name); }

}  // namespace

CAssetBundleManager::CAssetBundleManager(Path folder) : folder_(std::move(folder)) {}

CAssetBundleManager::~CAssetBundleManager() = default;

void CAssetBundleManager::LoadLocalAssetBundle(const std::string& bundleName, AssetBundleType a_type) {
  if (GetAssetBundleDataByName(bundleName) != nullptr) return;
  // A name that is refused is never joined to the folder. It gives an empty list and ends in the
  // same error as a missing bundle.
  const std::vector<Path> assets = IsPlainFileName(bundleName) ? AssetsOf(folder_ / bundleName) : std::vector<Path>();
  const bool wantsPicture = a_type == AssetBundleType::Sprite && !assets.empty();
  // This fails only if a picture was wanted and could not be read or decoded. Other types carry an
  // empty sprite past the test below.
  const Result<Sprite> picture = wantsPicture ? LoadPicture(assets.front()) : Sprite();
  // A picture that cannot be read leaves no record, so that the pages show the built-in picture rather than none.
  if (assets.empty() || !picture) return Log::Error("Failed to load AssetBundle!");

  for (const Path& asset : assets) Log::Info("{} {}", bundleName, asset.filename().string());
  m_lstOfAssetBundleData.push_back(
      std::make_unique<AssetBundleData>(AssetBundleData{bundleName, assets.back().filename(), *picture, a_type}));
}

void CAssetBundleManager::LoadLocalAssetBundle(const std::string& bundleName, const std::string& /*assetName*/,
                                               AssetBundleType a_type) {
  const std::vector<Path> assets = IsPlainFileName(bundleName) ? AssetsOf(folder_ / bundleName) : std::vector<Path>();
  if (assets.empty()) return Log::Error("Failed to load AssetBundle!");
  for (const Path& asset : assets) Log::Info("{} {}", bundleName, asset.filename().string());
  // A second record of the same name goes behind the first, and lookups go on returning the first.
  m_lstOfAssetBundleData.push_back(
      std::make_unique<AssetBundleData>(AssetBundleData{bundleName, assets.back().filename(), Sprite(), a_type}));
}

const AssetBundleData* CAssetBundleManager::GetAssetBundleDataByName(std::string_view a_assetBundleName) const {
  for (const auto& bundle : m_lstOfAssetBundleData) {
    if (bundle->m_BundleName == a_assetBundleName) return bundle.get();
  }
  return nullptr;
}

// Erases by address, so of two records with one name only the earlier goes. An unknown name gives
// null, which matches no record.
void CAssetBundleManager::RemoveAssetBundleDataByName(std::string_view name) {
  const AssetBundleData* loaded = GetAssetBundleDataByName(name);
  std::erase_if(m_lstOfAssetBundleData, [loaded](const auto& bundle) { return bundle.get() == loaded; });
}

void CAssetBundleManager::UnLoadAssetBundle(std::string_view name) {
  const AssetBundleData* loaded = GetAssetBundleDataByName(name);
  if (loaded == nullptr) return;
  // The scene's name lives in the record, so the unloading is asked for before the record is
  // destroyed.
  Engine::Get().UnloadScene(loaded->m_AssetName, [](const std::string& scene, int handle) {
    Log::Info("{} OnSceneUnloaded: {}", scene, handle);
  });
  RemoveAssetBundleDataByName(name);
}

void CCannonItemStore::getLocalAssetbundle() const {
  CAssetBundleManager& bundles = *CGameFSM::Instance().m_AsetBundleManager;
  if (!bundles.m_bLoadFromAssetbundle) return;
  for (const CCannonItem& cannon : cannonItemList) {
    bundles.LoadLocalAssetBundle(cannon.thumbnail, CAssetBundleManager::AssetBundleType::Sprite);
  }
}

Sprite CannonThumbnail(int cannonId) {
  const CGameFSM& fsm = CGameFSM::Instance();
  const CCannonItem* cannon = fsm.m_AllCannonData.Find(cannonId);
  // An unknown id and a bundle that was not loaded both end in null here, and so in the built-in
  // picture.
  const AssetBundleData* bundle =
      cannon != nullptr ? fsm.m_AsetBundleManager->GetAssetBundleDataByName(cannon->thumbnail) : nullptr;
  return bundle != nullptr ? bundle->m_sprite : BuiltInThumbnail(cannonId);
}

Sprite BuiltInThumbnail(int cannonId) { return BuiltIn(CGameFSM::Instance().GetThumbnailSprite(cannonId)); }

Sprite CannonNamePicture(int cannonId) { return BuiltIn(CGameFSM::Instance().GetPropNameSprite(cannonId)); }

}  // namespace orbitra
