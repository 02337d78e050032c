/*
 * Fills the machine's game content from local data and answers lookups on it. SetOfflineTitleData
 * loads the data categories and then the store catalogue. Other methods derive map lists, brand
 * images and the ball speed from the content members, so that data must be in place before they
 * are called. The player's cannon is held as an id in m_playerData and looked up in
 * m_AllCannonData.
 */
#include <algorithm>

#include "core/data/CGameDataManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/base/Log.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/GameManager.h"
#include "play/levels/InGameHandler.h"
#include "screens/menu/MenuManager.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {

void CGameFSM::SetOfflineTitleData() {
  // The stored flag limits the deletion to one start, so files saved later survive. It has to come
  // before the loads below, which could otherwise pick up the old files.
  if (m_DisableServerData && UtilityPlayerPrefs::Patch_LTD_TitleData_Delete.Get() == 0) {
    DeleteLTDFiles();
    UtilityPlayerPrefs::Patch_LTD_TitleData_Delete.Set(1);
  }
  for (const DataCategories category :
       {DataCategories::CannonItem, DataCategories::Level, DataCategories::Powerup, DataCategories::MenuMap,
        DataCategories::GameMapData, DataCategories::GameData, DataCategories::version, DataCategories::ServerConfig,
        DataCategories::BrandData, DataCategories::DailyBonus}) {
    GameDataManager().LoadLastDownloadedFile(category);
  }
  GetCatlogFileLocally();
  m_AllCannonData.getLocalAssetbundle();
  AdMasterSettings::instance->InitInterstitialTimer();
  AdMasterSettings::instance->InitRVTimer();
}

void CGameFSM::CreateCannonOnBothArea() const {
  // Either target may be missing and is then skipped. InGameHandler is asked only once a
  // GameManager exists.
  CannonsStore* store = MenuManager::instance ? MenuManager::instance->cannonsStore.Get() : nullptr;
  CannonHandler* rig = GameManager::instance ? InGameHandler::Get().cannonHandler.Get() : nullptr;
  for (const CCannonItem& cannon : m_AllCannonData.cannonItemList) {
    if (store != nullptr) store->AddCannon(cannon.ID);
    if (rig != nullptr) rig->AddCannon(cannon.ID);
  }
}

void CGameFSM::OnEnable() { Listen(CompressionHandler::onProcessDone, &CGameFSM::ParseData); }

void CGameFSM::OnDisable() { StopListening(); }

// Only writes the text of two categories to the log; it stores nothing.
void CGameFSM::ParseData(const std::string& text, DataCategories category) const {
  if (category == DataCategories::MenuMap || category == DataCategories::CannonItem) Log::Info("{}", text);
}

// The catalogue file is not in this list, as GetCatlogFileLocally deletes it under a flag of its
// own.
void CGameFSM::DeleteLTDFiles() {
  Log::Info("************Delete old LTD title data***********");
  for (const char* file :
       {GameConstants::s_LTD_GameData, GameConstants::s_LTD_GameMapData, GameConstants::s_LTD_LevelData,
        GameConstants::s_LTD_MenuMapData, GameConstants::s_LTD_PowerUpData, GameConstants::s_LTD_VersionData,
        GameConstants::s_LTD_BrandData}) {
    if (!SaveJsonFile::FileExist(file)) continue;
    SaveJsonFile::DeleteFile(file);
    Log::Info(" Deleted {}", file);
  }
}

void CGameFSM::GetCatlogFileLocally() {
  const char* file = GameConstants::s_LTD_CatlogItemData;
  if (UtilityPlayerPrefs::Patch_LTD_CatlogItem_Delete.Get() == 0 && SaveJsonFile::FileExist(file)) {
    SaveJsonFile::DeleteFile(file);
    Log::Info("*******LTD Catlog item file deleted for patch*********");
  }
  // Set even when there was no file to delete, so a catalogue saved after this call is kept at
  // later starts.
  UtilityPlayerPrefs::Patch_LTD_CatlogItem_Delete.Set(1);
  std::optional<GetCatalogItemsResult> stored = SaveJsonFile::LoadProtected<GetCatalogItemsResult>(file);
  m_CatlogItemData = stored ? std::move(*stored) : GameDataManager().CatlogItemData();
}

void CGameFSM::LoadFTUEStatus() { UtilityPlayerPrefs::LoadRecord(UtilityPlayerPrefs::FTUEStatusJSON, fTUEStatus); }

// Clears the three lists first, so a repeated call adds no duplicates. The kind is tested before
// the nature: a level on water lands only in menuMapLevelList, and a non-level that is neither
// Water nor Desert lands in no list.
void CGameFSM::setMenuMapLevelList() {
  menuMapLevelList.clear();
  waterNatureList.clear();
  desertNatureList.clear();
  for (const CMapData& item : m_MenuMapData.m_MenuMapData) {
    if (item.m_type == CMapData::kLevelKind) {
      menuMapLevelList.push_back(item);
    } else if (item.m_nature == NatureType::Water) {
      waterNatureList.push_back(item);
    } else if (item.m_nature == NatureType::Desert) {
      desertNatureList.push_back(item);
    }
  }
}

// The inner loop runs on after a match, so the last of several pictures with one name wins. A
// brand without a match keeps the image it had.
void CGameFSM::setBrandImages() {
  for (CBranding& brand : m_AllBrandingData.m_lstOfBranding) {
    for (const CBrandImageData& picture : m_BrandImageData) {
      if (picture.name == brand.name) brand.brandImage = picture.brandImage;
    }
  }
}

void CGameFSM::CheckCurrentPropIdInAllCannonData() {
  if (m_AllCannonData.Find(m_playerData.m_propID) == nullptr) m_playerData.m_propID = GameConstants::s_DefaultPropID;
}

// Returns 0 when the player's cannon id is unknown. The cast keeps the fraction: with a base speed
// of 10, a cannon speed of 5 and a divisor of 2, a path level gives 12.5, and other level types
// add ballSpeedForCircularLevel to that.
float CGameFSM::GetBallSpeed() const {
  const CCannonItem* cannon = m_AllCannonData.Find(m_playerData.m_propID);
  if (cannon == nullptr) return 0;
  const CGameData& tuning = m_ALLGameData;
  const float speed = tuning.ballSpeed + static_cast<float>(cannon->ballSpeed) / tuning.ballSpeedDivideValue;
  return GameConstants::levelType == LevelType::PATH_LEVEL ? speed : speed + tuning.ballSpeedForCircularLevel;
}

// The first entry with the id wins, and an unknown id yields an empty string.
std::string CGameFSM::GetThumbnailSprite(int id) const {
  const auto cannon = std::ranges::find(myGameCannonList, id, &CannonPictures::ID);
  return cannon != myGameCannonList.end() ? cannon->m_Thumbnail : "";
}

std::string CGameFSM::GetPropNameSprite(int id) const {
  const auto cannon = std::ranges::find(myGameCannonList, id, &CannonPictures::ID);
  return cannon != myGameCannonList.end() ? cannon->m_PropNameSprite : "";
}

}  // namespace orbitra
