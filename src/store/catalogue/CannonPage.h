#pragma once

#include "core/pages/CUIPage.h"
#include "core/records/CCannonItem.h"

namespace orbitra {

/// What the pages that present one cannon share: its pictures and badges, its voice, and the buttons that need the
/// network.
class CannonPage : public CUIPage {
 protected:
  /// `badges` is the group "Powerup", which is hidden for a cannon that brings no power-ups.
  void ShowNameAndBadges(const Object& namePicture, Object& badges) const;

  /// Repeats the voice every ten seconds, in place of an earlier one, until the page is hidden.
  void StartPropSoundTimer(SoundType voice);
  void StopPropSoundTimer() { voiceTimer_.Stop(); }

  /// Plays a video towards the cannon on show now, whichever is on show when it ends: the loading overlay can be left
  /// while the video is still on its way, and a video must not pay for a cannon that the player came to afterwards.
  /// Needs a `ShowRewardedVideo` on the page's object.
  void OnClickBtnWatchAd();
  virtual void OnVideoCounted(const CCannonItem& /*cannon*/, bool /*isGranted*/) {}
  void OnClickBtnReferAndEarn();

  CCannonItem m_currentSelectedCannon;

 private:
  void OnDisablePage() override { StopPropSoundTimer(); }

  RoutineHandle voiceTimer_;
};

}  // namespace orbitra
