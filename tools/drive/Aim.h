#pragma once

namespace orbitra::drive {

/// What would become of a shot.
enum class Outcome {
  /// It takes a tile, or hits the coin.
  Hit,
  WrongRing,
  WrongTile,
  /// It is lost, is stopped by a tower's core, or meets two colours at once.
  Other,
};

/// Follows the ball that a press `delay` seconds from now would fire at the base in play. It knows no kind of tower:
/// it moves each collider on as the motions of its ancestors will, and sees what the ball meets first.
Outcome PredictShot(float delay);

/// Whether a ring or a tower may change its sense of turning within that many seconds.
bool MayTurnRoundWithin(float seconds);

}  // namespace orbitra::drive
