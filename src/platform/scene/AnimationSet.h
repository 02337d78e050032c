#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Curve.h"

namespace orbitra {

/// The clips and transitions of one animation file.
struct AnimationSet {
  static constexpr int kNoClip = -1;

  enum class Property { Position, Rotation, Scale, Alpha, Visible };

  struct Key {
    float time = 0;
    Vec3 value;
    /// Of the way to this key.
    Ease ease = Ease::InOutSine;
  };

  struct Track {
    std::string path;
    Property property = Property::Position;
    std::vector<Key> keys;

    Vec3 ValueAt(float time) const;
  };

  struct Clip {
    std::string name;
    float seconds = 0;
    bool loops = false;
    int next = kNoClip;
    std::vector<Track> tracks;
  };

  /// Has a trigger or a flag.
  struct Transition {
    /// `kNoClip` stands for any.
    int from = kNoClip;
    int to = kNoClip;
    std::string trigger;
    std::string flag;
    bool flagValue = true;
  };

  /// Both throw `AssetError`. A file is read once.
  static std::shared_ptr<const AnimationSet> Load(std::string_view name);
  static std::shared_ptr<const AnimationSet> Parse(std::string_view fileName, std::string_view text);

  int IndexOf(std::string_view clip) const;

  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  int start = kNoClip;
};

}  // namespace orbitra
