#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace orbitra {

class CMapItem;
class Object;

/// The pool of level nodes, hidden until the menu lays them out.
std::vector<Ref<CMapItem>> BuildMapNodes(Object& map);

/// The sea and the desert, of which the one under the camera is shown, and a hidden object for each kind of scenery
/// that the loaded map names. Such a kind is 100 times its `SceneryKind` plus a number of its own.
std::vector<Ref<CMapItem>> BuildMapScenery(Object& map);

}  // namespace orbitra
