#pragma once

#include "platform/storage/Record.h"

namespace orbitra {

/// The tuning of play.
struct CGameData {
  /// A shot's impulse is this, plus the cannon's own speed over the divisor, plus the extra on a circular level.
  float ballSpeed = 4.8f;
  float ballSpeedDivideValue = 5;
  float ballSpeedForCircularLevel = 3.2f;
  /// The rings' speed during slow time.
  float slowSpeedPercentage = 60;
  float moveSpeedOfCannon = 1.5f;
  float rotSpeedOfCannon = 5;
  /// Seconds that a failed ball takes to fly back to the cannon, and the height of its arc.
  float reverseBallSpeed = 1;
  float acrHeight = 0.4f;
  /// Tiles that a kaboom ball removes.
  int powerUpsExtraPoint = 3;
  /// Seconds of slow time.
  int ringSlowTime = 15;
  /// The spin of a cannon on display, in degrees a second.
  float cannonRotationSpeed = 80;
  /// Added to the tower's spin by a coin hit.
  float coinRotationSpeed = 200;
  /// Coin hits that finish a sub-level.
  int coinsCollistionLength = 5;
  /// Seconds that one ring turn of the tutorial takes, and the hits that its lesson asks for.
  float ringRotationSpeedFTUE = 10;
  int fTUEBallHitCounterLength = 2;
  /// The scale of the balls fired at a tower of kind 3.
  float T3BallSize = 0.7f;
  /// Points for a tile and for a near miss.
  int correctRingHit = 10;
  int nearMiss = 1;
  /// The time bonus is about this over the level's seconds.
  float xDeltaTimeConstant = 10000;
  /// The level whose first win plays the cannon-unlock camera move.
  int PropAnimLevelNo = 0;
  /// Where the tutorial is, both counted from 1.
  int TLevel = 1;
  int TSubLevel = 3;

  ORBITRA_RECORD(ballSpeed, ballSpeedDivideValue, ballSpeedForCircularLevel, slowSpeedPercentage, moveSpeedOfCannon,
                 rotSpeedOfCannon, reverseBallSpeed, acrHeight, powerUpsExtraPoint, ringSlowTime, cannonRotationSpeed,
                 coinRotationSpeed, coinsCollistionLength, ringRotationSpeedFTUE, fTUEBallHitCounterLength, T3BallSize,
                 correctRingHit, nearMiss, xDeltaTimeConstant, PropAnimLevelNo, TLevel, TSubLevel)
};

}  // namespace orbitra
