#pragma once

#include <vector>

#include "platform/render/Material.h"

/// The materials that the rules hand around. Each call makes new ones, so a scene asks once and keeps them.
namespace orbitra::Palette {

/// The colours to match, by colour number. They stay apart for colour-blind players too.
std::vector<MaterialPtr> PlayColors();
MaterialPtr Kaboom();
/// A ball with no colour loaded, and the light half of a ring that is not yet in play.
MaterialPtr White();
MaterialPtr Gray();
/// For a base's disc: the desert's, then the water's.
std::vector<MaterialPtr> Grounds();

}  // namespace orbitra::Palette
