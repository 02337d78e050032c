#pragma once

namespace orbitra::drive {

/// What would become of a shot.
enum class Outcome {
  /// It takes a tile, or hits the coin.
  Hit,
  WrongRing,
  WrongTile,
  /// It is lost, or is stopped by a tower's core.
  Wasted,
  /// It meets two things at once.
  Other,
};

/// Follows the ball that a press `delay` seconds from now would fire at the base in play. It knows no kind of tower:
/// it moves each collider on as the motions of its ancestors will, and sees what the ball meets first.
Outcome PredictShot(float delay);

/// Whether a ring or a tower may change its sense of turning within that many seconds.
bool MayTurnRoundWithin(float seconds);
/// Whether the island will carry the base away within that many seconds.
bool WillLeaveWithin(float seconds);
/// Whether the loaded ball could hit anything, given time.
bool HasTarget();

}  // namespace orbitra::drive
