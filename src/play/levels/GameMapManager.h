#pragma once

#include <functional>

#include "platform/base/Result.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace orbitra {

class Base;
struct CMapData;

/// Lays out the level's scenery and the bases of its path from one of the layout records.
class GameMapManager final : public Component {
 public:
  /// Whether the level in play has a layout, with a base for each of its sub-levels.
  static Status CheckLayout();
  void CreateGameMap();

  /// The position of the layout in use.
  int mapNo = 0;
  Template<Base> baseTemplate;
  /// Dresses an object as the sea or the desert.
  std::function<void(Object&, bool isDesert)> addWorld;
  /// Dresses an object as scenery of a layout's kind; `number` counts the pieces of that kind.
  std::function<void(Object&, int kind, bool isDesert, int number)> addScenery;

 private:
  void PlaceBase(const CMapData& record);
  void PlaceScenery(const CMapData& record, int number);
};

}  // namespace orbitra
