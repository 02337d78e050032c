#include "core/services/DebugAids.h"

#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace orbitra {

void DisplayFBS::OnCreate() { txtFPS = GetObject().Require<Text>(); }

void DisplayFBS::OnFrame(float frameSeconds) {
  // Each frame moves the smoothed time this share of the way towards its own.
  constexpr float kSmoothing = 0.2f;
  timeLasp = timeLasp > 0 ? timeLasp + (frameSeconds - timeLasp) * kSmoothing : frameSeconds;
  timer = timer > 0 ? timer - timeLasp : refresh;
  if (timer > 0 || timeLasp <= 0) return;
  avgFrameRate = static_cast<int>(1 / timeLasp);
  txtFPS->SetText(fmt::format("{} FPS", avgFrameRate));
}

void CLog::OnFirstFrame() {
  currentUser_ = user_;
  currentColor_ = color_;
}

void CLog::Add(std::string_view message, User user) {
  constexpr const char* kColors[] = {"030303", "FF0000", "FF9933", "669999", "52CC29", "99CCFF", "FFFF00",
                                     "CC6699", "D96EBF", "66FFCC", "666699", "AC5930", "BAC74A", "E38B81"};
  if (user != User::AllUsers && user != currentUser_) return;
  Log::Info("<color=#{}>[{}] </color>", user == User::AllUsers ? "FFFFFF" : kColors[static_cast<int>(currentColor_)],
            message);
}

void Test::SetColor() {
  // Static, so the tween's lambda may use it without capturing it.
  static constexpr Color kTitleColor = Color::Hex(0xBF3900);
  Tween({.seconds = 1, .ease = Ease::Linear},
        [this](float elapsed) { material_->color = material_->color.MixedWith(kTitleColor, elapsed); });
}

}  // namespace orbitra
