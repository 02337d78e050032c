#pragma once

#include <string>

#include "platform/render/Mesh.h"
#include "platform/scene/Template.h"
#include "play/towers/SingleTowerNew.h"

namespace orbitra {

class TowerHandler;

/// Gives a base's tower selector one hidden tower of each kind.
void AddTowers(TowerHandler& selector);

// ---- What the towers are made of

/// A tile that is as solid as it looks.
Tile& AddTile(Object& object, MeshPtr shape);
/// Makes `object` the coin that ends a sub-level.
void AddGiftBox(Object& object);
TileEffectHandler& AddTileBurst(Object& parent, std::string name);
/// Has `spinning` turn as `tower` tells it.
void AddSpin(Tower& tower, Object& spinning);
/// Makes `object` a column with its holder and bursts.
SingleTowerNew& AddColumn(Object& object, SingleTowerNew::Role role, Template<Tile> tileTemplate);

}  // namespace orbitra
