/*
 * Plays one clip of an `AnimationSet` at a time. `Enter` binds the clip's tracks to objects,
 * `OnFrame` looks for a transition and otherwise moves the clock on, `Pose` writes the values, and
 * `Leave` puts the objects back. Writing visibility can run hooks that come back into these
 * methods, so state is updated before such calls and checked after them.
 */
#include "platform/scene/Animator.h"

#include "platform/base/Log.h"
#include "platform/scene/AnimationSet.h"
#include "platform/scene/Fadeable.h"

namespace orbitra {
namespace {

constexpr int kNoClip = AnimationSet::kNoClip;
/// Forgives the rounding of summed frame times.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

/// A track, the object it drives, and what that object was like before.
struct Animator::Binding {
  using Property = AnimationSet::Property;

  Binding(const AnimationSet::Track& track, Object& object)
      : track(&track),
        object(object),
        fadeable(track.property == Property::Alpha ? &object.Require<Fadeable>() : nullptr),
        rotation(object.LocalRotation()),
        scale(object.LocalScale()),
        alpha(fadeable != nullptr ? fadeable->Alpha() : 1),
        wasActive(object.IsActive()) {}

  void Apply(Vec3 value) {
    switch (track->property) {
      case Property::Position:
        // Only the change is applied, so that others may move the object meanwhile.
        return object->SetLocalPosition(object->LocalPosition() + value - std::exchange(offset, value));
      case Property::Rotation:
        return object->SetLocalRotation(rotation * FromEuler(value));
      case Property::Scale:
        return object->SetLocalScale(scale * value);
      case Property::Alpha:
        return fadeable->SetAlpha(alpha * value.x);
      case Property::Visible:
        return object->SetActive(value.x != 0);
    }
  }

  // The value with which `Apply` undoes the track: zero takes back the position offset and the
  // turn, one restores the scale and alpha, and visibility returns to what it was.
  Vec3 RestValue() const {
    if (track->property == Property::Visible) return Vec3(wasActive ? 1.0f : 0.0f);
    return Vec3(track->property == Property::Scale || track->property == Property::Alpha ? 1.0f : 0.0f);
  }

  const AnimationSet::Track* track;
  // Tested before each `Apply`, as the object may die while the clip plays.
  Ref<Object> object;
  Fadeable* fadeable;
  Vec3 offset;
  Quat rotation;
  Vec3 scale;
  float alpha;
  bool wasActive;
};

Animator::Animator(std::string_view name) : Animator(AnimationSet::Load(name)) {}

Animator::Animator(std::shared_ptr<const AnimationSet> set) : set_(std::move(set)) {}

Animator::~Animator() = default;

void Animator::SetFlag(std::string_view flag, bool value) {
  if (value) {
    flags_.emplace(flag);
  } else {
    flags_.erase(std::string(flag));
  }
}

void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::Play(std::string_view clip, bool loops) {
  const int index = set_->IndexOf(clip);
  // An unknown name leaves the current clip playing.
  if (index == kNoClip) return Log::Alert("{} has no clip \"{}\"", Description(), clip);
  Enter(index, loops);
}

std::string_view Animator::CurrentClip() const {
  return clip_ != kNoClip ? std::string_view(set_->clips[clip_].name) : std::string_view();
}

void Animator::OnEnable() {
  // A clip is already set here if `Play` was called while hidden; `Enter` only noted it then and
  // binds it now. After `OnDisable` none is set, so the start clip plays.
  if (clip_ != kNoClip) return Enter(clip_, loops_);
  if (set_->start != kNoClip) Enter(set_->start, set_->clips[set_->start].loops);
}

void Animator::OnDisable() {
  Leave();
  flags_.clear();
  triggers_.clear();
}

void Animator::OnFrame(float frameSeconds) {
  // Transitions come first, so a clip that has ended can still be left. A clip entered here shows
  // its first pose now and starts its clock next frame.
  if (TakeTransition() || clip_ == kNoClip || hasEnded_) return;
  const AnimationSet::Clip& clip = set_->clips[clip_];
  seconds_ += frameSeconds * speed;
  if (loops_) {
    seconds_ = clip.seconds > 0 ? Repeat(seconds_, clip.seconds) : 0;
  } else if (seconds_ + kTimeTolerance >= clip.seconds) {
    seconds_ = clip.seconds;
    hasEnded_ = true;
  }
  Pose();
  // A hook run by `Pose` may have left this clip, which clears `hasEnded_`. Then neither the next
  // clip nor the event is due.
  if (!hasEnded_) return;
  // The next clip starts before the event is raised, so a listener that calls `Play` has the last
  // word.
  if (clip.next != kNoClip && IsRunning()) Enter(clip.next, set_->clips[clip.next].loops);
  onClipEnd.Raise(clip.name);
}

bool Animator::TakeTransition() {
  // The first due transition in file order wins. A trigger is used up only by a transition whose
  // `from` fits, and waits otherwise.
  for (const AnimationSet::Transition& transition : set_->transitions) {
    if (transition.from != kNoClip && transition.from != clip_) continue;
    const bool isDue = transition.flag.empty()
                           ? triggers_.erase(transition.trigger) != 0
                           : transition.to != clip_ && GetFlag(transition.flag) == transition.flagValue;
    if (!isDue) continue;
    Enter(transition.to, set_->clips[transition.to].loops);
    return true;
  }
  return false;
}

void Animator::Enter(int clip, bool loops) {
  // The old clip must be undone before binding, or the new bindings would record its pose as the
  // rest pose.
  Leave();
  clip_ = clip;
  loops_ = loops;
  if (!IsRunning()) return;
  for (const AnimationSet::Track& track : set_->clips[clip].tracks) {
    bindings_.emplace_back(track, GetObject().At(track.path));
  }
  Pose();
}

void Animator::Leave() {
  clip_ = kNoClip;
  hasEnded_ = false;
  seconds_ = 0;
  // The list is emptied before anything is applied, so a hook that enters another clip does not
  // mix its bindings with these.
  for (Binding& binding : std::exchange(bindings_, {})) {
    if (binding.object) binding.Apply(binding.RestValue());
  }
}

void Animator::Pose() {
  // By index: showing or hiding an object runs hooks, which may change the clip.
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    Binding& binding = bindings_[index];
    if (binding.object) binding.Apply(binding.track->ValueAt(seconds_));
  }
}

}  // namespace orbitra
