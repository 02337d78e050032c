#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace orbitra {

struct AnimationSet;

/// Plays the keyframed clips of a file in `assets/animations/` (see docs/pages.md) on its object and that object's
/// descendants, be they 3D objects or widgets. Flags and triggers choose the clip through the file's transitions; a
/// cut-out figure is simply told which to `Play`.
///
/// A clip works on top of the pose it finds, and puts that pose back when it is left. Hiding the object forgets the
/// flags and triggers, and showing it begins again with the file's first clip.
class Animator final : public Component {
 public:
  /// As in "animations/Mascot". Throws `AssetError` for a faulty file.
  explicit Animator(std::string_view name);
  explicit Animator(std::shared_ptr<const AnimationSet> set);
  ~Animator() override;

  void SetFlag(std::string_view flag, bool value);
  bool GetFlag(std::string_view flag) const { return flags_.contains(flag); }
  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view trigger);

  /// From its beginning. A clip that does not loop holds its last pose. On a hidden object it begins when that is
  /// shown.
  void Play(std::string_view clip, bool loops);
  /// Empty while nothing plays.
  std::string_view CurrentClip() const;

  /// A clip that does not loop has run out: its name.
  Event<const std::string&> onClipEnd;
  float speed = 1;

 private:
  struct Binding;

  void OnEnable() override;
  void OnFrame(float frameSeconds) override;
  void OnDisable() override;

  bool TakeTransition();
  void Enter(int clip, bool loops);
  void Leave();
  void Pose();

  std::shared_ptr<const AnimationSet> set_;
  std::set<std::string, std::less<>> flags_;
  std::set<std::string, std::less<>> triggers_;
  std::vector<Binding> bindings_;
  int clip_ = -1;
  bool loops_ = false;
  bool hasEnded_ = false;
  float seconds_ = 0;
};

/// The player of a cut-out figure's named clips.
using CutOutPlayer = Animator;

}  // namespace orbitra
