/*
 * Lists the music tracks and sound effects as two scoped enums without explicit values, so
 * inserting or moving an entry changes the number of those after it.
 */
#pragma once

namespace orbitra {

enum class MusicType { MENU_WATER, MENU_DESERT, GAME, LOADING };

enum class SoundType {
  Pop,
  Extra_Point,
  Burst,
  ParticleEffect,
  Prop,
  Btn_Click,
  Tower_Enable,
  // The voices of the twelve cannons.
  Ratbert,
  DVA,
  Stryker,
  boomer,
  UFO,
  mr_tord,
  X_Wing,
  pacifire,
  andy,
  Squirt,
  flipper,
  poppleton,

  BallWater,
  KestrovaLogo,
  HighScore,
  WinScreen,
  LevelFailed,
  BallCoinHit,
  BombBlast,
  BombEquipSound,
  CharacterDie,
  SlowTimePowerupUse,
  TowerBallHit,
  WrongHitRing,
  BallDesert,
};

}  // namespace orbitra
