#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"
#include "play/levels/LevelInPlay.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr float kDimmedAlpha = 0.5f;

/// What the equipped cannon brought into the level goes before the player's own, which is taken from the level's record
/// online and from the offline record offline.
void Spend(int& fromCannon, int InGameData::*levelCount, UserDataHnadler::OfflineDataType offlineKind) {
  UserDataHnadler& userData = *AppController::Instance().userDataHnadler;
  if (fromCannon > 0) {
    --fromCannon;
  } else if (Utility::IsInternetAvailable(false) && !CGameFSM::Instance().m_PlayGameOffline) {
    --(userData.m_InGameData.*levelCount);
    userData.SaveInGameData();
  } else {
    userData.SetOfflineData(-1, offlineKind);
  }
}

}  // namespace

void UIGame::PowerUpButton::Find(Object& object, std::string_view countBoxPath) {
  button = object.Require<Button>();
  art = object.At<Widget>("Icon");
  videoIcon = object.At("VIdeoIcon");
  countBox = object.At(countBoxPath);
  txtCount = countBox->At<Text>("Text");
  videosLeft = Rules().Rv_Powerup_Max_Count;
}

void UIGame::PowerUpButton::Display(int total) const {
  const bool offersVideo = total <= 0 && Rules().Rv_Powerup_On_Off == 1;
  const int count = std::max(offersVideo ? videosLeft : total, 0);
  videoIcon->SetActive(offersVideo);
  // Beside an offer of videos the box is left as it is.
  if (!offersVideo || count == 0) countBox->SetActive(true);
  txtCount->SetNumber(count);
  SetDimmed(count == 0);
}

// `art` is the kaboom's `powerupKaboomImages` and the slow time's `SlowTimesImages`: one widget that holds a button's
// pictures, in the one record that serves both buttons.
void UIGame::PowerUpButton::SetDimmed(bool dimmed) const { art->SetAlpha(dimmed ? kDimmedAlpha : 1); }

void UIGame::CheckKaboomEmpty(bool b) const {
  kaboom_.videoIcon->SetActive(b);
  kaboom_.countBox->SetActive(!b);
}

void UIGame::FindPowerUps() {
  Object& bar = GetObject().At("Powerup");
  rtPowerup = bar.Require<Widget>();
  kaboom_.Find(bar.At("BtnKaboom"), "TxtPUBG");
  slowTime_.Find(bar.At("BtnSlowRing"), "TxtSTBG");
  imgSlowTimeFill = bar.At<Image>("BtnSlowRing/ImgFill");
  powerupSlowTimesImages = {slowTime_.art->GetObject()};
}

void UIGame::ShowSlowTimeArt(bool shown) const {
  for (const Ref<Object>& art : powerupSlowTimesImages) art->SetActive(shown);
}

void UIGame::OfferPowerUp(PowerUpButton& powerUp, VideoKind kind, int InGameData::*count,
                          std::string_view offlineMessage) {
  if (Rules().Rv_Powerup_On_Off == 0 || powerUp.videosLeft <= 0) return;
  const auto grant = [this, &powerUp, count] {
    --powerUp.videosLeft;
    ++(LevelRecord().*count);
    UserData().SaveInGameData();
    ResetPowerUps(true);
    DisplayKaboom();
    DisplaySlowTimer();
  };
  OfferVideo(kind, offlineMessage, {this, grant});
}

// ---- Kaboom: armed by the button, and spent when the ball's flight ends.

int UIGame::KaboomsOnOffer() const { return std::max(UserData().GetTotalKaboom(), IsKaboomLesson() ? 1 : 0); }

void UIGame::DisplayKaboom() {
  kaboom_.Display(KaboomsOnOffer());
  if (isKaboomArmed_) kaboom_.SetDimmed(true);
}

