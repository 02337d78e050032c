/*
 * Gives the cannon pages their common drawing, repeated voice and network buttons. The drawing and
 * the video button work on m_currentSelectedCannon, which a derived page sets beforehand. A
 * rewarded video goes through PayWithVideo, and the page then learns the outcome from
 * OnVideoCounted.
 */
#include "store/catalogue/CannonPage.h"

#include "core/data/PlayerData.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/ShowRewardedVideo.h"
#include "platform/ui/Widgets.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CannonOwnership.h"

namespace orbitra {
namespace {

constexpr float kSecondsBetweenVoices = 10;

void ShowBadge(Object& badge, int count) {
  badge.SetActive(count > 0);
  badge.At<Text>("Image/Text").SetNumber(count);
}

// Waits before it plays, so the voice is heard after 10, 20 and 30 seconds and not at the start.
// The loop has no end of its own and runs until its handle is stopped.
Routine RepeatVoice(SoundType voice) {
  for (;;) {
    co_await Seconds{kSecondsBetweenVoices};
    PlaySound(voice);
  }
}

}  // namespace

void CannonPage::ShowNameAndBadges(const Object& namePicture, Object& badges) const {
  const CCannonItem& cannon = m_currentSelectedCannon;
  namePicture.Require<Image>().SetSprite(CannonNamePicture(cannon.ID));
  badges.SetActive(cannon.noOfKaboom > 0 || cannon.noOfSlowTime > 0);
  ShowBadge(badges.At("Powerup/Bomb"), cannon.noOfKaboom);
  ShowBadge(badges.At("Powerup/Timer"), cannon.noOfSlowTime);
}

void CannonPage::StartPropSoundTimer(SoundType voice) {
  // Stopped while the handle still refers to the old routine; after the assignment it refers to
  // the new one.
  voiceTimer_.Stop();
  voiceTimer_ = StartRoutine(RepeatVoice(voice));
}

void CannonPage::OnClickBtnWatchAd() {
  if (!Utility::CheckInternet(true)) return;
  const auto onResult = [this, cannon = m_currentSelectedCannon](bool isRewarded) {
    // The payment is an argument, so it is complete before OnVideoCounted runs and the page can
    // read the new count.
    if (isRewarded) OnVideoCounted(cannon, PayWithVideo(cannon));
  };
  GetObject().Require<ShowRewardedVideo>().ShowVideo({this, onResult});
}

void CannonPage::OnClickBtnReferAndEarn() {
  if (!Utility::CheckInternet(true)) return;
  const bool canInvite = PlayerDataHandler::playerData.loginType == LoginType::FB || m_GameFSM().m_PlayGameOffline;
  m_UIManager().ShowPage(canInvite ? EUIPageId::ReferProp_Page : EUIPageId::UIReferAndEarnFB);
}

}  // namespace orbitra
