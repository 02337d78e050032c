#pragma once

#include "platform/scene/Template.h"

namespace orbitra {

class BallPool;
class Base;
class PlayBase;

Object& AddHidden(Object& parent, std::string name, Vec3 position = {});

/// Gives a pool its balls and the two looks that are not in the palette.
void EquipPool(BallPool& pool);

/// Builds under `center` all that a base of either kind has but its ground, and links it to `base`. `floorY` is the
/// height of the floor above `center`.
void AddBaseParts(PlayBase& base, Object& center, float floorY);

Template<Base> PathBaseTemplate();

}  // namespace orbitra
