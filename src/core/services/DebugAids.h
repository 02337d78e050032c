#pragma once

#include <string_view>

#include "platform/base/PerRun.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Text;

/// The frame rate, in the text on its own object. The launch hides it unless this is a debug build.
class DisplayFBS final : public Component {
 public:
  /// Seconds between two samples.
  float refresh = 0.5f;

 private:
  void OnCreate() override;
  void OnFrame(float frameSeconds) override;

  Ref<Text> txtFPS;
  float timer = 0;
  /// The frame time, smoothed so that one slow frame does not make the rate jump.
  float timeLasp = 0;
  int avgFrameRate = 0;
};

/// A log for several developers, each of whom sees only their own lines and everybody's.
class CLog final : public Component {
 public:
  enum class User { AllUsers, Dev_01, Dev_02, User01, User02, User03, User04 };
  enum class LogColors {
    None,
    Red,
    Orange,
    DullGreen,
    Green,
    BrightBlue,
    Yellow,
    DullRed,
    Purple,
    Greenish,
    DarkPurple,
    Brownish,
    DirtyGreen,
    WashedUpRed
  };

  CLog(User user, LogColors color) : user_(user), color_(color) {}

  static void Add(std::string_view message, User user = User::AllUsers);

 private:
  void OnFirstFrame() override;

  static inline User& currentUser_ = PerRun(User::AllUsers);
  static inline LogColors& currentColor_ = PerRun(LogColors::None);
  User user_;
  LogColors color_;
};

/// Tries out a title colour by fading a material to it.
class Test final : public Component {
 public:
  explicit Test(MaterialPtr material) : material_(std::move(material)) {}

  void SetColor();

 private:
  MaterialPtr material_;
};

}  // namespace orbitra
