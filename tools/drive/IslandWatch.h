#pragma once

#include <optional>

namespace orbitra::drive {

/// What a person learns of the island by watching it: how long it rests at a base before it turns on. It sees the
/// island turn and whether the cannon may fire, and nothing of the island's timers. It forgets all when the level is
/// left.
class IslandWatch {
 public:
  /// Takes in the frame that has just run, `now` seconds into the game.
  void Look(double now);
  /// Whether, by the stays seen so far in this level, the island may carry the base away within that many seconds.
  /// Until it has seen a whole stay, it does not know; once the island has rested well past that, it expects it to
  /// stay.
  bool ExpectsTurnWithin(float seconds) const;
  /// The longest whole stay seen in this level.
  std::optional<double> Stay() const { return stay_; }

 private:
  double now_ = 0;
  /// Since when the island has rested with the cannon free to fire.
  std::optional<double> restSince_;
  bool wasOtherwise_ = false;
  std::optional<double> stay_;
};

}  // namespace orbitra::drive