void UIGame::OnClickBtnKaboom() {
  if (!GameConstants::isIngame || isKaboomArmed_) return;
  if (KaboomsOnOffer() <= 0) {
    return OfferPowerUp(kaboom_, {&RVData::rvk, FirebaseEvents::RV_POWERUP_KABOOM}, &InGameData::m_Kaboom,
                        "No Internet Connection.");
  }
  if (isTileCollieionCompleted) return;

  isKaboomArmed_ = true;
  kaboom_.button->SetInteractable(false);
  firebaseManager().LogEvent(FirebaseEvents::BTN_CLICK_EVENT, FirebaseEvents::BTN_CLICK_PARAMETER, "gp_kaboom");
  if (!m_GameFSM().fTUEStatus.powerUpsKaboomFTUE) HideHint();
  PlayKaboomSound(true);
  OnPowerupEnable.Raise();
  DisplayKaboom();
}

void UIGame::ResetKaboomPowerup() {
  // Only the lesson arms a kaboom that the player does not have, and that one is free.
  if (UserData().GetTotalKaboom() > 0) {
    Spend(GameConstants::propKaboom, &InGameData::m_Kaboom, UserDataHnadler::OfflineDataType::KABOOM);
  }
  DisarmKaboom();
}

void UIGame::DisarmKaboom() {
  if (std::exchange(isKaboomArmed_, false)) PlayKaboomSound(false);
  ResetPowerUps(true);
  DisplayKaboom();
}

void UIGame::ResetPowerUps(bool enabled) const { kaboom_.button->SetInteractable(enabled); }

void UIGame::PlayKaboomSound(bool plays) {
  const AudioManager& audio = AudioManager::instance();
  plays ? audio.PlaySound(SoundType::BombEquipSound) : audio.StopLoopSound(SoundType::BombEquipSound);
  audio.SetMusicVolume(plays ? GameConstants::decreaseSoundValue : GameConstants::fullSound, audio.CurrentMusicType());
}

// ---- Slow time: spent at the press.

void UIGame::DisplaySlowTimer() { slowTime_.Display(UserData().GetTotalSlowtime()); }

void UIGame::OnClickBtnSlowRingTime() {
  if (!GameConstants::isIngame) return;
  if (UserData().GetTotalSlowtime() <= 0) {
    return OfferPowerUp(slowTime_, {&RVData::rvs, FirebaseEvents::RV_POWERUP_SLOWTIME}, &InGameData::m_SlowTime,
                        "No Internet Connection");
  }
  if (isTileCollieionCompleted) return;

  slowTime_.button->SetInteractable(false);
  firebaseManager().LogEvent(FirebaseEvents::BTN_CLICK_EVENT, FirebaseEvents::BTN_CLICK_PARAMETER, "gp_slowtime");
  PlaySound(SoundType::SlowTimePowerupUse);
  OnSlowTimerStart.Raise(GameConstants::currSubLevel);
  ShowSlowTimeArt(false);
  StartRingSlowTime();
  Spend(GameConstants::propSlowTime, &InGameData::m_SlowTime, UserDataHnadler::OfflineDataType::SLOWTIME);
  // The count stays in view beside the countdown, so it tells what is left now, not what there was.
  DisplaySlowTimer();
}

void UIGame::StartRingSlowTime() {
  imgSlowTimeFill->SetActive(true);
  imgSlowTimeFill->SetFillAmount(1);
  m_bEnableSlowRingTimer = true;
  timer = static_cast<float>(Tuning().ringSlowTime);
}

void UIGame::CountDownSlowTime(float stepSeconds) {
  if (!m_bEnableSlowRingTimer) return;
  if (timer <= 0) return StopSlowTimer();
  timer -= stepSeconds;
  imgSlowTimeFill->SetFillAmount(timer / static_cast<float>(Tuning().ringSlowTime));
}

void UIGame::StopSlowTimer() {
  m_bEnableSlowRingTimer = false;
  imgSlowTimeFill->SetActive(false);
  AudioManager::instance().StopLoopSound(SoundType::SlowTimePowerupUse);
  Log::Info("Stop timer");
  ShowSlowTimeArt(true);
  DisplaySlowTimer();
  slowTime_.button->SetInteractable(true);
  OnSlowTimerStop.Raise();
}

}  // namespace orbitra
