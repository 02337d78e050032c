#pragma once

#include <string>
#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

/// One brand that the main menu shows in turn.
struct CBranding {
  std::string name;
  std::string imglink;
  /// Opened by a tap.
  std::string androidlink;
  std::string ioslink;
  /// The name of a built-in picture, found by `name` when the branding is loaded; never stored.
  std::string brandImage;
  bool disableSpriteAndroid = true;
  bool disableSpriteIOS = true;
  float holdtime = 0;

  ORBITRA_RECORD(name, imglink, androidlink, ioslink, disableSpriteAndroid, disableSpriteIOS, holdtime)
};

struct CAllBrandingData {
  float refreshRate = 0;
  bool allowBranding = false;
  std::vector<CBranding> m_lstOfBranding;

  ORBITRA_RECORD(refreshRate, allowBranding, m_lstOfBranding)
};

/// A brand picture that ships with the game.
struct CBrandImageData {
  std::string name;
  std::string brandImage;
};

}  // namespace orbitra
