/*
 * Turns fixed colours into named materials; the two grounds ask for matte shading, and the rest
 * take the default.
 */
#include "scenes/art/Palette.h"

namespace orbitra::Palette {

std::vector<MaterialPtr> PlayColors() {
  // A colour number is a position in this list, 0 for red up to 4 for plum, so reordering changes
  // each number's look.
  return {MakeMaterial("Red", Color::Hex(0xE8283F)), MakeMaterial("Yellow", Color::Hex(0xFFD21F)),
          MakeMaterial("Blue", Color::Hex(0x2457F5)), MakeMaterial("Mint", Color::Hex(0x7DF5D0)),
          MakeMaterial("Plum", Color::Hex(0x3D1260))};
}

MaterialPtr Kaboom() { return MakeMaterial("Kaboom", Color::Hex(0xFF7A1F)); }

MaterialPtr White() { return MakeMaterial("White", Color::Hex(0xF4F7FF)); }

MaterialPtr Gray() { return MakeMaterial("Gray", Color::Hex(0x9AA3BD)); }

std::vector<MaterialPtr> Grounds() {
  return {MakeMaterial("DesertGround", Color::Hex(0xFFF9F0), Shading::Matte),
          MakeMaterial("WaterGround", kWhite, Shading::Matte)};
}

}  // namespace orbitra::Palette
