#pragma once

namespace orbitra {

class Object;

/// Makes `object` the endless sea or desert with its hills and clouds. While it is shown it keeps under the main
/// camera, and the sky and the light are its own.
void AddWorld(Object& object, bool isDesert);

/// The kinds of scenery in a layout record.
enum class SceneryKind { Rocks = 1, WaterLife = 2, Camp = 3, DesertLife = 4 };

/// Dresses `object` as a piece of scenery that stands on the ground at its origin. Any number is a `variant`; counting
/// them up keeps neighbours from looking alike.
void AddScenery(Object& object, SceneryKind kind, bool isDesert, int variant);

}  // namespace orbitra
