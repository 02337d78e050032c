/*
 * Brings the held title-data records up to date with the backend. The decrypted version list is
 * compared with the held versions, each difference becomes a Download, and one request asks for
 * all their keys together. The answer is handed text by text to each download's adopt function,
 * and OnAllServerDataLoaded follows, at once when there is nothing to fetch.
 */
#include <functional>

#include "backend/calls/PlayfabHandler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

constexpr const char* kTestLevelsKey = "LevelDataTest";

/// A title-data key to fetch, and what takes its protected text.
struct Download {
  std::string key;
  std::function<Status(const std::string&)> adopt;
};

/// The record that a title-data value holds in its protected form.
template <class Record>
Result<Record> GetDecryptedDataFromBackend(std::string_view text) {
  return CompressionHandler::UnsealRecord<Record>(text);
}

/// Adds a download for each entry that lists another version of `record` than the one held. A key listed twice is
/// fetched twice, and the later version counts.
template <class Record>
void PlanDownload(std::vector<Download>& downloads, const PF_Version& versions, const std::string& name, Record& record,
                  DataCategories category) {
  // The key carries the game's own version number: the name "Bonus" and the number "1.2" give
  // "Bonus_v_1.2". Entries for other numbers do not match and are passed over.
  const std::string key = name + "_v_" + NetworkConstant::GetVersionNumber();
  for (const VersionData& entry : versions.data) {
    if (entry.key != key || entry.value == record.playfab_version_code) continue;
    // The function runs when the answer comes, after the version list is gone, so it copies the
    // version. The record is held by reference and must outlive the request.
    downloads.push_back({key, [&record, version = entry.value, category](const std::string& text) -> Status {
                           Result<Record> fresh = GetDecryptedDataFromBackend<Record>(text);
                           // Returning here leaves the held record and its version untouched, so
                           // the next comparison finds the same difference and asks again.
                           if (!fresh) return Failure{fresh.Error()};
                           record = std::move(*fresh);
                           // Set after the move, which overwrites the whole record, and before the
                           // save, so that the file carries the version that later comparisons go
                           // by.
                           record.playfab_version_code = version;
                           CGameFSM& fsm = CGameFSM::Instance();
                           fsm.GameDataManager().SaveLastDownloadedFile(ToJson(record), category);
                           if (category == DataCategories::CannonItem) fsm.CheckCurrentPropIdInAllCannonData();
                           return kOk;
                         }});
  }
}

// Test levels have no version to compare and are not saved here, so they are fetched on each pass
// that asks for them.
Status AdoptTestLevels(const std::string& text) {
  auto levels = GetDecryptedDataFromBackend<AllLevelData>(text);
  if (!levels) return Failure{levels.Error()};
  CGameFSM::Instance().m_AllLevelData = std::move(*levels);
  Log::Info("-------------Server level data loaded--------------------");
  return kOk;
}

void ReportUnreadable(std::string_view key, std::string_view reason) {
  Log::Alert("The backend's \"{}\" is unreadable and is ignored: {}", key, reason);
}

}  // namespace

void CGameFSM::GetAndSetTitleData(const TextMap& titleData) {
  std::vector<Download> downloads;
  if (const auto listed = titleData.find(GameConstants::s_key_PlayfabVersion); listed != titleData.end()) {
    // An unreadable list is reported and plans nothing; the held records stay in use and the step
    // still goes on.
    if (const auto versions = GetDecryptedDataFromBackend<PF_Version>(listed->second)) {
      PlanDownload(downloads, *versions, NetworkConstant::GetPlatfrom(), m_ServerConfigData,
                   DataCategories::ServerConfig);
      PlanDownload(downloads, *versions, GameConstants::s_key_cannonData, m_AllCannonData, DataCategories::CannonItem);
      PlanDownload(downloads, *versions, GameConstants::s_key_DailyBonusData, m_AllDailyBonusData,
                   DataCategories::DailyBonus);
    } else {
      ReportUnreadable(listed->first, versions.Error());
    }
  }
  if (m_IsLoadLevelDataFromPlayFab && m_connectionType == ConnectionType::Stagging) {
    downloads.push_back({kTestLevelsKey, AdoptTestLevels});
  }
  if (downloads.empty()) return OnAllServerDataLoaded();

  std::vector<std::string> keys;
  keys.reserve(downloads.size());
  for (const Download& download : downloads) keys.push_back(download.key);
  // The downloads are copied into the callback, since the local vector ends with this method while
  // the answer comes later.
  const auto adoptAll = [this, downloads](const GetTitleDataResult& result) {
    for (const Download& download : downloads) {
      const auto text = result.Data.find(download.key);
      // A key that the answer lacks is skipped without a report, and its record stays as it was.
      if (text == result.Data.end()) continue;
      // One unreadable text does not stop the others: each download is adopted or reported by
      // itself.
      if (const Status adopted = download.adopt(text->second); !adopted)
        ReportUnreadable(download.key, adopted.Error());
    }
    OnAllServerDataLoaded();
  };
  m_APPController->playfabHandler->GetGameTitleDataWithKey(std::move(keys), {this, adoptAll});
}

}  // namespace orbitra
