/*
 * Builds ad cards from a list of tips as children of one object in the start scene, each named
 * after its format. Load only decides whether there is an ad, and the card is made when it is
 * shown. For a full-screen ad, a FullScreenCard component is added to the card; it runs the
 * countdown, takes keys and sound, and reports the end through Close.
 */
#include "platform/desktop/HouseAds.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/base/EnumName.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

constexpr const char* kTipsFile = "ads/tips.json";

/// Holds the keys and the sound until its card is closed or, for a video, has run out.
class FullScreenCard final : public Component {
 public:
  FullScreenCard(bool isVideo, Callback<const Result<bool>&> onEnd) : isVideo_(isVideo), onEnd_(std::move(onEnd)) {}

 private:
  void OnCreate() override {
    // The button, like the back key, ends a video without its reward.
    Listen(GetObject().At<Button>("BtnCloseAd").onClick, [this] { Close(false); });
    // Closing on the release keeps both halves of the key stroke from the page underneath.
    Engine::Get().input.GrabKeys({this, [this](const KeyEvent& event) {
                                    if (event.key == Key::Back && !event.isDown) Close(false);
                                  }});
    Services::Get().audio->SetPaused(true);
  }

  void OnFrame(float frameSeconds) override {
    // Only videos count time, and a paused engine stops the count.
    if (!isVideo_ || Engine::Get().IsPaused()) return;
    watchedSeconds_ += frameSeconds;
    const float secondsLeft = HouseAds::kVideoSeconds - watchedSeconds_;
    // Returns at once, as the card has been destroyed and its widgets must not be updated.
    if (secondsLeft <= 0) return Close(true);
    GetObject().At<Image>("Progress/Fill").SetFillAmount(watchedSeconds_ / HouseAds::kVideoSeconds);
    // With 1.2 of 5 seconds watched, 3.8 are left and the text counts 4. Rounding up never shows
    // 0, since that case has already closed the card.
    GetObject().At<Text>("TxtCountdown").SetText(fmt::format("Reward in {}", std::ceil(secondsLeft)));
  }

  void Close(bool hasRunOut) {
    GetObject().Destroy();
    Services::Get().audio->SetPaused(false);
    // The listener is told last, when the sound is back on.
    onEnd_(hasRunOut);
  }

  bool isVideo_;
  Callback<const Result<bool>&> onEnd_;
  float watchedSeconds_ = 0;
};

}  // namespace

HouseAds& HouseAds::Get() {
  if (!instance_) instance_ = Engine::Get().StartScene().AddChild("HouseAds").Add<HouseAds>();
  return *instance_;
}

std::string_view HouseAds::OnScreen() {
  // Runs from the topmost format down, so a video is named even while a banner is up. If HouseAds
  // was never made, the list is empty and asking does not create it.
  for (const Format format : {Format::video, Format::interstitial, Format::rectangle, Format::banner}) {
    for (const Object* card : instance_ ? instance_->GetObject().Children() : std::vector<Object*>()) {
      if (card->IsShown() && card->Name() == EnumName(format)) return EnumName(format);
    }
  }
  return "";
}

void HouseAds::OnCreate() {
  tips_ = Assets::Load<std::vector<Tip>>(kTipsFile);
  // AddCard takes a remainder by the number of tips, which must not be zero.
  if (tips_.empty()) throw AssetError(kTipsFile, "there are no tips");
}

void HouseAds::Load(const std::string& id, Callback<const Status&> onAnswer) {
  CallAfter(kLoadSeconds, [hasAd = !id.empty(), onAnswer = std::move(onAnswer)] {
    // The connection is checked when the delay ends, not when the load was asked for, and its
    // failure takes precedence over an empty id.
    if (!Services::Get().network->IsReachable()) return onAnswer(Failure{"no connection"});
    onAnswer(hasAd ? Status(kOk) : Failure{"no fill"});
  });
}

Object& HouseAds::AddCard(Format format) {
  // All formats share one rotation: with three tips, the cards get tips 0, 1, 2 and then 0 again.
  const Tip& tip = tips_[cardsMade_++ % tips_.size()];
  // OnScreen finds cards by this name, so it must remain the format's own.
  return GetObject().BuildChild(std::string(EnumName(format)), [&](Object& card) {
    ApplyLayout(card, fmt::format("pages/Ads#{}", EnumName(format)));
    card.At<Image>("Tip/Picture/Icon").SetSprite(Sprite::Named(tip.icon));
    card.At<Text>("Tip/TxtTitle").SetText(tip.title);
    card.At<Text>("Tip/TxtText").SetText(tip.text);
  });
}

void HouseAds::ShowFullScreen(Format format, Callback<const Result<bool>&> onEnd) {
  // Nothing clears the reference when a card closes, so whether the object is alive decides if
  // another may start.
  if (fullScreen_ && fullScreen_->IsAlive()) {
    // The refusal is deferred too, so the listener is not called from inside this method.
    CallAfter(0, [onEnd] { onEnd(Failure{"another ad is showing"}); });
    return;
  }
  fullScreen_ = AddCard(format);
  fullScreen_->Add<FullScreenCard>(format == Format::video, std::move(onEnd));
}

}  // namespace orbitra
