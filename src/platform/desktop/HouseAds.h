#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/scene/Component.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// The ads of a desktop: cards with the tips of `assets/ads/tips.json`, marked "Ad", drawn over every page. A card
/// takes the pointer from what lies under it; a full-screen one also takes the keys and the sound, as on a phone.
class HouseAds final : public Component {
 public:
  enum class Format { banner, rectangle, interstitial, video };

  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kVideoSeconds = 5;

  /// Made in the start scene when first asked for.
  static HouseAds& Get();
  /// The format of the topmost card, or empty.
  static std::string_view OnScreen();

  /// Answers after `kLoadSeconds`. There is no ad without a connection, and none for an empty id.
  void Load(const std::string& id, Callback<const Status&> onAnswer);
  /// A banner or a rectangle with the next tip. It stays until it is destroyed.
  Object& AddCard(Format format);
  /// Answers when the card has gone, with whether a video ran to its end; fails while another is up.
  void ShowFullScreen(Format format, Callback<const Result<bool>&> onEnd);

 private:
  struct Tip {
    std::string title;
    std::string text;
    std::string icon;

    ORBITRA_RECORD(title, text, icon)
  };

  void OnCreate() override;

  static inline Ref<HouseAds> instance_;
  std::vector<Tip> tips_;
  std::size_t cardsMade_ = 0;
  Ref<Object> fullScreen_;
};

}  // namespace orbitra
