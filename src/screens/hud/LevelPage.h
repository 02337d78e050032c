#pragma once

#include <string_view>

#include "core/pages/CUIPage.h"
#include "core/records/RVData.h"

namespace orbitra {

class Button;
class UserDataHnadler;
struct GeneralSettings;
struct InGameData;

/// What the pages of the game scene share: the player's totals, the record of the level being played, and rewarded
/// videos. A page finds its widgets in `OnStart`, when its scene registers it.
class LevelPage : public CUIPage {
 protected:
  /// How a finished video is counted and reported.
  struct VideoKind {
    int RVData::*counter;
    const char* analyticsTag;
  };

  static const GeneralSettings& Rules();
  static UserDataHnadler& UserData();
  /// Save it after every change.
  static InGameData& LevelRecord();
  static int ReachedLevel();

  /// Plays a video and runs `grant` if the reward is earned. With no connection and no video ready it says
  /// `offlineMessage` instead.
  void OfferVideo(VideoKind kind, std::string_view offlineMessage, Callback<> grant);
  /// The same from a button, which clicks and is then out of use until the video has ended or been given up.
  void OfferVideo(VideoKind kind, Button& button, Callback<> grant);

 private:
  void FreeVideoButton();
  void OnLoaderShowHide(bool isShowing);

  Ref<Button> videoButton_;
};

}  // namespace orbitra
