#pragma once

#include "platform/base/Math.h"

/// The measures to which the models in assets/models/ and the layouts in GameMapData.json are made. Colliders,
/// waypoints and cameras take theirs from here.
namespace orbitra::Sizes {

/// World heights of the sea or sand, and of the floor: a base's disc, a pier's deck, the cannon's feet.
inline constexpr float kGroundY = -0.12f;
inline constexpr float kFloorY = 0.07f;

inline constexpr float kTileHeight = 0.12f;
inline constexpr float kTileRadius = 0.21f;
/// The middle of the tile that stands on the floor.
inline constexpr float kFiringY = 0.131f;
inline constexpr float kGiftSize = 0.22f;
inline constexpr float kBallRadius = 0.042f;

inline constexpr float kRingInnerRadius = 0.47f;
inline constexpr float kRingRadius = 0.54f;
inline constexpr float kRingHeight = 0.1f;

/// From the tower's axis to an arm's boxes, and to a pole with its drum.
inline constexpr float kArmReach = 0.27f;
inline constexpr Vec3 kDrumOnPole{0, 0.25f, 0.24f};
inline constexpr float kArmCoreRadius = 0.1f;
inline constexpr float kArmCoreTop = 0.97f;
inline constexpr float kPoleRadius = 0.022f;
inline constexpr float kPoleFoot = -0.32f;

/// Along a path: from one base to the next, and back from a base to where the cannon joins its pier and fires.
inline constexpr float kBaseSpacing = 3.6f;
inline constexpr float kApproachDistance = 2.6f;
inline constexpr float kFiringDistance = 1.4f;
/// From the middle of the turning island to its bases.
inline constexpr float kIslandRadius = 1.5f;

}  // namespace orbitra::Sizes
